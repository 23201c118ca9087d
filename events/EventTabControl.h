#pragma once
// The events screen's two tabs: the chosen tab's button grows and takes the first colour, its page
// slides in from its side while the other page shrinks away. Shown again, the screen opens on tab 1.
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class EventTabControl : public engine::Component {
public:
    static constexpr float kButtonSeconds = 0.3f;
    static constexpr float kSmallTab = 0.7f;  // the other tab button's scale

    engine::Ref<engine::RectTransform> screent1, screent2;
    engine::Ref<engine::Button> btnScreent1, btnScreent2;
    float timeMove = 0.35f;  // seconds of the page's slide and the other page's shrink
    engine::Color color = engine::Color::White(), color2 = engine::Color::Black();
    engine::Ref<engine::Image> imgBtn1, imgBtn2;
    engine::Ref<engine::Text> txt1, txt2;

    void InitTab();
    void SwitchTab(bool toScreen1, bool instant);
    bool onScreen1() const { return onScreen1_; }

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    // The page's slide distance: the width of its parent in canvas units.
    float SlideDistance() const;

    engine::Connection click1_, click2_;
    bool onScreen1_ = true;
};

}  // namespace game
