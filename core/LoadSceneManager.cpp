/*
 * Runs scene changes as routines, one for an ordinary change and one for the start-up, both held
 * in changing_ so that a second request is refused while one is under way. Each routine starts an
 * asynchronous load and a bar tween, then waits for both; the tween reports its end through
 * loadDone. The tip is drawn once per change, but its text is looked up again whenever the
 * language changes. TurnOff ends either sequence and empties the bar for the next one.
 */
#include "core/LoadSceneManager.h"

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/data/SaveStore.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level_screen/UIGame.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr float kBarFull = 100;
constexpr float kPlaySceneExtra = 1.5f;  // seconds the level scene's screen stays up past the bar
constexpr float kSplashBarLater = 6;     // seconds of the start-up bar on a later start
constexpr float kSplashBarFirst = 10;    // and on the very first start
constexpr float kSplashLoadFrom = 30;    // the bar value at which the start-up loads the next scene
constexpr float kSplashLoadProgress = 0.5f;
constexpr float kSplashSettle = 0.1f;  // seconds between the full bar and the unload

bool Finished(const engine::AsyncOp& op) {
    return op->isDone();
}

// One line per scene change, so a run's log tells where the player went.
void LogArrival(int buildIndex) {
    const auto& names = engine::Runtime::Current().buildScenes();
    if (buildIndex >= 0 && buildIndex < int(names.size()))
        engine::Log::Info("LoadSceneManager: in scene '", names[size_t(buildIndex)], "'");
}

GameData* Record() {
    return DataManager::Record();
}
}  // namespace

void LoadSceneManager::Fields(engine::Fields& f) {
    f("loadingScreen", loadingScreen);
    f("loadingSlider", loadingSlider);
    f("loadingBgs", loadingBgs);
    f("onLoadingScreenTurnOff", onLoadingScreenTurnOff);
    f("animLoading", animLoading);
    f("txtSlogan", txtSlogan);
    f("nameAnimation", nameAnimation);
    f("slogan", slogan);
    f("sloganTable", sloganTable);
    f("sloganKeys", sloganKeys);
}

void LoadSceneManager::Awake() {
    PersistentSingleton<LoadSceneManager>::Awake();
    // A duplicate leaves before connecting, so it never answers language changes.
    if (IsDuplicate()) return;
    // The tip follows the language: it is chosen before the stored language is restored.
    engine::Ref<LoadSceneManager> self(this);
    localeChanged_ = engine::Localization::Get().localeChanged.Connect([self](const engine::Locale&) {
        if (self) self->ShowSlogan();
    });
}

// A refused request is dropped, not queued, and the action passed with it does not run.
bool LoadSceneManager::RefuseWhileChanging(const char* what, int indexScene) {
    if (!IsChangingScene()) return false;
    engine::Log::Warning("LoadSceneManager: ", what, "(", indexScene,
                         ") ignored: a scene change is under way");
    return true;
}

void LoadSceneManager::LoadScene(int indexScene, float time, bool showBanner,
                                 std::function<void()> actionComplete) {
    if (RefuseWhileChanging("LoadScene", indexScene)) return;
    changing_ = StartRoutine(LoadSceneRoutine(indexScene, time, showBanner, std::move(actionComplete)));
}

