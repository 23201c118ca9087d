/*
 * Turns a string and a style into an RGBA picture, with a cache in front. On a miss, Draw cuts the
 * text into tokens, measures them, breaks them into lines, drops the lines that do not fit a
 * truncated height, then draws line by line. Text and emoji go into the surface, while icons only
 * get a box that the caller fills. The cache and the emoji pictures are shared by all callers and
 * no lock guards them, so calls must not overlap between threads.
 */
#include "engine/ui/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/runtime/Log.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

// The surface belongs to this object alone; copying is deleted so that it is freed once.
RenderedText::~RenderedText() {
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> RenderedText::Picture() const {
    // Made on demand behind a const method. Without a surface the result stays null, which callers
    // take as nothing to draw.
    if (!picture_ && surface) picture_ = Texture::FromSurface(surface, "text");
    return picture_;
}

namespace {

enum class Kind { Text, Space, Newline, Emoji, Icon };

// The icon index is -1 for other kinds. Widths are 0 until MeasureTokens fills them in, and a
// Newline keeps 0.
struct Token {
    Kind kind = Kind::Text;
    std::string utf8;
    int icon = -1;
    float width = 0;  // pixels
};

// Reads one code point of UTF-8 and moves i past it. The bytes E2 82 AC give 2, then 0x82, then
// 0x20AC. A malformed or cut-off sequence moves i by one byte only, so reading resumes at the next
// byte and loops over the text always advance.
uint32_t Decode(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return k < s.size() ? uint32_t(uint8_t(s[k])) : 0u; };
    uint32_t c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;  // a stray byte shows as the replacement mark
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint32_t b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

// Takes the index by value, so the caller's position stays put. The 0 at the end of the text
// matches no emoji mark.
uint32_t Peek(const std::string& s, size_t i) {
    return i < s.size() ? Decode(s, i) : 0;
}

bool AlwaysEmoji(uint32_t cp) {
    return cp >= 0x1F000 && cp <= 0x1FAFF;
}
// Symbols that draw as emoji when a variation selector or keycap mark asks for it.
bool EmojiWhenAsked(uint32_t cp) {
    return (cp >= 0x2190 && cp <= 0x21FF) || (cp >= 0x2300 && cp <= 0x23FF) ||
           (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0xA9 || cp == 0xAE ||
           cp == '#' || cp == '*' || (cp >= '0' && cp <= '9') || cp == 0x2122 || cp == 0x2139 ||
           cp == 0x3030 || cp == 0x303D;
}
// Code points that change the emoji before them instead of starting a new one: variation
// selectors, the keycap mark, skin tones and the tag characters used in some flags.
bool Modifier(uint32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}
bool RegionalIndicator(uint32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

// "<sprite index=3>", "<sprite=3>" or "<sprite index="3">": the index, or -1 when this is no such tag.
int ParseSpriteTag(const std::string& s, size_t at, size_t& end) {
    // A failed match leaves end untouched, and Tokenize then treats the '<' as ordinary text, so
    // an unknown tag shows as typed.
    if (s.compare(at, 7, "<sprite") != 0) return -1;
    size_t close = s.find('>', at);
    if (close == std::string::npos) return -1;
    std::string inner = s.substr(at + 7, close - at - 7);
    size_t eq = inner.find('=');
    if (eq == std::string::npos) return -1;
    std::string name = inner.substr(0, eq), value = inner.substr(eq + 1);
    auto trim = [](std::string& t, const char* chars) {
        t.erase(0, t.find_first_not_of(chars));
        t.erase(t.find_last_not_of(chars) + 1);
    };
    trim(name, " ");
    trim(value, " \"'");
    if (!name.empty() && name != "index") return -1;
    // At most six digits, so std::stoi cannot overflow.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 6)
        return -1;
    end = close + 1;
    return std::stoi(value);
}

// Cuts the text into runs, single spaces, line feeds, emoji and icons. "Hi <sprite index=2>!"
// becomes the text "Hi", a space, icon 2 and the text "!". Without rich text, tags stay in the
// runs.
std::vector<Token> Tokenize(const std::string& text, bool rich) {
    std::vector<Token> out;
    std::string run;
    auto flush = [&] {
        if (!run.empty()) out.push_back({Kind::Text, run, -1, 0});
        run.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t end = 0;
        if (rich && text[i] == '<') {
            int icon = ParseSpriteTag(text, i, end);
            if (icon >= 0) {
                flush();
                out.push_back({Kind::Icon, "", icon, 0});
                i = end;
                continue;
            }
        }
        size_t start = i;
        uint32_t cp = Decode(text, i);
        // Dropped, so a CR LF pair counts as one line break.
        if (cp == '\r') continue;
        if (cp == '\n' || cp == ' ' || cp == '\t') {
            flush();
            out.push_back({cp == '\n' ? Kind::Newline : Kind::Space, " ", -1, 0});
            continue;
        }
        uint32_t next = Peek(text, i);
        // A plain "3" stays text; followed by a variation selector or keycap mark it starts an
        // emoji.
        bool emoji = AlwaysEmoji(cp) || (EmojiWhenAsked(cp) && (next == 0xFE0F || next == 0x20E3));
        if (!emoji) {
            if (cp != 0xFE0F && cp != 0x200D) run.append(text, start, i - start);
            continue;
        }
        flush();
        // Counting the letters keeps neighbouring flags apart: four regional indicators in a row
        // give two flags, not one long cluster.
        int regional = RegionalIndicator(cp) ? 1 : 0;
        while (i < text.size()) {
            size_t j = i;
            // Decoded through a copy of the index, so a code point that does not belong to the
            // cluster is left for the outer loop.
            uint32_t c = Decode(text, j);
            if (Modifier(c)) {
                i = j;
            } else if (c == 0x200D && j < text.size()) {  // a joined sequence: the next part belongs too
                Decode(text, j);
                i = j;
            } else if (RegionalIndicator(c) && regional == 1) {  // two letters make one flag
                regional = 2;
                i = j;
            } else {
                break;
            }
        }
        out.push_back({Kind::Emoji, text.substr(start, i - start), -1, 0});
    }
    flush();
    return out;
}

// Takes over the surface it is given and frees it even when the conversion fails. Composite relies
// on the four-byte layout this produces.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// The emoji at the colour font's own size, kept for the life of the program.
SDL_Surface* EmojiPicture(const std::string& cluster) {
    static auto& pictures = *new std::map<std::string, SDL_Surface*>;  // never destroyed, as the fonts
    // A cluster that could not be drawn is stored as null and not tried again. The map keeps
    // ownership, so callers must not free the result.
    if (auto it = pictures.find(cluster); it != pictures.end()) return it->second;
    SDL_Surface* pic = nullptr;
    if (TTF_Font* f = FontLibrary::Emoji())
        pic = ToRgba(TTF_RenderUTF8_Blended(f, cluster.c_str(), {255, 255, 255, 255}));
    pictures.emplace(cluster, pic);
    return pic;
}

// src over dst, both RGBA32 with straight alpha, src's top-left at (x, y).
void Composite(SDL_Surface* dst, const SDL_Surface* src, int x, int y) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const uint8_t* sp = static_cast<const uint8_t*>(src->pixels) + sy * src->pitch;
        uint8_t* dp = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const uint8_t* s = sp + sx * 4;
            uint8_t* d = dp + dx * 4;
            // Dividing by the combined alpha keeps the colour straight. Over an empty pixel da is
            // 0, so the source colour comes through undimmed. Where both are empty there is
            // nothing to divide by, and the pixel is skipped.
            float sa = float(s[3]) / 255.0f, da = float(d[3]) / 255.0f;
            float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = uint8_t(std::lround((float(s[k]) * sa + float(d[k]) * da * (1 - sa)) / a));
            d[3] = uint8_t(std::lround(a * 255.0f));
        }
    }
}

// The indices in lines refer to tokens as BreakLines leaves them, not to the list Tokenize made.
// The line height is that of one line's picture; the skip is the distance between the tops of two
// lines.
struct Layout {
    TTF_Font* font = nullptr;
    std::vector<Token> tokens;
    std::vector<std::vector<size_t>> lines;  // token indices
    int lineHeight = 0;
    float lineSkip = 0;
};

float Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

void MeasureTokens(Layout& l, const TextStyle& style) {
    for (Token& t : l.tokens) {
        if (t.kind == Kind::Text || t.kind == Kind::Space) t.width = Measure(l.font, t.utf8);
        if (t.kind == Kind::Icon) {
            // An index the style has no aspect for gets a square as wide as the line is high.
            float aspect = t.icon < int(style.iconAspects.size()) ? style.iconAspects[size_t(t.icon)] : 1.0f;
            t.width = float(l.lineHeight) * (aspect > 0 ? aspect : 1.0f);
        }
        if (t.kind == Kind::Emoji) {
            SDL_Surface* pic = EmojiPicture(t.utf8);
            if (pic && pic->h > 0)
                t.width = float(pic->w) * float(l.lineHeight) / float(pic->h);
            else
                t = {Kind::Text, t.utf8, -1,
                     Measure(l.font, t.utf8)};  // no colour font: the text font's glyph
        }
    }
}

// Splits a text token too long for a line into pieces that fit, one character at a time.
std::vector<Token> Split(TTF_Font* font, const Token& t, float first, float width) {
    // The first piece may fill what is left of the current line, later ones a whole line. With
    // characters 10 wide, "abcdef" with 25 left and a width of 40 gives "ab" and "cdef". A piece
    // holds at least one character, so even a tiny width makes progress.
    std::vector<Token> out;
    std::string piece;
    float room = first;
    size_t i = 0;
    while (i < t.utf8.size()) {
        size_t start = i;
        // Called only to step over a whole character, so a multi-byte one is not cut.
        Decode(t.utf8, i);
        std::string grown = piece + t.utf8.substr(start, i - start);
        if (!piece.empty() && Measure(font, grown) > room) {
            out.push_back({Kind::Text, piece, -1, Measure(font, piece)});
            piece = t.utf8.substr(start, i - start);
            room = width;
        } else {
            piece = grown;
        }
    }
    if (!piece.empty()) out.push_back({Kind::Text, piece, -1, Measure(font, piece)});
    return out;
}

void BreakLines(Layout& l, const TextStyle& style) {
    bool wrap = style.width > 0 && style.overflow != TextOverflow::Overflow;
    std::vector<Token> placed;  // tokens in line order, with splits
    l.lines.assign(1, {});
    float lineWidth = 0;
    // Spaces wait here until a word follows on the same line. Those before a wrap or a line feed,
    // or at the start of a line, are dropped.
    std::vector<Token> pendingSpaces;
    auto put = [&](const Token& t) {
        placed.push_back(t);
        l.lines.back().push_back(placed.size() - 1);
        lineWidth += t.width;
    };
    auto newLine = [&] {
        l.lines.emplace_back();
        lineWidth = 0;
    };
    size_t i = 0;
    while (i < l.tokens.size()) {
        const Token& t = l.tokens[i];
        if (t.kind == Kind::Newline) {
            newLine();
            pendingSpaces.clear();
            ++i;
            continue;
        }
        if (t.kind == Kind::Space) {
            pendingSpaces.push_back(t);
            ++i;
            continue;
        }
        // Text, emoji and icons with no space between them form one word and move to the next line
        // together.
        size_t end = i;  // a word: tokens up to the next space or line feed
        float wordWidth = 0;
        while (end < l.tokens.size() && l.tokens[end].kind != Kind::Space &&
               l.tokens[end].kind != Kind::Newline)
            wordWidth += l.tokens[end++].width;
        float spaces = 0;
        for (auto& s : pendingSpaces) spaces += s.width;
        bool empty = l.lines.back().empty();
        // With a width of 100, a line at 60, a space of 8 and a word of 40 make 108, so the word
        // starts a new line.
        if (wrap && !empty && lineWidth + spaces + wordWidth > style.width) {
            newLine();
            empty = true;
        }
        if (!empty)
            for (auto& s : pendingSpaces) put(s);
        pendingSpaces.clear();
        for (size_t k = i; k < end; ++k) {
            const Token& w = l.tokens[k];
            // Reached by a word wider than a whole line, which has to be broken inside.
            if (wrap && lineWidth + w.width > style.width) {
                if (w.kind == Kind::Text) {
                    auto pieces = Split(l.font, w, style.width - lineWidth, style.width);
                    for (size_t p = 0; p < pieces.size(); ++p) {
                        // The first piece has a character even when there was no room for it, so
                        // its width is checked again before it is placed.
                        if (p > 0 || (lineWidth > 0 && lineWidth + pieces[p].width > style.width)) newLine();
                        put(pieces[p]);
                    }
                    continue;
                }
                // An emoji or icon cannot be split. It gets a line of its own start, and sticks
                // out if it is wider than that line.
                if (!l.lines.back().empty()) newLine();
            }
            put(w);
        }
        i = end;
    }
    // Replaced only now, because the loop above holds references into the old list.
    l.tokens = std::move(placed);
}

std::shared_ptr<RenderedText> Draw(const std::string& text, const TextStyle& style) {
    auto out = std::make_shared<RenderedText>();
    Layout l;
    l.font = FontLibrary::Get(style.font.empty() ? FontLibrary::DefaultFile() : style.font, style.pixelSize);
    // The result is never null: without a font or text it has zero size and no surface.
    if (!l.font || text.empty()) return out;
    // Needed before measuring, as icons and emoji take their width from it.
    l.lineHeight = TTF_FontHeight(l.font);
    l.lineSkip = float(TTF_FontLineSkip(l.font)) * (style.lineSpacing > 0 ? style.lineSpacing : 1.0f);
    l.tokens = Tokenize(text, style.richText);
    MeasureTokens(l, style);
    BreakLines(l, style);

    size_t keep = l.lines.size();
    if (style.overflow == TextOverflow::Truncate && style.height > 0) {
        size_t fit = style.height < float(l.lineHeight)
                         ? 0
                         : size_t(std::floor((style.height - float(l.lineHeight)) / l.lineSkip + 1e-3f)) + 1;
        if (fit < keep) {
            keep = fit;
            out->truncated = true;
        }
    }
    // Widths of the lines as drawn, trailing spaces left out.
    std::vector<float> widths(keep, 0);
    for (size_t n = 0; n < keep; ++n) {
        auto& line = l.lines[n];
        size_t last = line.size();
        while (last > 0 && l.tokens[line[last - 1]].kind == Kind::Space) --last;
        line.resize(last);
        // Neighbouring text and spaces are measured as one string, just as they are drawn below,
        // so kerning across tokens counts and the alignment matches the drawing.
        std::string segment;
        for (size_t idx : line) {
            const Token& t = l.tokens[idx];
            if (t.kind == Kind::Text || t.kind == Kind::Space) {
                segment += t.utf8;
                continue;
            }
            widths[n] += Measure(l.font, segment) + t.width;
            segment.clear();
        }
        widths[n] += Measure(l.font, segment);
    }
    float widest = 0;
    for (float w : widths) widest = std::max(widest, w);
    bool wrap = style.width > 0 && style.overflow != TextOverflow::Overflow;
    // A wrapped picture takes the full wrap width even when its lines are shorter, so they align
    // across the rect; otherwise the widest line decides.
    out->width = std::max(1, int(std::ceil(wrap ? style.width : widest)));
    out->height = keep == 0 ? 0 : int(std::ceil(float(keep - 1) * l.lineSkip)) + l.lineHeight;
    out->lines = int(keep);
    if (out->height <= 0) return out;
    out->surface = SDL_CreateRGBSurfaceWithFormat(0, out->width, out->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out->surface) return out;
    SDL_FillRect(out->surface, nullptr, 0);

    // Only the horizontal factor matters here; the vertical one is applied when Text places the
    // picture.
    float fx = AlignmentFactors(style.alignment).x;
    auto c8 = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255)); };
    SDL_Color color{c8(style.color.r), c8(style.color.g), c8(style.color.b), 255};
    for (size_t n = 0; n < keep; ++n) {
        float x = (float(out->width) - widths[n]) * fx;
        int y = int(std::lround(float(n) * l.lineSkip));
        std::string segment;
        // Draws the collected text and moves x past it. It must run before an icon or emoji is
        // placed, since x is then that token's left edge.
        auto flush = [&] {
            if (segment.empty()) return;
            if (SDL_Surface* s = ToRgba(TTF_RenderUTF8_Blended(l.font, segment.c_str(), color))) {
                Composite(out->surface, s, int(std::lround(x)), y);
                SDL_FreeSurface(s);
            }
            x += Measure(l.font, segment);
            segment.clear();
        };
        for (size_t idx : l.lines[n]) {
            const Token& t = l.tokens[idx];
            if (t.kind == Kind::Text || t.kind == Kind::Space) {
                segment += t.utf8;
                continue;
            }
            flush();
            if (t.kind == Kind::Icon)
                out->icons.push_back({t.icon, {x, float(y), t.width, float(l.lineHeight)}});
            if (t.kind == Kind::Emoji) {
                SDL_Surface* pic = EmojiPicture(t.utf8);
                int w = int(std::lround(t.width)), h = l.lineHeight;
                // The shared emoji picture is only read; the scaled copy is what gets freed.
                if (pic && w > 0 && h > 0) {
                    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
                    if (scaled && SDL_SoftStretchLinear(pic, nullptr, scaled, nullptr) == 0)
                        Composite(out->surface, scaled, int(std::lround(x)), y);
                    if (scaled) SDL_FreeSurface(scaled);
                }
            }
            x += t.width;
        }
        flush();
    }
    return out;
}

