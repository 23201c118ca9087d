#pragma once
// Tween kinds of the interface, on top of Tween::To: anchored position and size, colour and alpha of
// images and texts, alpha of fading groups, fill amount, and shake and punch of an anchored position.
#include "engine/tween/Tween.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UiTween {
public:
    UiTween() = delete;

    static TweenHandle AnchoredPosition(RectTransform& rect, Vec2 to, float duration);
    static TweenHandle SizeDelta(RectTransform& rect, Vec2 to, float duration);
    static TweenHandle Color(Graphic& graphic, engine::Color to, float duration);
    static TweenHandle Alpha(Graphic& graphic, float to, float duration);
    static TweenHandle Alpha(FadingGroup& group, float to, float duration);
    static TweenHandle FillAmount(Image& image, float to, float duration);
    static TweenHandle ShakeAnchoredPosition(RectTransform& rect, float duration, Vec2 strength,
                                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float duration,
                                             int vibrato = 10, float elasticity = 1);
};

}  // namespace engine
