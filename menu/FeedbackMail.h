#pragma once
// The feedback mail the settings compose for the device's mail program: a fixed subject and a body that
// names the app and the device, as one "mailto:" address with subject and body percent-encoded (every
// byte outside the unreserved characters, so line breaks travel as %0D%0A).
#include <string>

namespace game {

class FeedbackMail {
public:
    static constexpr const char* kSubject = "Question on this Awesome Game Portrait";

    struct Sender {
        std::string package;  // the app's identifier
        std::string version;
        std::string deviceModel;
        std::string deviceName;
    };

    static std::string Body(const Sender& sender);
    // "mailto:" + recipient + "?subject=" + encoded subject + "&body=" + encoded body.
    static std::string Address(const std::string& recipient, const Sender& sender);
    // This machine as the mail names it: its system and hardware, and its host name.
    static Sender ThisDevice(std::string package, std::string version);
};

}  // namespace game