// Everything that changes the picture must be part of the key, so a new style field belongs here
// too. Alpha is left out because it is applied at drawing time, which lets a fading text reuse its
// picture.
std::string Key(const std::string& text, const TextStyle& s) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "|%d|%.4f,%.4f,%.4f|%.2f|%.2f|%d|%d|%.3f|%d|", s.pixelSize, s.color.r,
                  s.color.g, s.color.b, s.width, s.height, int(s.overflow), int(s.alignment), s.lineSpacing,
                  int(s.richText));
    std::string k = s.font + buf;
    for (float a : s.iconAspects) k += std::to_string(a) + ",";
    return k + "|" + text;
}

// The list owns the entries and the map points into it. List iterators survive reordering and the
// removal of other entries.
struct Cache {
    static constexpr size_t kCapacity = 256;  // pictures kept after their texts stop using them
    std::list<std::pair<std::string, std::shared_ptr<const RenderedText>>> order;  // newest first
    std::unordered_map<std::string, decltype(order)::iterator> index;
    int renders = 0;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

}  // namespace

std::shared_ptr<const RenderedText> TextLayout::Render(const std::string& text, const TextStyle& style) {
    Cache& c = TheCache();
    std::string key = Key(text, style);
    if (auto it = c.index.find(key); it != c.index.end()) {
        // Moves the entry to the front without copying, so the iterator in the map stays valid.
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    std::shared_ptr<const RenderedText> r = Draw(text, style);
    ++c.renders;
    c.order.emplace_front(key, r);
    c.index[key] = c.order.begin();
    while (c.order.size() > Cache::kCapacity) {
        // The map entry goes first, as its key is read from the list node about to be removed. A
        // text still holding the evicted picture keeps it alive.
        c.index.erase(c.order.back().first);
        c.order.pop_back();
    }
    return r;
}

int TextLayout::renders() {
    return TheCache().renders;
}

void TextLayout::ClearCache() {
    // Pictures held by texts live on, and neither the render count nor the emoji pictures are
    // reset.
    TheCache().order.clear();
    TheCache().index.clear();
}

}  // namespace engine
