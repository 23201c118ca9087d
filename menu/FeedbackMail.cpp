/*
 * Composes the feedback mail's address in three steps: ThisDevice gathers the sender's details,
 * Body lays them out as text, and Address encodes that text together with the subject.
 */
#include "menu/FeedbackMail.h"

#include <sys/utsname.h>

#include "engine/platform/Device.h"

namespace game {

std::string FeedbackMail::Body(const Sender& sender) {
    return "[Glimra ]: Please capture your screenshot about bugs to help game fix bug faster!\r\n"
           "I have a question on this awesome game:\r\nPackage: " +
           sender.package + "\r\nVersion: " + sender.version +
           "\r\nLevel: \r\nDeviceModel: " + sender.deviceModel + "\r\nDeviceName: " + sender.deviceName +
           "\r\nMy question is:\r\n";
}

std::string FeedbackMail::Address(const std::string& recipient, const Sender& sender) {
    // The recipient goes in as given; subject and body are encoded so that an & or a line break
    // inside them cannot end a field early.
    return "mailto:" + recipient + "?subject=" + engine::Device::PercentEncode(kSubject) +
           "&body=" + engine::Device::PercentEncode(Body(sender));
}

FeedbackMail::Sender FeedbackMail::ThisDevice(std::string package, std::string version) {
    // Both device fields keep "unknown" when uname fails.
    Sender sender{std::move(package), std::move(version), "unknown", "unknown"};
    utsname machine{};
    if (uname(&machine) == 0) {
        sender.deviceModel = std::string(machine.sysname) + " " + machine.machine;
        sender.deviceName = machine.nodename;
    }
    return sender;
}

}  // namespace game
