#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/CatalogueStartup.hpp"
#include "support/LoadTrace.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/controller/ControllerFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

// What a start-up leaves its caller: the error text or the exception's, and what a LoadTrace of
// the calling thread learnt.
struct Outcome {
    std::optional<std::string> errorText;
    std::string exception;
    std::string tracedLines;
    std::string failedFile;

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
        return out << "errorText: " << outcome.errorText.value_or("(none)")
                   << "\nexception: " << outcome.exception << "\ntraced: " << outcome.tracedLines
                   << "\nfailed file: " << outcome.failedFile;
    }
};

template <class Start>
Outcome Observe(Start start) {
    Outcome outcome;
    const valkor::LoadTrace trace;
    try {
        outcome.errorText = start();
    } catch (const std::exception& error) {
        outcome.exception = error.what();
    }
    outcome.tracedLines = trace.CollectedLines();
    outcome.failedFile = trace.FailedFile();
    return outcome;
}

// The files loaded one after the other on this thread, the attribute file first.
Outcome OneAfterTheOther(const std::string& folder) {
    return Observe([&folder] {
        valkor::ac::AttributeDatabase attributes =
            valkor::ac::LoadAttributeDatabase(folder + "/" + kAttributeFileName);
        ProductDB products = LoadProductDB(folder + "/" + kProductDBFileName);
        return CatalogueStartup(std::move(attributes), std::move(products)).ErrorText();
    });
}

// A fixture file cut before its last closing tags: read as far as it goes, with a parse error.
std::string CutShort(const std::string& text) {
    return text.substr(0, text.rfind("</"));
}

std::string NotUtf8(std::string text, const std::string& in) {
    return text.replace(text.find(in), in.size(), in + "\xFF");
}

struct Case {
    const char* name;
    std::optional<std::string> attributes;  // none: no file
    std::optional<std::string> products;
    // A line of what the start-up must show (the error text, the exception or the trace), so
    // that agreeing with the loads one after the other is not agreeing on nothing.
    const char* shows;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    {"BothClean", AttributeXml(), CatalogueXml(), "Attribute was not found in xml: Hiányzó"},
    {"BothCutShort", CutShort(AttributeXml()), CutShort(CatalogueXml()), "Xml parse error"},
    {"NoAttributeFileNorProductFile", std::nullopt, std::nullopt, kAttributeFileName},
    {"NoAttributeFile", std::nullopt, CatalogueXml(), kAttributeFileName},
    {"AttributeFileNotUtf8AndProductFileCut", NotUtf8(AttributeXml(), "Kerámia"),
     CutShort(CatalogueXml()), "Invalid UTF-8"},
    {"AttributeFileCutAndNoProductFile", CutShort(AttributeXml()), std::nullopt,
     kProductDBFileName},
    {"AttributeFileCutAndProductFileNotUtf8", CutShort(AttributeXml()),
     NotUtf8(CatalogueXml(), "Blokk 30"), "Invalid UTF-8"},
    {"ProductFileWithoutRoot", AttributeXml(), "<Other/>", "Xml object Root not found"},
};

class CatalogueStartupTest : public ::testing::TestWithParam<Case> {};

// The files load side by side; what the caller sees is what loading them one after the other
// shows, to the byte and in order, and a failing attribute file hides the product file's fate.
TEST_P(CatalogueStartupTest, ShowsWhatLoadingTheFilesOneAfterTheOtherShows) {
    const Case& c = GetParam();
    TempFolder data;
    if (c.attributes) {
        data.Write(kAttributeFileName, *c.attributes);
    }
    if (c.products) {
        data.Write(kProductDBFileName, *c.products);
    }
    const std::string folder = data.Path().string();
    const Outcome expected = OneAfterTheOther(folder);
    const Outcome outcome = Observe([&folder] { return CatalogueStartup(folder).ErrorText(); });
    EXPECT_EQ(outcome, expected);
    const std::string shown = outcome.errorText.value_or("") + outcome.exception +
                              outcome.tracedLines + outcome.failedFile;
    EXPECT_NE(shown.find(c.shows), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueStartupTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bpm::testing
