/*
 * Checks the basic text and memory types the platform layer works with. GS::UniString converts
 * between UTF-8, UTF-16 and wide text and throws on malformed input. Handles are blocks whose live
 * number is counted, and the fixed-field functions copy a UniString into a UniChar array whole or
 * not at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/UniString.hpp"

namespace bpm::testing {
namespace {

TEST(UniStringTest, ConvertsBetweenUtf8AndUtf16CodeUnits) {
    struct Case {
        const char* utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"", u""},
        {"Brenk", u"Brenk"},
        {"Termékkezelő", u"Termékkezelő"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},  // outside the basic plane: a surrogate pair
    };
    for (const Case& c : cases) {
        GS::UniString text(c.utf8);
        EXPECT_EQ(text.Units(), c.units) << c.utf8;
        // The length counts UTF-16 units: the last case has four UTF-8 bytes, one character and a
        // length of 2.
        EXPECT_EQ(text.GetLength(), c.units.size()) << c.utf8;
        EXPECT_EQ(text.ToCStr(GS::CharCode::UTF8), c.utf8);
        EXPECT_EQ(GS::UniString(text.ToWide()), text) << c.utf8;
    }
    // Compares the number itself, so that renumbering the enumerator fails here.
    EXPECT_EQ(static_cast<int>(GS::CharCode::UTF8), 99);
}

TEST(UniStringTest, RejectsTextThatIsNoValidUtf8OrUtf16) {
    // 0xC3 opens a two-byte sequence, and nothing follows it.
    EXPECT_THROW(GS::UniString("\xC3"), std::invalid_argument);
    // A high surrogate without its low half; the throw may come from the construction or from the
    // conversion.
    EXPECT_THROW(GS::UniString(std::u16string(u"\xD800")).ToUtf8(), std::invalid_argument);
    // With a 32-bit wchar_t this is one unit above 0xFFFF. Wide text has to carry such a character
    // as a surrogate pair.
    EXPECT_THROW(GS::UniString(std::wstring(1, static_cast<wchar_t>(0x1F600))),
                 std::invalid_argument);
    EXPECT_TRUE(GS::UniString(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(HandleTest, AllocatesZeroFilledBlocksAndCountsTheLiveOnes) {
    // Other handles may be live already, so the counts are compared with this one.
    const std::size_t before = GS::LiveHandleCount();
    GS::Handle block = GS::NewHandleClear(24);
    // A handle of size zero still counts as live and must be disposed of like any other.
    GS::Handle empty = GS::NewHandleClear(0);
    EXPECT_EQ(GS::LiveHandleCount(), before + 2);
    EXPECT_EQ(GS::HandleSize(block), 24u);
    EXPECT_EQ(GS::HandleSize(empty), 0u);
    const auto* bytes = static_cast<const unsigned char*>(GS::HandleData(block));
    for (std::size_t i = 0; i < 24; ++i) {
        ASSERT_EQ(bytes[i], 0);
    }
    EXPECT_EQ(GS::HandleItemCount<double>(block), 3u);

    GS::DisposeHandle(block);
    GS::DisposeHandle(empty);
    GS::DisposeHandle(nullptr);
    EXPECT_EQ(GS::LiveHandleCount(), before);
    EXPECT_EQ(GS::HandleSize(nullptr), 0u);
}

TEST(HandleTest, AHandleThatIsNoLongerLiveIsAnErrorNotACrash) {
    GS::Handle block = GS::NewHandleClear(8);
    GS::DisposeHandle(block);
    EXPECT_THROW(GS::DisposeHandle(block), std::logic_error);
    EXPECT_THROW(GS::HandleSize(block), std::logic_error);
}

TEST(FixedTextTest, CopiesOnlyWhatFitsWithItsTerminator) {
    GS::UniChar field[4];
    // Filled with a marker so that a zero found later must have been written by the copy.
    std::fill(std::begin(field), std::end(field), u'#');
    EXPECT_TRUE(platform::CopyToFixedField(GS::UniString("abc"), field));
    EXPECT_EQ(field[3], 0);
    EXPECT_EQ(platform::FixedFieldText(field), GS::UniString("abc"));
    // Four units and the terminator need five places. The refused copy leaves the earlier text in
    // the field and does not cut the new one short.
    EXPECT_FALSE(platform::CopyToFixedField(GS::UniString("abcd"), field));
    EXPECT_EQ(platform::FixedFieldText(field), GS::UniString("abc"));
    EXPECT_TRUE(platform::CopyToFixedField(GS::UniString("x"), field));
    // "x" ends at field[1], while field[2] still held the "c" of "abc"; the zero shows that the
    // rest of the field is cleared too.
    EXPECT_EQ(field[2], 0);
}

TEST(FixedTextTest, RefusesATextThatWouldEndEarly) {
    GS::UniChar field[8];
    ASSERT_TRUE(platform::CopyToFixedField(GS::UniString("kept"), field));
    // The explicit length 3 keeps the inner zero. Copied, the text would read back as "a" only, so
    // it is refused and "kept" stays.
    EXPECT_FALSE(platform::CopyToFixedField(GS::UniString(std::string("a\0b", 3)), field));
    EXPECT_EQ(platform::FixedFieldText(field), GS::UniString("kept"));
}

}  // namespace
}  // namespace bpm::testing
