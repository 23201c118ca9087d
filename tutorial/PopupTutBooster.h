#pragma once
// The introduction of one booster: its picture, animation and slogan. OK flies the booster's icon to its
// button on the level screen, hides the popup at once and, when the icon lands, starts the booster
// tutorial on the level screen's overlay.
#include <array>
#include <string>
#include <vector>

#include "core/Popup.h"
#include "core/TypesGit.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PopupTutBooster : public Popup {
public:
    static constexpr const char* kTable = "LanguageTable";
    static constexpr float kIconScaleSeconds = 0.12f, kIconFlightSeconds = 1.2f;

    static engine::Ref<PopupTutBooster> instance;

    engine::Ref<engine::Image> itemHint;  // the icon that flies to the level screen
    engine::Ref<engine::Button> btnOke;
    engine::Ref<engine::Image> imgItem;
    TypesGit typesGit = TypesGit::LightBulb;
    std::array<std::string, 3> slogan{"Auto-guides you to a random hidden object on the map",
                                      "Item will automatically collect 3 random objects",
                                      "Item will point you toward hidden objects for 10 seconds"};
    engine::Ref<engine::Text> txtSlogan;
    std::vector<engine::Ref<engine::GameObject>> animFrame;  // by the kind's value
    std::vector<engine::Ref<engine::Sprite>> sprites;        // the boosters' pictures, by the kind's value

    void SetTypeGift(TypesGit kind);
    void SetSlogan(TypesGit kind);
    void ActiveAnimFrame(TypesGit kind);
    void SetTexSLogan(TypesGit kind);
    void Claim();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Connection ok_;
};

}  // namespace game
