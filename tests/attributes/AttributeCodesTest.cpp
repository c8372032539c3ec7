/*
 * Pins down how attribute texts are turned into numbers, with tables of texts and expected
 * results. Fill and composite flags are lists of tokens separated by bars, a skin flag is a single
 * token, and a fill pattern is a run of hexadecimal digits. Unknown flag text gives no bits and no
 * error, while a malformed pattern gives an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "attributes/AttributeCodes.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::detail;

// Each text goes through both parsers, so a case also shows that one parser ignores the tokens of
// the other: CompositeWall|ScaledFill gives 1 in both, each from a different token.
struct FlagCase {
    const char* text;
    std::int32_t fillFlags;
    std::int32_t compositeFlags;
};

// The quotes make an empty text and leading or trailing blanks visible in a failure message.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FlagTokens : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagTokens, SetTheBitsOfExactlyMatchingTokens) {
    EXPECT_EQ(ParseFillFlags(GetParam().text), GetParam().fillFlags);
    EXPECT_EQ(ParseCompositeFlags(GetParam().text), GetParam().compositeFlags);
}

// The bits are combined by OR: ScaledFill|Unknown|SurfaceFill is 1 | 8 = 9, and SurfaceFill given
// twice stays 8. Case and blanks matter, and a comma does not separate tokens.
INSTANTIATE_TEST_SUITE_P(
    Texts, FlagTokens,
    ::testing::Values(
        FlagCase{"", 0, 0}, FlagCase{"ScaledFill", 1, 0}, FlagCase{"DrawingFill|SectionFill", 6, 0},
        // The empty token between the bars matches nothing.
        FlagCase{"SectionFill||ScaledFill", 3, 0},
        FlagCase{"ScaledFill|SectionFill|DrawingFill|SurfaceFill", 15, 0},
        FlagCase{"drawingfill", 0, 0}, FlagCase{" ScaledFill", 0, 0}, FlagCase{"ScaledFill ", 0, 0},
        FlagCase{"ScaledFill|", 1, 0}, FlagCase{"|SurfaceFill", 8, 0}, FlagCase{"|", 0, 0},
        FlagCase{"SurfaceFill|SurfaceFill", 8, 0}, FlagCase{"ScaledFill|Unknown|SurfaceFill", 9, 0},
        FlagCase{"ScaledFill,SectionFill", 0, 0}, FlagCase{"CompositeWall|CompositeShell", 0, 9},
        FlagCase{"CompositeSlab|CompositeRoof", 0, 6}, FlagCase{"CompositeWall|ScaledFill", 1, 1},
        FlagCase{"compositewall", 0, 0}));

struct SkinFlagCase {
    const char* text;
    std::int32_t flags;
};

void PrintTo(const SkinFlagCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SkinFlags : public ::testing::TestWithParam<SkinFlagCase> {};

// The text is not split at bars, so two valid names joined by one give 0 and not 2 | 32 = 34.
TEST_P(SkinFlags, AreOneWholeToken) {
    EXPECT_EQ(ParseSkinFlags(GetParam().text), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(Texts, SkinFlags,
                         ::testing::Values(SkinFlagCase{"SkinIsCore", 2},
                                           SkinFlagCase{"SkinIsFinish", 32},
                                           SkinFlagCase{"SkinIsCore|SkinIsFinish", 0},
                                           SkinFlagCase{"skiniscore", 0},
                                           SkinFlagCase{"SkinIsCore ", 0}, SkinFlagCase{"", 0}));

struct PatternCase {
    const char* text;
    // Empty when the text is malformed, which keeps that case apart from a valid pattern of zeros.
    std::optional<FillPattern> pattern;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FillPatternText : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FillPatternText, NeedsSixteenHexadecimalDigits) {
    EXPECT_EQ(ParseFillPattern(GetParam().text), GetParam().pattern);
}

// Two digits make one byte, the first being the high half, so the text 0123... starts with the
// bytes 0x01 and 0x23.
constexpr FillPattern kCounting = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// A blank or an x within the first 16 characters is an error: leading blanks are not skipped and a
// 0x prefix is not recognised, even when the text has 16 characters. Fifteen digits are too few
// and are not padded.
INSTANTIATE_TEST_SUITE_P(
    Texts, FillPatternText,
    ::testing::Values(PatternCase{"FF00FF00FF00FF00",
                                  FillPattern{0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
                      PatternCase{"0123456789ABCDEF", kCounting},
                      PatternCase{"0123456789abcdef", kCounting},
                      PatternCase{"0123456789aBcDeF", kCounting},
                      // Only the first 16 characters count.
                      PatternCase{"0123456789ABCDEFxyz", kCounting}, PatternCase{"", std::nullopt},
                      PatternCase{"0", std::nullopt}, PatternCase{"0123456789ABCDE", std::nullopt},
                      PatternCase{"0123456789ABCDEG", std::nullopt},
                      PatternCase{"G123456789ABCDEF", std::nullopt},
                      PatternCase{" 0123456789ABCDEF", std::nullopt},
                      PatternCase{"0x23456789ABCDEF", std::nullopt},
                      PatternCase{"0123456789ABCD EF", std::nullopt}));

}  // namespace
}  // namespace bpm::testing
