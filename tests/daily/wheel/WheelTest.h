#pragma once
// The wheel and the chest ladder on the game's own content, over the shop's fixture (services, popup
// controller, ads, connectivity, a device clock the test sets: 7 March 2024, 18:05:09).
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ShopTest.h"

namespace wheel_tests {

using game::PopupName;

class DailyPopupTest : public shop_tests::ShopTest {
protected:
    static constexpr double kTurn = 4.6;   // the wheel's turn and a frame
    static constexpr double kShow = 0.6;   // a popup's scale-in
    static constexpr double kClose = 1.2;  // a popup's hide

    void Show(PopupName name) {
        Controller().ShowPopup(name, name == PopupName::PopupSpin, 0);
        app.RunFor(kShow);
    }
    std::string TextOf(PopupName name, const std::string& path) {
        engine::Text* t = Part<engine::Text>(name, path);
        return t ? t->text : "<none>";
    }
    // Log lines of level that hold part.
    int Containing(engine::LogLevel level, const std::string& part) {
        int n = 0;
        for (const std::string& m : app.log().Messages(level)) n += m.find(part) != std::string::npos;
        return n;
    }
    bool Pressable(PopupName name, const std::string& path) {
        engine::Button* b = Part<engine::Button>(name, path);
        return b && b->interactable;
    }
};

}  // namespace wheel_tests
