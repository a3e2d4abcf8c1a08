/*
 * Checks that decodeUtf8 and encodeUtf8 undo each other for sequences of one to four bytes, and
 * that malformed input decodes to U+FFFD while the readable characters around it survive.
 */
#include <gtest/gtest.h>

#include "engine/sdl/Utf8.h"

using namespace cs::sdl;

namespace {

TEST(Utf8, DecodesAndEncodesRoundTrip) {
    struct Case {
        std::string utf8;
        std::u32string cps;
    };
    for (const Case& k : {Case{"", U""}, Case{"abc", U"abc"}, Case{"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                          Case{"\xE2\x98\x85 5", U"\u2605 5"}, Case{"\xF0\x9F\x92\x96", U"\U0001F496"}}) {
        EXPECT_EQ(decodeUtf8(k.utf8), k.cps) << k.utf8;
        EXPECT_EQ(encodeUtf8(k.cps), k.utf8);
    }
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(decodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xE2\x98"), U"\uFFFD\uFFFD");        // cut short
    EXPECT_EQ(decodeUtf8("\xE2(x"), U"\uFFFD(x");              // not a continuation byte
}

}  // namespace
