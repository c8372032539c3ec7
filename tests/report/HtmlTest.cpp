/*
 * Checks the helpers that put text into HTML: Escaped for content and attribute values, UrlPath
 * for paths in links, and WebAddressHtml, which decides whether an address becomes a link at all.
 * A table drives the UTF-8 form of Escaped, and a separate test covers wide strings. The bytes EF
 * BF BD in the expected texts are U+FFFD, the replacement character.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/Html.hpp"

namespace {

using brenk::report::Escaped;
using brenk::report::UrlPath;
using brenk::report::WebAddressHtml;

struct Case {
    const char* name;
    std::string text;
    std::string html;
};

class EscapedTest : public ::testing::TestWithParam<Case> {};

TEST_P(EscapedTest, LeavesNothingThatEndsATagOrAnAttribute) {
    EXPECT_EQ(Escaped(GetParam().text), GetParam().html);
}

// The control character text is split after its hex escapes because a following b or c would be
// read as another hex digit. Its length of 9 counts the final carriage return and newline, which
// come out as two newlines. The overlong bytes C0 BC would be "<" to a lax decoder, so each is
// replaced.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedTest,
    ::testing::Values(Case{"Plain", "Tégla 30 N+F", "Tégla 30 N+F"},
                      Case{"Markup", "<script>alert(1)</script>",
                           "&lt;script&gt;alert(1)&lt;/script&gt;"},
                      Case{"Quotes", "a\"b'c", "a&quot;b&#39;c"},
                      Case{"Ampersand", "&amp; &", "&amp;amp; &amp;"},
                      Case{"ControlCharacters",
                           std::string("a\x01"
                                       "b\x7F"
                                       "c\td\r\n",
                                       9),
                           "a\xEF\xBF\xBD"
                           "b\xEF\xBF\xBD"
                           "c\td\n\n"},
                      Case{"MalformedUtf8", "a\xC3(b\xFF", "a\xEF\xBF\xBD(b\xEF\xBF\xBD"},
                      Case{"OverlongUtf8", "\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Case{"C1Control", "\xC2\x85", "\xEF\xBF\xBD"},
                      Case{"FourByteCharacter", "\xF0\x9F\x8F\xA0", "\xF0\x9F\x8F\xA0"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(EscapedTest, ReplacesAnUnpairedSurrogateOfTheModelsText) {
    EXPECT_EQ(Escaped(std::wstring(L"a") + wchar_t(0xD800) + L"<"), "a\xEF\xBF\xBD&lt;");
    // A proper surrogate pair is joined: D83C DFE0 is U+1F3E0, four bytes in UTF-8.
    EXPECT_EQ(Escaped(std::wstring(L"\xD83C\xDFE0")), "\xF0\x9F\x8F\xA0");
}

TEST(UrlPathTest, EncodesEverythingButUnreservedCharactersAndSlashes) {
    EXPECT_EQ(UrlPath("products/MB-FB_30.html"), "products/MB-FB_30.html");
    // The percent sign is encoded too, so a path that is already encoded would be encoded twice.
    EXPECT_EQ(UrlPath("icons/a b#?%\".png"), "icons/a%20b%23%3F%25%22.png");
    EXPECT_EQ(UrlPath("icons/tégla.png"), "icons/t%C3%A9gla.png");
}

TEST(WebAddressHtmlTest, LinksOnlyAddressesTheDialogWouldOpen) {
    EXPECT_EQ(WebAddressHtml("https://brenk.example/a?b=1&c=2"),
              "<a href=\"https://brenk.example/a?b=1&amp;c=2\" rel=\"noopener noreferrer\">"
              "https://brenk.example/a?b=1&amp;c=2</a>");
    // Refused for a script scheme, a missing scheme and a quote. The reader still sees each
    // address, as escaped text.
    for (const char* refused :
         {"javascript:alert(1)", "brenk.example/tegla 30", "https://a.example/\"onmouseover=x"}) {
        const std::string html = WebAddressHtml(refused);
        EXPECT_EQ(html.find("<a"), std::string::npos) << refused;
        EXPECT_NE(html.find(Escaped(refused)), std::string::npos) << refused;
    }
    EXPECT_EQ(WebAddressHtml(""), "");
}

}  // namespace
