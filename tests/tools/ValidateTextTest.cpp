// The text rules of brenk-pm validate's checks: web addresses, names folded for comparison, and
// what the add-on reads of a number text.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tools/brenk_pm/validate/NameChecks.hpp"
#include "tools/brenk_pm/validate/NumberReading.hpp"
#include "tools/brenk_pm/validate/WebAddressFault.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::NumberReading;
using brenk::validate::NumberType;

// One row of the address table. The name becomes the suffix of the test's name, so it must be
// unique in the table and made of letters, digits or underscores.
struct AddressCase {
    const char* name;
    const char* address;
    const char* fault;  // a part of the reason, or null for a good address
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << c.name;
}

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, IsWellFormedOrSaysWhyNot) {
    const AddressCase& c = GetParam();
    const std::optional<std::string> fault = brenk::validate::WebAddressFault(c.address);
    // Streaming *fault is allowed although a good address has none: the message is evaluated only
    // when the expectation fails, and then the optional holds a reason.
    if (c.fault == nullptr) {
        EXPECT_FALSE(fault) << *fault;
    } else {
        // ASSERT, not EXPECT, because the next line dereferences the optional. The reason is
        // matched by a part of it, so its wording may grow around that part without breaking the
        // row.
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

// Each bad row breaks one rule. Port 70000 lies above 65535, while 8080 passes, and the tab must
// be reported as a control character, not as a blank. The good rows fix what must stay accepted:
// capitals in scheme and host, two-digit hexadecimal escapes, and a bracketed IPv6 host whose
// colons are no port.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    ::testing::Values(
        AddressCase{"Https", "https://brenk.example/termekek/tegla-30?szin=piros#adatok", nullptr},
        AddressCase{"HttpWithPort", "http://brenk.example:8080/", nullptr},
        AddressCase{"SchemeInCapitals", "HTTPS://Brenk.Example", nullptr},
        AddressCase{"PercentEscapes", "https://brenk.example/t%C3%A9gla", nullptr},
        AddressCase{"AddressInBrackets", "http://[2001:db8::1]/", nullptr},
        AddressCase{"NoScheme", "brenk.example/tegla", "does not begin with http:// or https://"},
        AddressCase{"OtherScheme", "file:///C:/Windows/calc.exe", "does not begin with"},
        AddressCase{"SchemeOnly", "https://", "no host name"},
        AddressCase{"EmptyLabel", "https://brenk..example/", "a malformed host name"},
        AddressCase{"Blank", "https://brenk.example/tegla 30", "a blank"},
        AddressCase{"Accent", "https://brenk.example/tégla", "beyond ASCII"},
        AddressCase{"BrokenEscape", "https://brenk.example/%zz", "a '%' that starts no escape"},
        AddressCase{"ControlCharacter", "https://brenk.example/\ttegla", "a control character"},
        AddressCase{"Quote", "https://brenk.example/\"x\"", "the character '\"'"},
        AddressCase{"PortTooLarge", "https://brenk.example:70000/", "a port above 65535"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoldedName, LeavesOutCaseAccentsAndSpacingOnly) {
    using brenk::validate::FoldedName;
    // Capitals become small, é becomes e and the blanks go, but the comma stays: punctuation still
    // tells names apart.
    EXPECT_EQ(FoldedName("Tégla 30, Piros"), "tegla30,piros");
    // Two blanks in a row and a no-break space vanish like a single blank, and the long Hungarian
    // vowels ő and ű fold to o and u.
    EXPECT_EQ(FoldedName("ŐSZI  ÁRVÍZTŰRŐ\u00a0tükörfúrógép"), "osziarvizturotukorfurogep");
    // A letter with a combining accent is the letter.
    EXPECT_EQ(FoldedName("Te\u0301gla"), "tegla");
    // Œ is made small but not split into "oe", and ß does not become "ss": these are letters of
    // their own, not accented ones.
    EXPECT_EQ(FoldedName("Œuvre ß"), "œuvreß");
    // Digits survive the folding, so products that differ in size alone stay different.
    EXPECT_NE(FoldedName("Tégla 30"), FoldedName("Tégla 38"));
}

// One row of the number table. The value is compared even where a fault is expected, so a row also
// fixes what is left of a faulty text.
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

// The values are compared exactly. That works because the expected ones, such as 2.5 and 0.5, have
// exact binary forms.
TEST_P(NumberText, ReadsAsTheAddOnReadsAndSaysWhatIsWrong) {
    const NumberCase& c = GetParam();
    const NumberReading reading = brenk::validate::ReadNumber(c.text, c.type);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.value, c.value);
}

using Fault = NumberReading::Fault;

// NotANumber and OutOfRange leave 0, while Fraction and Trailing keep the number read so far:
// "3.7" gives 3, "30cm" gives 30, and "1e3" as a whole number stops at the e and gives 1. The
// limits are tried one past the end: 32768 for Short, and 2147483648 for Long, which must
// therefore count as 32 bits even where the compiler's long is wider.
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
