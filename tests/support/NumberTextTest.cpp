/*
 * Checks how number texts are read at three levels: ParseNumber gives just a value, ScanNumber
 * adds a status and the place where the number ends, and ReadNumber names the fault in the text.
 * The first two read the longest leading number and ignore what follows, with 0 for text that
 * holds no number or one out of range. ReadNumber keeps the same values but tells apart the cases
 * that a bare 0 or a shortened number would hide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "support/NumberReading.hpp"
#include "support/NumberText.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::importers;

// One text and the value it must give; a null text is allowed.
template <class T>
struct Case {
    const char* text;
    T expected;
};

// T is named at the call, as in `ExpectAll<long>`, so the braced list can be converted to cases of
// that type. Values are compared exactly, doubles included.
template <class T>
void ExpectAll(std::initializer_list<Case<T>> cases) {
    for (const Case<T>& c : cases) {
        EXPECT_EQ(ParseNumber<T>(c.text), c.expected) << '"' << (c.text ? c.text : "(null)") << '"';
    }
}

// Leading blanks and a single sign are accepted, then digits up to the first other character:
// "1e3" gives 1 and "0x1A" gives 0, its first digit. A number out of range gives 0; it neither
// wraps nor stops at the limit, even with letters after it.
TEST(NumberTextTest, Int16) {
    ExpectAll<std::int16_t>({
        {"12", 12},
        {"  -7", -7},
        {"\t\n\v\f\r 42", 42},
        {"+5", 5},
        {"007", 7},
        {"12abc", 12},
        {"1.9", 1},
        {"1e3", 1},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", 0},
        {"40000", 0},
        {"-32769", 0},
        {"99999abc", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"+", 0},
        {"+-5", 0},
        {"-+5", 0},
        {"++5", 0},
        {"- 5", 0},
        {"0x1A", 0},
        {nullptr, 0},
    });
}

// The same rules with wider limits: "40000", which is 0 for 16 bits, is read here.
TEST(NumberTextTest, Int32) {
    ExpectAll<std::int32_t>({
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"40000", 40000},
        {"  +123xyz", 123},
        {"0x1A", 0},
        {"x1", 0},
    });
}

TEST(NumberTextTest, Long) {
    // The width of long differs between platforms, so the texts are built from its limit. They are
    // named variables because the cases hold only pointers into them.
    const std::string max = std::to_string(std::numeric_limits<long>::max());
    // An added digit makes the number ten times the maximum, out of range at either width.
    const std::string tooBig = max + "0";
    ExpectAll<long>({
        {max.c_str(), std::numeric_limits<long>::max()},
        {tooBig.c_str(), 0},
        {" -15 cm", -15},
        {"junk", 0},
    });
}

// An exponent counts only with digits, so "1e+" gives 1, and a comma ends the number. Overflow and
// underflow both give 0, while 4.9e-324, the smallest double above zero, is kept. The words for
// infinity and NaN are not numbers.
TEST(NumberTextTest, Double) {
    ExpectAll<double>({
        {"2.5", 2.5},
        {" 2.5cm", 2.5},
        {"\n\t-0.25", -0.25},
        {"+5", 5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-2", 0.025},
        // The longest prefix that is a number counts, even when an exponent marker follows it.
        {"5e", 5.0},
        {"2.5em", 2.5},
        {"1e+", 1.0},
        {"1,5", 1.0},
        {"1.5.3", 1.5},
        {"1e400", 0.0},
        {"-1e400", 0.0},
        {"1e-400", 0.0},
        {"4.9e-324", 4.9e-324},
        {"inf", 0.0},
        {"-inf", 0.0},
        {"infinity", 0.0},
        {"nan", 0.0},
        {"NAN", 0.0},
        {"0x1A", 0.0},
        {"0x1p3", 0.0},
        {".", 0.0},
        {".e5", 0.0},
        {"e5", 0.0},
        {"-", 0.0},
        {"+-5", 0.0},
        {"-+5", 0.0},
        {"", 0.0},
        {"cm", 0.0},
        {nullptr, 0.0},
    });
}

TEST(NumberTextTest, AScanSaysWhyItReadsZeroAndWhereTheNumberEnds) {
    using Status = NumberScan<std::int16_t>::Status;
    // Kept in a variable so that `end` can be compared with a position in the same text: a blank
    // and two digits put it at text + 3, on the "c".
    const char* text = " 12cm";
    const NumberScan<std::int16_t> read = ScanNumber<std::int16_t>(text);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.value, 12);
    EXPECT_EQ(read.end, text + 3);
    // ParseNumber gives 0 for this text and for the next one; only the status tells them apart.
    EXPECT_EQ(ScanNumber<std::int16_t>("40000").status, Status::OutOfRange);
    EXPECT_EQ(ScanNumber<std::int16_t>("abc").status, Status::NotANumber);
    EXPECT_EQ(ScanNumber<double>("1e400").status, NumberScan<double>::Status::OutOfRange);
    EXPECT_EQ(ScanNumber<double>("inf").status, NumberScan<double>::Status::NotANumber);
}

// What the loaders' reading makes of a number text, and what is wrong with the text.
struct NumberCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    NumberType type;
    NumberReading::Fault fault;
    // Still a real number for Fraction and Trailing, such as 3 for "3.7", and 0 for NotANumber and
    // OutOfRange.
    double value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberReadingTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReadingTest, ReadsAsTheAddOnReadsAndSaysWhatIsWrong) {
    const NumberCase& c = GetParam();
    const NumberReading reading = ReadNumber(c.text, c.type);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.value, c.value);
}

using Fault = NumberReading::Fault;

// Blanks after the number are no fault, but a unit is. In a whole number both a decimal part and
// an exponent count as Fraction, not Trailing. Long ends at 32 bits here, whatever the platform's
// own long holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReadingTest,
    ::testing::Values(
        NumberCase{"Plain", "2.5", NumberType::Double, Fault::None, 2.5},
        NumberCase{"BlanksAround", "  -7\n ", NumberType::Short, Fault::None, -7},
        NumberCase{"PlusSign", "+12", NumberType::Int, Fault::None, 12},
        NumberCase{"LeadingPoint", ".5", NumberType::Double, Fault::None, 0.5},
        NumberCase{"Empty", "", NumberType::Double, Fault::NotANumber, 0},
        NumberCase{"Word", "abc", NumberType::Int, Fault::NotANumber, 0},
        NumberCase{"Infinity", "inf", NumberType::Double, Fault::NotANumber, 0},
        NumberCase{"TooLargeForSixteenBits", "32768", NumberType::Short, Fault::OutOfRange, 0},
        NumberCase{"TooLargeForTheHostsLong", "2147483648", NumberType::Long, Fault::OutOfRange, 0},
        NumberCase{"TooLargeForADouble", "1e999", NumberType::Double, Fault::OutOfRange, 0},
        NumberCase{"FractionInAWholeNumber", "3.7", NumberType::Int, Fault::Fraction, 3},
        NumberCase{"ExponentInAWholeNumber", "1e3", NumberType::Short, Fault::Fraction, 1},
        NumberCase{"Unit", "30cm", NumberType::Double, Fault::Trailing, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bpm::testing
