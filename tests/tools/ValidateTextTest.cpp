// The text rules of brenk-pm validate's checks: names folded for comparison, and what the add-on
// reads of a number text.
#include <gtest/gtest.h>

#include <string>

#include "tools/brenk_pm/validate/NameChecks.hpp"
#include "tools/brenk_pm/validate/NumberReading.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::NumberReading;
using brenk::validate::NumberType;

TEST(FoldedName, LeavesOutCaseAccentsAndSpacingOnly) {
    using brenk::validate::FoldedName;
    EXPECT_EQ(FoldedName("Tégla 30, Piros"), "tegla30,piros");
    EXPECT_EQ(FoldedName("ŐSZI  ÁRVÍZTŰRŐ\u00a0tükörfúrógép"), "osziarvizturotukorfurogep");
    // A letter with a combining accent is the letter.
    EXPECT_EQ(FoldedName("Te\u0301gla"), "tegla");
    EXPECT_EQ(FoldedName("Œuvre ß"), "œuvreß");
    EXPECT_NE(FoldedName("Tégla 30"), FoldedName("Tégla 38"));
}

struct NumberCase {
    const char* name;
    const char* text;
    NumberType type;
    NumberReading::Fault fault;
    double value;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, ReadsAsTheAddOnReadsAndSaysWhatIsWrong) {
    const NumberCase& c = GetParam();
    const NumberReading reading = brenk::validate::ReadNumber(c.text, c.type);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.value, c.value);
}

using Fault = NumberReading::Fault;

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberText,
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
