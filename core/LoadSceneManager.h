#pragma once
// The one way to change scenes: saves the record, covers the screen with the loading screen (a random
// background, a random looping animation with its tip, a bar filling from 0 to 100), loads the new scene
// in place of every loaded one, runs the caller's action under the screen, asks for the banner and takes
// the screen away. Also runs the start-up sequence from the first scene. Kept across scene loads.
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PersistentSingleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class LoadSceneManager : public PersistentSingleton<LoadSceneManager> {
public:
    static constexpr int kSceneStartup = 0, kSceneMenu = 1, kScenePlay = 2;  // build indices
    // Save-store key of the chosen language: its position in the localisation's locale list.
    static constexpr const char* kLanguageKey = "indexLanguage";

    // Full screen; its own image shows the background. Inactive between scene changes.
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Slider> loadingSlider;  // 0 to 100
    // Resource paths of the backgrounds, each loaded when first chosen, so the start pays for one
    // full-screen picture rather than all.
    std::vector<std::string> loadingBgs;
    float target = 0;       // the bar's animated value
    bool loadDone = false;  // the bar has reached 100
    // Raised as the screen goes after a load of the menu scene and at the end of the start-up.
    engine::Ref<GameEvent> onLoadingScreenTurnOff;
    engine::Ref<engine::SkeletonAnimation> animLoading;
    engine::Ref<engine::Text> txtSlogan;
    std::vector<std::string> nameAnimation{"loading", "loading2", "loading3", "loading4", "loading5"};
    // The tips in English, one per animation; shown when the string table has no text for the tip.
    std::vector<std::string> slogan{
        "There is only one free spin per day, don't forget it! buddy   <sprite index=5>",
        "Magnifying glass helps you spot more quickly in 10s     <sprite index=0>",
        "The treasure is hidden inside the Pyramid unearth it   <sprite index=4>",
        "Using headphone for better experience   <sprite index=1> <sprite index=3>",
        "Do you know the favorite drink of Dracular   <sprite index=2>? Let's find it in Scary Town",
    };
    // The tips' string table and keys, in the order of slogan.
    std::string sloganTable = "Loading";
    std::vector<std::string> sloganKeys{"Tip1", "Tip2", "Tip3", "Tip4", "Tip5"};
    float processLoading = 0;  // the bar's value at its last step

    // Starts a scene change and returns at once. Ignored, with a warning, while one is under way.
    void LoadScene(int indexScene, float time, bool showBanner, std::function<void()> actionComplete = {});
    // The start-up sequence from the first scene; action greets the player in the menu on a later start.
    void LoadingSplash(std::function<void()> action);
    // Restores the language stored under "indexLanguage" once the localisation is ready.
    engine::Routine SetLocaleAtStart();

    // Fills the bar from where it is to 100 over time seconds.
    void Loading(float time);
    void RandomBg();
    void RandomAminLoadingAndSlogan();
    void ShowBanner(bool isShow);
    // Takes the screen away after a load of oldSceneID; the bar goes back to 0.
    void TurnOff(int oldSceneID);

    // A scene change or the start-up sequence is running.
    bool IsChangingScene() const { return changing_.IsRunning(); }
    // Index into nameAnimation and slogan of what shows now; -1 before the first draw.
    int currentTip() const { return tip_; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Routine LoadSceneRoutine(int indexScene, float time, bool showBanner,
                                     std::function<void()> actionComplete);
    engine::Routine LoadingSplashRoutine(std::function<void()> action);
    bool RefuseWhileChanging(const char* what, int indexScene);
    void ShowSlogan();
    void SetBar(float value);

    engine::RoutineHandle changing_;
    engine::TweenHandle bar_;
    int tip_ = -1;
    engine::Connection localeChanged_;
};

}  // namespace game
