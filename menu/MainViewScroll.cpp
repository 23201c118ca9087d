/*
 * Shows one of several screens at a time by sliding their common container sideways. Build runs
 * once, from Start or from an earlier SetPositionStart, and lays the child screens out in a row
 * with the home screen in view. A change of screen places the target right beside the shown one,
 * however far apart their numbers are, and moves the container by a single step. When the slide
 * lands, EndSlide leaves just the target active.
 */
#include "menu/MainViewScroll.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/platform/Display.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {
// The screen's width in the canvas's units. Worked out from the display: the root canvas takes the
// screen's size only at its first draw, which may come after this start.
float ScreenWidth(const engine::RectTransform& container) {
    // A display 1080 pixels wide with a scale factor of 1.5 gives 720 units; without a root canvas
    // above, the pixel width is used as it is.
    const auto& display = engine::Runtime::Current().Service<engine::Display>();
    engine::Vec2 screen{float(display.width), float(display.height)};
    for (engine::Transform* t = container.parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
            return screen.x / engine::Canvas::ScaleFactor(screen, canvas->referenceResolution,
                                                          canvas->matchWidthOrHeight);
    return screen.x;
}

void PlaceX(engine::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}
}  // namespace

void MainViewScroll::Fields(engine::Fields& f) {
    f("rectTransform", rectTransform);
    f("currentNumber", currentNumber);
}

void MainViewScroll::Start() {
    Build();
}

void MainViewScroll::Build() {
    // The flag is set before the rect is looked up, so a build that found no rect is not tried
    // again.
    if (built_) return;
    built_ = true;
    if (!rectTransform) rectTransform = engine::RectTransform::Of(&transform());
    if (!rectTransform) {
        engine::Log::Warning("MainViewScroll: '", gameObject().name, "' has no rect to slide");
        return;
    }
    widthScreent = ScreenWidth(*rectTransform) * kWidthFactor;
    screens.clear();
    // Children without a rect are passed over and take no number, so a screen's number can be
    // lower than its child index.
    for (int i = 0; i < rectTransform->childCount(); ++i)
        if (auto* rect = engine::RectTransform::Of(rectTransform->GetChild(i))) {
            PlaceX(*rect, float(screens.size()) * widthScreent);
            screens.emplace_back(rect);
        }
    PlaceX(*rectTransform, -kHomeScreen * widthScreent);
    currentPos = rectTransform->anchoredPosition().x;
    currentNumber = kHomeScreen;
    if (size_t(kHomeScreen) < screens.size()) currentScreent = screens[kHomeScreen];
}

void MainViewScroll::SetPositionStart(int numberTarget) {
    Build();
    if (numberTarget == currentNumber) return;
    if (numberTarget < 0 || size_t(numberTarget) >= screens.size() || !rectTransform ||
        size_t(currentNumber) >= screens.size()) {
        engine::Log::Warning("MainViewScroll: no screen ", numberTarget, " among ", screens.size());
        return;
    }
    slide_.Kill();
    // Keeps on just the two screens that take part, which also switches off a third one that an
    // interrupted slide left active.
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i]) screens[i]->gameObject().SetActive(int(i) == numberTarget || int(i) == currentNumber);

    engine::Ref<engine::RectTransform> target = screens[size_t(numberTarget)];
    engine::Ref<engine::RectTransform> shown = screens[size_t(currentNumber)];
    float step = numberTarget < currentNumber ? -widthScreent : widthScreent;
    // Counts from the goal of the last slide, not from the container's present x, which lies
    // between two screens if that slide was cut short. With a step of 1000, a shown screen at 2000
    // and the goal at -2000, a higher number puts the target at 3000 and the goal at -3000, so the
    // two cancel out again.
    currentPos -= step;
    if (target && shown) {
        _posTarget = shown->anchoredPosition().x + step;
        PlaceX(*target, _posTarget);
    }
    engine::Ref<MainViewScroll> self(this);
    slide_ = engine::UiTween::AnchoredPosition(
                 *rectTransform, {currentPos, rectTransform->anchoredPosition().y}, kSlideSeconds)
                 .SetEase(engine::Ease::InOutCubic)
                 .OnComplete([self, target] {
                     if (self) self->EndSlide(target);
                 });
    // Changes as the slide starts, so a call made during it already counts from the new screen;
    // currentScreent follows when the slide lands.
    currentNumber = numberTarget;
}

// Every screen but the one arrived at goes inactive: after an interrupted slide the screen it left
// would otherwise stay on, and a slide back to that screen would switch off its own target.
void MainViewScroll::EndSlide(const engine::Ref<engine::RectTransform>& target) {
    for (auto& screen : screens)
        if (screen && screen != target) screen->gameObject().SetActive(false);
    currentScreent = target;
}

}  // namespace game

ENGINE_COMPONENT(game::MainViewScroll)
ENGINE_METHOD(game::MainViewScroll, SetPositionStart)
