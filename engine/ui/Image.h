#pragma once
// A picture in a rect: simple (stretched), sliced (9-slice borders kept) or filled (horizontal, vertical
// or radial 360, by a fill amount from an origin).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// The picture region an image draws from (picture pixels, y down) and its 9-slice borders.
struct ImageSource {
    float x = 0, y = 0, w = 0, h = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
    float pixelsPerUnit = 100;
};

class Image : public Graphic {
public:
    static constexpr float kReferencePixelsPerUnit =
        100;  // a sprite at this density shows 1 canvas unit per pixel

    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3
    // left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Ref<Sprite> sprite;  // none draws the colour alone; in data a resource path ("Ui/Frame")
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // simple and filled: fit the picture inside the rect

    void Fields(engine::Fields& f) override;
    // Sizes the rect to the sprite's pixels (canvas units at the reference density).
    void SetNativeSize();
    // The picture region the image draws from.
    ImageSource Source() const;
    void Submit(DrawList& list, const Mat4& localToWorld, float alpha) override;

    // The shape for a rect, in its local units.
    static void BuildMesh(const ImageSource& src, const Rect& rect, Type type, FillMethod method,
                          float amount, int origin, bool clockwise, bool preserveAspect, UiMesh& out);
    // The rect the picture fills when its aspect is kept: centred in rect.
    static Rect FitAspect(const Rect& rect, float pictureAspect);

private:
    UiMesh mesh_;  // reused each frame
};

}  // namespace engine
