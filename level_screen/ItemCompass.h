#pragma once
// The compass: one use shows the needle for compassDura seconds, with its countdown, and locks the three
// booster buttons meanwhile. The first use ever holds the needle under a dark overlay until a finger
// lifts.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "level_screen/Booster.h"
#include "level_screen/Compass.h"

namespace game {

class ItemCompass : public Booster {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kFreeAdsAfter = 5;  // seconds the record's flag outlasts the needle

    engine::Ref<Compass> loupeIcon;                                // empty: the scene's needle
    engine::Ref<engine::Button> hintButton, magButton, NavButton;  // empty: the boosters' own
    engine::Ref<engine::GameObject> navTimer;
    bool firstTime = true;
    bool isFinding = false;
    float compassDura = 15.5f;  // seconds the needle runs
    int numberOff = 0;          // the count shown

    // Refreshes the count of the scene's compass from the record; for whoever changes the record's count.
    static void updateTextItemCompass();

    void Use() override { InitCompass(); }
    void InitCompass();
    void UpdateCompassNum();

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void SetButtonsInteractable(bool on);
    bool OverlayGone() const;
    engine::Routine TweenCompassIcon();
    engine::Routine DisableFindItem();
};

}  // namespace game
