#include "engine/ui/Text.h"

#include <cmath>
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"

namespace engine {

TextStyle Text::Style(float pixelsPerUnit) const {
    TextStyle s;
    s.font = font;
    s.pixelSize = std::max(1, int(std::lround(fontSize * pixelsPerUnit)));
    s.color = color;
    if (RectTransform* rt = rectTransform()) {
        Vec2 size = rt->size() * pixelsPerUnit;
        s.width = overflow == TextOverflow::Overflow ? 0 : std::max(1.0f, std::floor(size.x));
        s.height = overflow == TextOverflow::Truncate ? std::floor(size.y + 0.5f) : 0;
    }
    s.overflow = overflow;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

std::shared_ptr<const RenderedText> Text::Rendered(float pixelsPerUnit) {
    TextStyle style = Style(pixelsPerUnit);
    if (rendered_ && renderedText_ == text && renderedStyle_ == style) return rendered_;
    rendered_ = TextLayout::Render(text, style);
    renderedText_ = text;
    renderedStyle_ = std::move(style);
    return rendered_;
}

Vec2 Text::preferredSize(float pixelsPerUnit) {
    TextStyle style = Style(pixelsPerUnit);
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
    f("localizedString", localizedString);
}

void Text::Awake() {
    if (!localizedString.IsEmpty() && !localization_.bound()) Localize(localizedString);
}

void Text::Localize(LocalizedString string) {
    localizedString = string;
    // The binding is a member: it ends with this component.
    localization_.Bind(std::move(string), [this](const std::string& t) { text = t; });
}

ENGINE_COMPONENT(Text)

}  // namespace engine
