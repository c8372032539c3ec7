/*
 * Checks how a text is broken into lines that fit a pixel width, with a limit on their number.
 * Each case brings a text, a function that works out the width from the font's metrics, and the
 * lines expected; one parameterised test runs them all. Whole lines are compared exactly, elided
 * ones only by their beginning and their ellipsis.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

#include "platform/dg/Application.hpp"
#include "platform/dg/qt/EntryDelegate.hpp"

namespace bpm::testing {
namespace {

struct WrapCase {
    std::string name;
    QString text;
    // The line width, from the metrics, so that the cases hold for any font.
    std::function<int(const QFontMetrics&)> width;
    int maxLines;
    QStringList lines;  // "…" marks an elided end
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrapCase. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const WrapCase& value, std::ostream* out) {
    *out << value.name;
}

class WrapLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLinesTest, BreaksAtLineBreaksAndSpacesAndElidesTheLastLine) {
    // Has to come before the font: Qt needs an application object for fonts and their metrics.
    DG::EnsureApplication();
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const WrapCase& wrap = GetParam();
    const int width = wrap.width(metrics);
    const QStringList lines = DG::detail::WrapLines(wrap.text, metrics, width, wrap.maxLines);

    // Ends the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(lines.size(), wrap.lines.size()) << lines.join(QStringLiteral(" | ")).toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), width);
        const QString& expected = wrap.lines[i];
        // How many characters fit before the ellipsis depends on the font. The expected "Hősz…"
        // therefore also accepts "Hőszige…": chopped(1) drops the ellipsis, and what remains only
        // has to be the beginning of the line.
        if (expected.endsWith(QChar(0x2026))) {
            EXPECT_TRUE(lines[i].startsWith(expected.chopped(1)) &&
                        lines[i].endsWith(QChar(0x2026)))
                << lines[i].toStdString();
        } else {
            EXPECT_EQ(lines[i], expected);
        }
    }
}

// A case that uses the advance of a text as its line width makes that text fit exactly, with no
// pixel to spare.
int Advance(const QFontMetrics& metrics, const char* text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text));
}

// The widths are chosen to force the break. In "Falazóblokk 30 N+F natúr" the width ends inside
// "N+F", so the line breaks at the space before it and "N+F natúr" moves down whole. In "a\nb\nc"
// two lines are allowed, so the second break turns into a space and gives "b c".
INSTANTIATE_TEST_SUITE_P(
    Captions, WrapLinesTest,
    ::testing::Values(
        WrapCase{"Empty", "", [](const auto&) { return 100; }, 2, {}},
        WrapCase{"FitsOnOneLine",
                 "natúr",
                 [](const auto& m) { return Advance(m, "natúr"); },
                 2,
                 {"natúr"}},
        WrapCase{"ALineBreakStartsTheSecondLine",
                 QString::fromUtf8("natúr\nfutósoros kötés"),
                 [](const auto& m) { return Advance(m, "futósoros kötés"); },
                 2,
                 {QString::fromUtf8("natúr"), QString::fromUtf8("futósoros kötés")}},
        WrapCase{"ALongLineBreaksAtItsLastSpaceThatFits",
                 QString::fromUtf8("Falazóblokk 30 N+F natúr"),
                 [](const auto& m) { return Advance(m, "Falazóblokk 30 N+"); },
                 2,
                 {QString::fromUtf8("Falazóblokk 30"), QString::fromUtf8("N+F natúr")}},
        WrapCase{"TheLastLineTakesTheRestElided",
                 QString::fromUtf8("antikolt\nfutósoros kötés és még több"),
                 [](const auto& m) { return Advance(m, "futósoros kötés"); },
                 2,
                 {QString::fromUtf8("antikolt"), QString::fromUtf8("futósoros") + QChar(0x2026)}},
        WrapCase{"FurtherLineBreaksJoinTheLastLine",
                 QString::fromUtf8("a\nb\nc"),
                 [](const auto& m) { return Advance(m, "b c  "); },
                 2,
                 {"a", "b c"}},
        WrapCase{"AWordWiderThanTheLineIsElidedWhereItStands",
                 QString::fromUtf8("Hőszigeteltfalazóblokk 38"),
                 [](const auto& m) { return Advance(m, "Hőszigetelt"); },
                 2,
                 {QString::fromUtf8("Hősz") + QChar(0x2026), "38"}},
        WrapCase{"OneLineAloneIsElided",
                 QString::fromUtf8("vörös futósoros"),
                 [](const auto& m) { return Advance(m, "vörös fu"); },
                 1,
                 {QString::fromUtf8("vörös") + QChar(0x2026)}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
