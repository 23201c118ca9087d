#pragma once
// A text in a rect through SDL_ttf: font asset and size, colour, alignment, wrapping and overflow, rich
// text with inline icons ("<sprite index=N>" from the icon sheet) and colour emoji. The picture is made
// only when the text, its style or its rect's width change.
#include <memory>
#include <string>

#include "engine/text/LocalizeText.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    Ref<Font> font;       // a font asset by resource path ("Fonts/Regular"); the default font when none
    float fontSize = 36;  // canvas units
    Alignment alignment = Alignment::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1;
    bool richText = true;
    // When set (in data: "localizedString": {"table": ..., "key": ...}), the text follows it through
    // locale changes from the first activation on.
    LocalizedString localizedString;
    Ref<SpriteSheet> iconSheet;  // cells for "<sprite index=N>"

    void Fields(engine::Fields& f) override;
    // Follows a localised string from now on; the binding gives arguments and refreshes.
    void Localize(LocalizedString string);
    LocalizeText& localization() { return localization_; }
    // The picture for a density of screen pixels per canvas unit; the same one while nothing changes.
    std::shared_ptr<const RenderedText> Rendered(float pixelsPerUnit);
    // Canvas units the text takes unwrapped.
    Vec2 preferredSize(float pixelsPerUnit = 1);
    // The style it would be drawn with at a density.
    TextStyle Style(float pixelsPerUnit) const;
    void Submit(DrawList& list, const Mat4& localToWorld, float alpha) override;

protected:
    void Awake() override;

private:
    LocalizeText localization_;
    std::shared_ptr<const RenderedText> rendered_;
    std::string renderedText_;
    TextStyle renderedStyle_;
};

}  // namespace engine
