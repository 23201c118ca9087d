#pragma once
// The last step of a won episode on a normal map: counts the episode for the day's tasks, fills the ring
// toward the next map and unlocks it when the ring empties, saves, and offers the next episode (after an
// interstitial) or the next map. Once either is taken, neither takes another press.
#include "core/Popup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class AudioSystem;

class PopupWin : public Popup {
public:
    static constexpr float kRingSeconds = 0.75f;
    static constexpr float kButtonDelaySeconds = 1.5f;
    static constexpr float kButtonScaleSeconds = 0.5f;
    static constexpr float kLoadSeconds = 5.0f;
    static constexpr int kMapWithoutNextButton = 6;

    engine::Ref<engine::Image> nextMapCircle;
    engine::Ref<engine::Image> donePercentageImage;  // fill 1: nothing done, 0: next map reached
    engine::Ref<engine::Button> nextEpsBtn;
    engine::Ref<engine::Button> btnNextMap;
    engine::Ref<engine::Button> btnNextMapIcon;
    engine::Ref<engine::SkeletonAnimation> mapStatus;  // the lock over the next map
    int curMapIndex = 0;
    int nextMapRequiredLvIndex = 0;  // 0: there is no next map
    float donePercentage = 1;
    engine::Ref<AudioSystem> audioSystem;

    // The ring's fill before and after this win, for R episodes to the next map and the next episode L.
    static float FillBefore(int L, int R);
    static float FillAfter(int L, int R);

    // Takes the dimmer away and destroys the popup at once; the open-popup count stays.
    void Hide() override;

    void NextEps();
    void NextMap();
    void AnimationUnlock();
    void SetScaleBtn();
    void UpDateUiBtn();

    bool hasNextMap() const { return nextMapRequiredLvIndex > 0; }
    bool leaving() const { return leaving_; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Run once each, whichever way they are reached.
    void ActionSucesNexAps();
    void ActionSucessNextMap();
    // Position of the next map's record in the live record, made when missing; -1 with no next map.
    int NextMapDataIndex();
    void Leave();

    engine::Connection nextEps_, nextMap_, nextMapIcon_;
    bool leaving_ = false;
    bool unlocked_ = false;
};

}  // namespace game
