/*
 * Cuts text down to at most maxChars characters for a log line, counting UTF-8 sequences rather
 * than bytes. Control characters vanish uncounted, and a byte that starts no valid sequence
 * becomes a counted '?'.
 */
#include "engine/net/LogSnippet.h"

#include <cstdint>

namespace engine {

namespace {

// Bytes of the UTF-8 sequence that starts at text[i], and its code point; 0 when it is not valid.
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t& codePoint) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) return 0;
    // Keeps the lead byte's payload bits. For the bytes 0xC3 0xA9 the mask is 0x1F, leaving 3, and
    // the loop makes (3 << 6) | 0x29 = 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

bool IsControl(uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string LogSnippet(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size() && chars < maxChars;) {
        uint32_t codePoint = 0;
        size_t length = DecodeUtf8(text, i, codePoint);
        if (length == 0) {
            out += '?';
            ++chars;
            // Skips one byte only, so decoding picks up again at the next valid start.
            ++i;
            continue;
        }
        if (!IsControl(codePoint)) {
            out.append(text.substr(i, length));
            ++chars;
        }
        i += length;
    }
    return out;
}

}  // namespace engine