engine::Routine LoadSceneManager::LoadSceneRoutine(int indexScene, float time, bool showBanner,
                                                   std::function<void()> actionComplete) {
    // Must come before the load: the record is replaced at every scene load, so unsaved progress
    // would be lost with the old one.
    if (DataManager::instance) DataManager::instance->SaveGame();
    RandomBg();
    RandomAminLoadingAndSlogan();
    // The previous change left this true; unless it is cleared, the wait below would no longer
    // hold for the bar.
    loadDone = false;
    co_await engine::EndOfFrame();

    engine::AsyncOp load = engine::SceneManager::LoadSceneAsync(indexScene, engine::LoadSceneMode::Single);
    // A load the engine refused (it said why) ends here, before the screen goes up: no action, banner or
    // TurnOff on the old scene.
    if (!load) co_return;
    if (loadingScreen && !loadingScreen->activeSelf()) loadingScreen->SetActive(true);
    RandomBg();
    loadDone = false;
    Loading(time);
    // The slower of the two decides: with a bar of 3 s, a load of 1 s still waits 3 s, and a load
    // of 5 s keeps the full bar up for 2 s more.
    auto ready = [this, load] { return Finished(load) && loadDone; };
    co_await engine::WaitUntil(ready);
    LogArrival(indexScene);
    if (indexScene == kScenePlay) co_await engine::WaitSeconds(kPlaySceneExtra);

    // Runs inside the routine that changing_ tracks, so a LoadScene called from this action is
    // refused.
    if (actionComplete) actionComplete();
    ShowBanner(showBanner);
    TurnOff(indexScene);
}

void LoadSceneManager::LoadingSplash(std::function<void()> action) {
    if (RefuseWhileChanging("LoadingSplash", kSceneStartup)) return;
    changing_ = StartRoutine(LoadingSplashRoutine(std::move(action)));
}

