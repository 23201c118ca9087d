#pragma once
// The interface between the render system and whatever draws: sprite renderers, and interface canvases.
//
// Every frame the render system walks the loaded scenes and the persistent set in hierarchy order. Each
// enabled component on an active object that also derives from Drawable is one entry of the frame's
// draw order, sorted by sortingKey() (sorting layer, then order in layer), then hierarchy order. A
// SortingGroup makes its subtree one entry with the group's key; inside it the same rule applies.
// Entries are then asked, back to front, to Submit() their quads and clip rectangles into the frame's
// DrawList (see DrawList.h), which keeps the order they are added in.
//
// A canvas is one Drawable whose SubmitsSubtree() is true: it sorts as a whole by its (layer, order)
// and submits its elements itself in hierarchy order (PushClip/PopClip around masked parts); the
// render system then looks no further below it.
#include <compare>

namespace engine {

class DrawList;

struct SortingKey {
    int layer = 0;  // index in SortingLayers, i.e. draw order of the layer
    int order = 0;  // order in layer
    auto operator<=>(const SortingKey&) const = default;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual SortingKey sortingKey() const = 0;
    // Adds this entry's quads, back to front, through list.view() (the main camera).
    virtual void Submit(DrawList& list) = 0;
    virtual bool SubmitsSubtree() const { return false; }
};

}  // namespace engine
