/*
 * Checks that text from outside is shortened and cleaned before it is logged, with the limit
 * counted in characters and not in bytes.
 */
#include "engine/net/LogSnippet.h"

#include <gtest/gtest.h>

namespace engine_tests {
namespace {

TEST(LogSnippet, CutsToACountOfCharactersWithoutControlsOrBrokenSequences) {
    struct Case {
        const char* what;
        std::string text;
        size_t maxChars;
        std::string expected;
    };
    const std::string long100(100, 'a');
    // Only the control byte itself goes, so the escape sequence "\x1b[31m" leaves "[31m" behind.
    // Each invalid byte gives its own "?": the cut-off pair e2 82 turns into two.
    for (const Case& c : {
             Case{"short text stays", "{\"country\":\"JP\"}", 64, "{\"country\":\"JP\"}"},
             Case{"cut at the limit", long100, 64, std::string(64, 'a')},
             Case{"controls go", "a\nb\r\tc\x1b[31md\x7f", 64, "abc[31md"},
             Case{"C1 controls go",
                  "a\xc2\x9b"
                  "b",
                  64, "ab"},
             Case{"characters, not bytes", "\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"},
             Case{"a four-byte character is one", "\xf0\x9f\x99\x82z", 1, "\xf0\x9f\x99\x82"},
             Case{"invalid bytes show as ?",
                  "a\xff\xc3"
                  "zb",
                  64, "a??zb"},
             Case{"a sequence cut short at the end", "ab\xe2\x82", 64, "ab??"},
             Case{"controls do not count", "\n\n\nabc", 2, "ab"},
             Case{"empty", "", 64, ""},
         }) {
        EXPECT_EQ(engine::LogSnippet(c.text, c.maxChars), c.expected) << c.what;
    }
    // Without a limit given, the default is 64 characters.
    EXPECT_EQ(engine::LogSnippet(long100).size(), 64u);
}

}  // namespace
}  // namespace engine_tests
