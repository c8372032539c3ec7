// Which web addresses the dialog opens and the release check accepts: one rule for both.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/WebAddress.hpp"

namespace bpm::testing {
namespace {

// One address with the verdict expected for it. The name becomes the last part of the test's name,
// so it may hold only letters, digits and underscores and must differ from the other names in the
// list.
struct AddressCase {
    const char* name;
    const char* address;
    const char* fault;  // a part of the reason, or null for a good address
};

// GoogleTest calls this to show a parameter; without it a struct like this one is printed as raw
// bytes.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << c.name;
}

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

// Puts each address to both functions, so that the yes-or-no answer and the reason cannot drift
// apart: a null fault asks for true and no reason, any other for false and a reason that holds the
// expected part.
TEST_P(WebAddress, IsWellFormedOrSaysWhyNot) {
    const AddressCase& c = GetParam();
    const std::optional<std::string> fault = valkor::WebAddressFault(c.address);
    EXPECT_EQ(valkor::IsWebAddress(c.address), c.fault == nullptr);
    if (c.fault == nullptr) {
        // The text is streamed only when the expectation fails, so the optional holds a value
        // whenever it is dereferenced here.
        EXPECT_FALSE(fault) << *fault;
    } else {
        // ASSERT leaves the test on an empty optional, which the next line would dereference.
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

// Near misses matter most here: LeadingSpace holds a blank, yet the reason must be the missing
// scheme. In NotUtf8 the byte C3 opens a two-byte sequence that the bracket cannot continue, and
// the reason is the one Accent gets for a well-formed é.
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
        AddressCase{"Http", "http://brenk.example", nullptr},
        AddressCase{"HostAndQuery", "https://brenk.example/termek?id=30", nullptr},
        AddressCase{"ShellQuote", "https://brenk.example/\"&calc", "the character '\"'"},
        AddressCase{"Script", "javascript:alert(1)", "does not begin with"},
        AddressCase{"Ftp", "ftp://brenk.example", "does not begin with"},
        AddressCase{"Program", "C:\\Windows\\notepad.exe", "does not begin with"},
        AddressCase{"UnixProgram", "/usr/bin/xterm", "does not begin with"},
        AddressCase{"LeadingSpace", " https://brenk.example", "does not begin with"},
        AddressCase{"OneSlash", "https:/brenk.example", "does not begin with"},
        AddressCase{"LongerScheme", "httpss://brenk.example", "does not begin with"},
        AddressCase{"NotUtf8", "https://brenk.example/\xC3(", "beyond ASCII"},
        AddressCase{"Empty", "", "does not begin with"},
        AddressCase{"PortTooLarge", "https://brenk.example:70000/", "a port above 65535"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bpm::testing