engine::Routine LoadSceneManager::LoadingSplashRoutine(std::function<void()> action) {
    GameData* record = Record();
    // The flag is set at the end of this routine, so a start without a record counts as a first
    // start and goes to the level scene.
    bool laterStart = record && record->firstTutInLoading;
    int next = laterStart ? kSceneMenu : kScenePlay;
    // Runs beside this routine and is not waited for; if the language changes after the tip is
    // drawn, the localeChanged handler rewrites the tip.
    StartRoutine(SetLocaleAtStart());

    loadDone = false;
    RandomBg();
    RandomAminLoadingAndSlogan();
    Loading(laterStart ? kSplashBarLater : kSplashBarFirst);
    auto barPassedStart = [this] { return processLoading >= kSplashLoadFrom; };
    co_await engine::WaitUntil(barPassedStart);

    // A later start replaces the first scene once told; the first start adds the level scene beside it.
    engine::AsyncOp load = engine::SceneManager::LoadSceneAsync(
        next, laterStart ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
    if (!load) co_return;  // refused, as above
    // Holds the menu back so that it does not replace the first scene while the bar is still
    // filling.
    if (laterStart) load->allowSceneActivation = false;
    auto loadedAndFull = [this, load] {
        // A load held back from activation cannot be expected to finish, so half its progress is
        // accepted here; the full wait follows once it is released.
        return (Finished(load) || load->progress() >= kSplashLoadProgress) && loadDone;
    };
    co_await engine::WaitUntil(loadedAndFull);
    co_await engine::WaitSeconds(kSplashSettle);

    engine::SceneManager::UnloadSceneAsync(kSceneStartup);
    // Has to precede the wait on loaded, which a load still held back would not satisfy.
    if (laterStart) load->allowSceneActivation = true;
    auto loaded = [load] { return Finished(load); };
    co_await engine::WaitUntil(loaded);
    LogArrival(next);

    // Passes the menu's index on a first start too, although that one arrives in the level scene,
    // so that onLoadingScreenTurnOff is raised on both paths.
    TurnOff(kSceneMenu);
    ShowBanner(true);
    AdvertisementManager::Instance()->isLoadingOpenAds = true;
    if (laterStart) {
        // Unlike the action of LoadScene, this one runs after the screen has gone. A first start
        // does not call it and has CheckTut instead.
        if (action) action();
    } else if (UIGame::instance) {
        UIGame::instance->CheckTut();
    }
    // The record was reloaded when the scene arrived: read it anew.
    if (GameData* now = Record()) now->firstTutInLoading = true;
}

engine::Routine LoadSceneManager::SetLocaleAtStart() {
    engine::AsyncOp ready = engine::Localization::Get().Initialize();
    co_await ready;

    long long index = 0;  // absent (or not a number) reads as the first locale
    engine::OrderedJson stored = engine::SaveStore::Default().Load(kLanguageKey);
    if (stored.is_number_integer()) index = stored.get<long long>();
    // The service may have gone while waiting (the app shutting down).
    engine::Localization* now = engine::Localization::TryGet();
    if (!now) co_return;
    long long count = (long long)now->locales().size();
    // Compared as long long before the cast to int: a stored 4294967297 is rejected here, while
    // narrowing it first could turn it into a valid-looking 1.
    if (index < 0 || index >= count) {
        engine::Log::Warning("LoadSceneManager: stored language ", index, " is not one of the ", count,
                             " locales; '", now->selectedLocale().code, "' kept");
        co_return;
    }
    now->SelectLocale(int(index));
}

void LoadSceneManager::SetBar(float value) {
    // The tween reads its starting value from target, so the bar's position must be kept here as
    // well as in the slider.
    target = value;
    processLoading = value;
    if (loadingSlider) loadingSlider->SetValue(value);
}

// Kills the running tween first, so that two never drive the bar together. The time covers
// whatever distance is left: from 40, a call with 3 s spends all 3 s on the remaining 60.
void LoadSceneManager::Loading(float time) {
    bar_.Kill();
    bar_ = engine::Tween::To(
        *this, [](LoadSceneManager& m) { return m.target; },
        [](LoadSceneManager& m, float v) { m.SetBar(v); }, kBarFull, time);
    engine::Ref<LoadSceneManager> self(this);
    bar_.OnComplete([self] {
        if (self) self->loadDone = true;
    });
}

// Without backgrounds, a screen or an image on it, the current picture simply stays.
void LoadSceneManager::RandomBg() {
    if (loadingBgs.empty() || !loadingScreen) return;
    auto* image = loadingScreen->GetComponent<engine::Image>();
    if (!image) return;
    image->sprite = engine::Resources::Load<engine::Sprite>(
        loadingBgs[size_t(engine::Random::Range(0, int(loadingBgs.size())))]);
}

void LoadSceneManager::RandomAminLoadingAndSlogan() {
    // The shorter list sets the limit, so tip_ is a valid index into both: 5 animations and 4
    // slogans draw from 0 to 3. If either list is empty, nothing is drawn and tip_ keeps its
    // value.
    int count = int(std::min(nameAnimation.size(), slogan.size()));
    if (count == 0) return;
    tip_ = engine::Random::Range(0, count);
    if (animLoading) animLoading->SetAnimation(0, nameAnimation[size_t(tip_)], true);
    ShowSlogan();
}

// Called after each draw and on each language change, which may come before the first draw, while
// tip_ is -1. The English text stands in when sloganKeys is too short or the table has no entry:
// with 3 keys, tip 4 stays English.
void LoadSceneManager::ShowSlogan() {
    if (tip_ < 0 || !txtSlogan) return;
    std::string text = slogan[size_t(tip_)];
    engine::Localization* localization = engine::Localization::TryGet();
    if (localization && size_t(tip_) < sloganKeys.size())
        if (auto found = localization->FindString(sloganTable, sloganKeys[size_t(tip_)])) text = *found;
    txtSlogan->text = text;
}

// False only means that no banner is requested; it does not hide one already showing.
void LoadSceneManager::ShowBanner(bool isShow) {
    if (isShow) AdvertisementManager::Instance()->ShowBanner();
}

// The callers pass the scene just arrived in, or the menu's index at start-up, not the scene left
// behind. The event goes out before the screen is deactivated, so its listeners respond while the
// screen is still active.
void LoadSceneManager::TurnOff(int oldSceneID) {
    if (oldSceneID == kSceneMenu && onLoadingScreenTurnOff) onLoadingScreenTurnOff->Emit();
    if (loadingScreen) loadingScreen->SetActive(false);
    // Loading starts from target, so without this the next bar would begin at 100.
    target = 0;
    if (loadingSlider) loadingSlider->SetValue(0);
}

}  // namespace game

ENGINE_COMPONENT(game::LoadSceneManager)
