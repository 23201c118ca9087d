/*
 * Each function hands the engine's generic tween an object, a getter, a setter and an end value,
 * and returns the handle it gets back. The choice of getter and setter decides which property
 * moves. Anchored positions go through one shared pair, and size through RectTransform's own
 * accessors, while colour, alpha and fill are read and written straight on the fields.
 */
#include "engine/ui/UiTween.h"

namespace engine {

namespace {
// Kept as a named pair with SetAnchored because the move, the shake and the punch pass the same
// two functions. All three therefore write the same property of a rect.
Vec2 GetAnchored(RectTransform& r) {
    return r.anchoredPosition();
}
void SetAnchored(RectTransform& r, Vec2 v) {
    r.SetAnchoredPosition(v);
}
}  // namespace

TweenHandle UiTween::AnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
    return Tween::To(rect, GetAnchored, SetAnchored, to, duration);
}

TweenHandle UiTween::SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Tween::To(
        rect, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); }, to, duration);
}

// Writes the whole colour, alpha included, so it drives the same channel as Alpha on that graphic.
TweenHandle UiTween::Color(Graphic& graphic, engine::Color to, float duration) {
    return Tween::To(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, engine::Color c) { g.color = c; }, to,
        duration);
}

// Touches the alpha channel alone; red, green and blue set elsewhere during the fade are kept.
TweenHandle UiTween::Alpha(Graphic& graphic, float to, float duration) {
    return Tween::To(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, to,
        duration);
}

TweenHandle UiTween::Alpha(FadingGroup& group, float to, float duration) {
    return Tween::To(
        group, [](FadingGroup& g) { return g.alpha; }, [](FadingGroup& g, float a) { g.alpha = a; }, to,
        duration);
}

TweenHandle UiTween::FillAmount(Image& image, float to, float duration) {
    return Tween::To(
        image, [](Image& i) { return i.fillAmount; }, [](Image& i, float f) { i.fillAmount = f; }, to,
        duration);
}

TweenHandle UiTween::ShakeAnchoredPosition(RectTransform& rect, float duration, Vec2 strength, int vibrato,
                                           float randomness, bool fadeOut) {
    return Tween::Shake(rect, GetAnchored, SetAnchored, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle UiTween::PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float duration, int vibrato,
                                           float elasticity) {
    return Tween::Punch(rect, GetAnchored, SetAnchored, punch, duration, vibrato, elasticity);
}

}  // namespace engine
