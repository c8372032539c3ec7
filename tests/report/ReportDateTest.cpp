/*
 * Checks how ChooseReportDate picks a moment and reads it. It takes the option's text, the text of
 * SOURCE_DATE_EPOCH and the clock's seconds, in falling priority, and returns seconds since 1970
 * that can format themselves in UTC. Text that cannot be read has to throw and must not fall
 * through to the next source.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "report/ReportDate.hpp"

namespace {

using brenk::report::ChooseReportDate;

struct DateCase {
    const char* name;
    const char* text;
    long long seconds;
};

class ReportDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReportDateTest, ReadsTheOption) {
    // The clock's 5 is in none of the expected results, so falling back to it would show.
    EXPECT_EQ(ChooseReportDate(std::string(GetParam().text), std::nullopt, 5).seconds,
              GetParam().seconds);
}

// The time adds to the day: 20:03 is 20 * 3600 + 3 * 60 = 72180 seconds, and 1798848000 + 72180 =
// 1798920180.
INSTANTIATE_TEST_SUITE_P(Forms, ReportDateTest,
                         ::testing::Values(DateCase{"Epoch", "1970-01-01", 0},
                                           DateCase{"Day", "2027-01-02", 1798848000},
                                           DateCase{"LeapDay", "2024-02-29", 1709164800},
                                           DateCase{"Minutes", "2027-01-02T20:03Z", 1798920180},
                                           DateCase{"Seconds", "2027-01-02 20:03:07Z", 1798920187},
                                           DateCase{"SecondsGiven", "@1798920187", 1798920187}),
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             return info.param.name;
                         });

TEST(ReportDateTest, RefusesWhatIsNoDate) {
    // 2027 is no leap year, hence no 29 February. A time needs its Z, and other offsets are
    // refused.
    for (const char* text :
         {"", "2027-1-2", "2027-02-29", "2027-13-01", "2027-01-02T24:00Z", "2027-01-02T20:03",
          "2027-01-02T20:03+01:00", "yesterday", "@-1", "@12x"}) {
        EXPECT_THROW(ChooseReportDate(std::string(text), std::nullopt, 5), std::invalid_argument)
            << text;
    }
    EXPECT_THROW(ChooseReportDate(std::nullopt, std::string("soon"), 5), std::invalid_argument);
}

TEST(ReportDateTest, TakesTheOptionThenSourceDateEpochThenTheClock) {
    EXPECT_EQ(ChooseReportDate(std::string("@7"), std::string("9"), 5).seconds, 7);
    // The variable holds bare seconds, where the option marks them with @.
    EXPECT_EQ(ChooseReportDate(std::nullopt, std::string("9"), 5).seconds, 9);
    EXPECT_EQ(ChooseReportDate(std::nullopt, std::nullopt, 5).seconds, 5);
}

TEST(ReportDateTest, ShowsUniversalTime) {
    const auto date = ChooseReportDate(std::string("2027-01-02T20:03:07Z"), std::nullopt, 0);
    EXPECT_EQ(date.Iso(), "2027-01-02T20:03:07Z");
    EXPECT_EQ(date.Shown(), "2027-01-02 20:03 UTC");
}

}  // namespace
