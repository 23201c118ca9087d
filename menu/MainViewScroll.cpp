#include "menu/MainViewScroll.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/platform/Display.h"
#include "engine/runtime/Log.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {
// The width of what the container slides in: its parent's rect, else the display.
float ScreenWidth(const engine::RectTransform& container) {
    if (auto* parent = engine::RectTransform::Of(container.parent())) return parent->size().x;
    return float(engine::Runtime::Current().Service<engine::Display>().width);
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
    if (built_) return;
    built_ = true;
    if (!rectTransform) rectTransform = engine::RectTransform::Of(&transform());
    if (!rectTransform) {
        engine::Log::Warning("MainViewScroll: '", gameObject().name, "' has no rect to slide");
        return;
    }
    // Measured on the canvas rather than in pixels, so the neighbours stay off screen on any display.
    widthScreent = ScreenWidth(*rectTransform) * kWidthFactor;
    screens.clear();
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
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i]) screens[i]->gameObject().SetActive(int(i) == numberTarget || int(i) == currentNumber);

    engine::Ref<engine::RectTransform> target = screens[size_t(numberTarget)];
    engine::Ref<engine::RectTransform> shown = screens[size_t(currentNumber)];
    float step = numberTarget < currentNumber ? -widthScreent : widthScreent;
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
