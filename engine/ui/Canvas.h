#pragma once
// The root of an interface tree. It renders through the main camera: its reference rectangle fills the
// camera's view, so its height spans twice the orthographic size in world units and every element has a
// world position that follows the camera. The scaler matches the reference resolution to the screen by
// width, height or a blend of the two.
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/runtime/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// One element of a canvas in draw order, with what it inherits from above.
struct CanvasEntry {
    Graphic* graphic = nullptr;  // valid during the call that collected it
    float alpha = 1;             // fading groups above, multiplied
    bool interactable = true;
    bool blocksTouches = true;
    int clip = -1;  // index of the screen box (pixels, y down) it is clipped to, -1 for none
    int hole = -1;  // a cut-out: index of the rect it draws outside of
    Mat4 localToWorld;
};

// Sorts with world sprites by (layer, order) as one entry of the draw order; inside it hierarchy order
// applies, the last child on top. A canvas below another canvas is part of that one.
class Canvas : public Component, public Drawable {
public:
    Vec2 referenceResolution{1080, 1920};  // canvas units matched to the screen (portrait)
    float matchWidthOrHeight = 1;          // 0 matches width, 1 height, between a blend on a log scale
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen size.
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);

    RectTransform* rectTransform() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    // Screen pixels per canvas unit at the last placement.
    float scaleFactor() const { return scaleFactor_; }

    // Sizes the root rect to the screen in canvas units and puts it in front of the camera.
    void FollowView(const View& view);
    // The elements this canvas draws itself, back to front; clip and hole rects go into rects.
    void Fields(engine::Fields& f) override;
    void CollectEntries(const View& view, std::vector<CanvasEntry>& out, std::vector<Bounds>& rects) const;

    SortingKey sortingKey() const override;
    void Submit(DrawList& list) override;
    bool SubmitsSubtree() const override { return true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    std::vector<CanvasEntry> entries_;  // reused each frame
    std::vector<Bounds> rects_;
};

}  // namespace engine
