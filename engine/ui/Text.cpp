/*
 * Shows a string in a rect: the settings become a TextStyle in screen pixels, TextLayout turns
 * text and style into a picture, and Submit places that picture as a quad with the inline icons on
 * top. Sizes are multiplied by the density on the way in and divided by it on the way out. The
 * last picture is kept with the text and style that made it, so changing a field is enough to
 * refresh it at the next draw.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {

TextStyle Text::Style(float pixelsPerUnit) const {
    TextStyle s;
    if (font) s.font = font->file();
    s.pixelSize = std::max(1, int(std::lround(fontSize * pixelsPerUnit)));
    s.color = color;
    if (RectTransform* rt = rectTransform()) {
        Vec2 size = rt->size() * pixelsPerUnit;
        // Floored so that the wrap width does not exceed the rect, and kept at 1 or more because 0
        // means no limit. A rect 200.5 units wide at density 1.5 wraps at 300 pixels.
        s.width = overflow == TextOverflow::Overflow ? 0 : std::max(1.0f, std::floor(size.x));
        s.height = overflow == TextOverflow::Truncate ? std::floor(size.y + 0.5f) : 0;
    }
    s.overflow = overflow;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    if (iconSheet)
        for (int i = 0; i < int(iconSheet->cells.size()); ++i) s.iconAspects.push_back(iconSheet->Aspect(i));
    return s;
}

std::shared_ptr<const RenderedText> Text::Rendered(float pixelsPerUnit) {
    TextStyle style = Style(pixelsPerUnit);
    // The style holds the icon aspects too, so a changed icon sheet is noticed. After a mismatch
    // the shared cache in TextLayout may still have the picture.
    if (rendered_ && renderedText_ == text && renderedStyle_ == style) return rendered_;
    rendered_ = TextLayout::Render(text, style);
    renderedText_ = text;
    renderedStyle_ = std::move(style);
    return rendered_;
}

Vec2 Text::preferredSize(float pixelsPerUnit) {
    TextStyle style = Style(pixelsPerUnit);
    // With no limits only line feeds break lines. The member picture stays as it is, so measuring
    // does not disturb what is drawn.
    style.width = 0;
    style.height = 0;
    style.overflow = TextOverflow::Overflow;
    auto r = TextLayout::Render(text, style);
    return Vec2{float(r->width), float(r->height)} / pixelsPerUnit;
}

ENGINE_ENUM(TextOverflow, {"Wrap", TextOverflow::Wrap}, {"Truncate", TextOverflow::Truncate},
            {"Overflow", TextOverflow::Overflow})

void Text::Fields(engine::Fields& f) {
    Graphic::Fields(f);
    f("text", text);
    f("font", font);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("overflow", overflow);
    f("lineSpacing", lineSpacing);
    f("richText", richText);
    f("iconSheet", iconSheet);
    f("localizedString", localizedString);
}

void Text::Awake() {
    // A binding made by an earlier Localize call wins over the string from data.
    if (!localizedString.IsEmpty() && !localization_.bound()) Localize(localizedString);
}

void Text::Localize(LocalizedString string) {
    localizedString = string;
    // The binding is a member: it ends with this component.
    localization_.Bind(std::move(string), [this](const std::string& t) { text = t; });
}

ENGINE_COMPONENT(Text)

void Text::Submit(DrawList& list, const Mat4& m, float alpha) {
    RectTransform* rt = rectTransform();
    Canvas* cv = canvas();
    if (!rt) return;
    float ppu = cv ? cv->scaleFactor() : 1;
    auto r = Rendered(ppu);
    std::shared_ptr<Texture> picture = r->Picture();
    if (!picture) return;
    // The colour is drawn into the picture; the vertices carry the press tint and the alpha.
    Color t = tint();
    Color c{t.r, t.g, t.b, color.a * t.a * alpha};
    if (c.a <= 0) return;
    Rect box = rt->rect();
    Vec2 size = Vec2{float(r->width), float(r->height)} / ppu;
    Vec2 f = AlignmentFactors(alignment);
    float left = box.x + (box.width - size.x) * f.x;
    // Y points up here. With a box 100 high, text 40 high and a factor of 0.5, the top lands at
    // box.y + 70, leaving 30 above and below.
    float top = box.y + size.y + (box.height - size.y) * f.y;
    auto screen = [&](float x, float y) { return list.ToScreen(m, {x, y}); };
    DrawList::Corners corners{screen(left, top), screen(left + size.x, top),
                              screen(left + size.x, top - size.y), screen(left, top - size.y)};
    // Upright and one picture pixel per screen pixel: land on whole pixels so the glyphs stay sharp.
    if (corners[0].y == corners[1].y && std::fabs(corners[1].x - corners[0].x - float(r->width)) < 0.01f) {
        // All four corners move by the same amount, so the quad keeps its size.
        Vec2 d = Vec2{std::round(corners[0].x), std::round(corners[0].y)} - corners[0];
        for (Vec2& p : corners) p += d;
    }
    list.AddQuad(picture, SDL_FRect{0, 0, float(r->width), float(r->height)}, corners, c);
    std::shared_ptr<Texture> icons = iconSheet ? iconSheet->texture() : nullptr;
    if (!icons) return;
    for (const RenderedText::Icon& icon : r->icons) {
        if (!iconSheet->Has(icon.index)) continue;
        const SDL_Rect& cell = iconSheet->cells[size_t(icon.index)];
        // Icon boxes are in picture pixels with y down, hence the division by the density and the
        // subtraction from the top.
        float x0 = left + icon.box.x / ppu, y0 = top - icon.box.y / ppu;
        float x1 = x0 + icon.box.w / ppu, y1 = y0 - icon.box.h / ppu;
        DrawList::Corners ic{screen(x0, y0), screen(x1, y0), screen(x1, y1), screen(x0, y1)};
        list.AddQuad(icons, SDL_FRect{float(cell.x), float(cell.y), float(cell.w), float(cell.h)}, ic, c);
    }
}

}  // namespace engine
