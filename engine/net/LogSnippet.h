#pragma once
// Text from outside (a reply body, a server's message) made fit for one log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// At most maxChars characters of text with control characters (C0, DEL, C1) removed; never splits
// a UTF-8 character, and each byte that is not valid UTF-8 counts as one '?'.
std::string LogSnippet(std::string_view text, size_t maxChars = 64);

}  // namespace engine
