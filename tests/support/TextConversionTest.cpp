#include <gtest/gtest.h>
#include <utf8.h>

#include <string>

#include "support/TextConversion.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

TEST(TextConversionTest, RoundTripsAccentsAndSupplementaryCharactersAsUtf16Units) {
    const std::string utf8 =
        "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 \xF0\x9F\x98\x80";  // "árvíztűrő 😀"
    const std::wstring wide = ToWide(utf8);
    const std::wstring expected = {L'\u00E1', L'r', L'v',      L'\u00ED', L'z',   L't',
                                   L'\u0171', L'r', L'\u0151', L' ',      0xD83D, 0xDE00};
    EXPECT_EQ(wide, expected);
    EXPECT_EQ(ToUtf8(wide), utf8);
    EXPECT_EQ(ToWide(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(ToWide(""), L"");
    EXPECT_EQ(ToUtf8(L""), "");
}

TEST(TextConversionTest, ToWideRejectsMalformedUtf8) {
    const char* cases[] = {
        "\xC3",          // two-byte sequence cut off
        "ab\xE2\x82",    // three-byte sequence cut off
        "\x80",          // continuation byte alone
        "\xC0\xAF",      // overlong
        "\xED\xA0\x80",  // encoded surrogate
        "\xFF",          // never valid
    };
    for (const char* text : cases) {
        EXPECT_THROW(ToWide(text), utf8::exception) << ::testing::PrintToString(text);
    }
}

TEST(TextConversionTest, ToUtf8RejectsUnpairedSurrogatesAndNonUtf16Units) {
    const std::wstring cases[] = {
        {wchar_t(0xD800)},                   // lone high surrogate
        {wchar_t(0xDC00)},                   // lone low surrogate
        {L'a', wchar_t(0xDBFF)},             // high surrogate at the end
        {wchar_t(0xD83D), L'x'},             // high surrogate not followed by a low one
        {wchar_t(0xDE00), wchar_t(0xD83D)},  // pair in the wrong order
    };
    for (const std::wstring& text : cases) {
        EXPECT_THROW(ToUtf8(text), utf8::invalid_utf16);
    }
    if constexpr (sizeof(wchar_t) > 2) {
        // A code point held whole is no UTF-16 unit; masking it would give a wrong character.
        EXPECT_THROW(ToUtf8(std::wstring{L'a', static_cast<wchar_t>(0x1F600)}), utf8::exception);
        EXPECT_THROW(ToUtf8(std::wstring{static_cast<wchar_t>(0x10041)}), utf8::exception);
    }
}

// What ToUtf8 refuses, ToUtf8Replacing shows with U+FFFD in its place, and well-formed text as
// ToUtf8 does.
TEST(TextConversionTest, ToUtf8ReplacingShowsWhatToUtf8Refuses) {
    const std::string kMark = "\xEF\xBF\xBD";
    const std::pair<std::wstring, std::string> cases[] = {
        {{wchar_t(0xD800)}, kMark},
        {{L'a', wchar_t(0xDBFF)}, "a" + kMark},
        {{wchar_t(0xD83D), L'x'}, kMark + "x"},
        {{wchar_t(0xDE00), wchar_t(0xD83D)}, kMark + kMark},
        {{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80"},
        {L"t\u00e9gla", "t\xC3\xA9gla"},
    };
    for (const auto& [text, utf8] : cases) {
        EXPECT_EQ(ToUtf8Replacing(text), utf8);
    }
    if constexpr (sizeof(wchar_t) > 2) {
        EXPECT_EQ(ToUtf8Replacing(std::wstring{static_cast<wchar_t>(0x10041)}), kMark);
    }
}

TEST(TextConversionTest, ParseBoolIsTrueOnlyForTheWordTrueInAnyCase) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"true", true}, {"TRUE", true},   {"True", true},   {"tRuE", true},   {"1", false},
        {"yes", false}, {" true", false}, {"true ", false}, {"", false},      {"false", false},
        {"tru", false}, {"truee", false}, {"trueX", false}, {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseBool(c.text), c.expected) << (c.text ? c.text : "(null)");
    }
}

}  // namespace
}  // namespace bpm::testing
