#pragma once
// The root of an interface tree. It renders through the main camera: its reference rectangle fills the
// camera's view, so its height spans twice the orthographic size in world units and every element has a
// world position that follows the camera. The scaler matches the reference resolution to the screen by
// width, height or a blend of the two.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenView.h"

namespace engine {

class Graphic;

// Screen-pixel box, y down.
struct ScreenRect {
    Vec2 min{}, max{};
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    ScreenRect Intersect(const ScreenRect& o) const {
        ScreenRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                     {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
};

// One element of a canvas in draw order, with what it inherits from above.
struct CanvasEntry {
    Graphic* graphic = nullptr;  // valid during the call that collected it
    float alpha = 1;             // fading groups above, multiplied
    bool interactable = true;
    bool blocksTouches = true;
    int clip = -1;  // index of the screen rect it is clipped to, -1 for none
    int hole = -1;  // a cut-out: index of the rect it draws outside of
};

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};  // canvas units matched to the screen (portrait)
    float matchWidthOrHeight = 1;          // 0 matches width, 1 height, between a blend on a log scale
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // a canvas inside another draws by its own layer and order

    // Screen pixels per canvas unit for a screen size.
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);

    RectTransform* rectTransform() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // Screen pixels per canvas unit at the last placement.
    float scaleFactor() const { return scaleFactor_; }

    // Sizes the root rect to the screen in canvas units and puts it in front of the camera.
    void FollowView(const ScreenView& view);
    // The elements this canvas draws itself, back to front; clip and hole rects go into rects.
    void Fields(engine::Fields& f) override;
    void CollectEntries(const ScreenView& view, std::vector<CanvasEntry>& out,
                        std::vector<ScreenRect>& rects) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
