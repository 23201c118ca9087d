#pragma once
// Keeps one text in step with a localised string: the setter gets the text at once (when the
// localisation is ready), after every locale change and after every change made through the binding.
// A text component owns one and gives a setter that writes its text; the binding ends with it.
//
//   label.Bind(engine::LocalizedString("Interface", "Chapter"), [this](const std::string& t) { text = t; });
//   label.SetArguments(chapter);
#include <functional>
#include <string>

#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"

namespace engine {

class LocalizeText {
public:
    using Setter = std::function<void(const std::string&)>;

    LocalizeText() = default;
    LocalizeText(LocalizedString string, Setter setter) { Bind(std::move(string), std::move(setter)); }

    void Bind(LocalizedString string, Setter setter);
    void Unbind();
    bool bound() const { return connection_.Connected(); }

    // Sets the arguments and refreshes the text.
    template <class... A>
    void SetArguments(const A&... args) {
        string_.SetArguments(args...);
        Refresh();
    }
    void SetReference(std::string table, std::string key);
    void Refresh() { string_.RefreshString(); }
    const LocalizedString& string() const { return string_; }

private:
    LocalizedString string_;
    Connection connection_;
};

}  // namespace engine
