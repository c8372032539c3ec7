/*
 * Proves that CheckCatalogue reports faults, by planting them one at a time in a catalogue that
 * the generator makes. Each table row names a piece of text in the attribute or product file, its
 * replacement and part of the message expected. The loop copies the generated texts, edits one of
 * them and searches the checker's problems for that message. The rows quote the generator's exact
 * output, tabs included, so a change to the sample or to the writers can call for new rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CatalogueCheck.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

// The checker that the generator tests rely on must itself see the faults it is there for.
namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::generator;

using ::testing::Contains;
using ::testing::HasSubstr;

// One planted fault: `from` must occur literally in the file that `inAttributeFile` picks, and
// `problem` need only be a part of the reported message.
struct Fault {
    const char* what;
    bool inAttributeFile;
    std::string from;  // the first occurrence is replaced; the XML must stay well-formed
    std::string to;
    const char* problem;
};

TEST(CatalogueCheck, SeesEveryKindOfFault) {
    const Fault faults[] = {
        {"unknown building material", false,
         "<buildingMaterial>Brenk Falazóblokk 30 N+F</buildingMaterial>",
         "<buildingMaterial>Brenk Nincs ilyen</buildingMaterial>", "no building material"},
        {"surface without fill", false, "<fill2d>Brenk 2D - futósoros kötés</fill2d>",
         "<fill2d>false</fill2d>", "surface material without 2D fill"},
        {"bitmap of the wrong kind", false, "<bitmap2d>Brenk kép - klinker natúr</bitmap2d>",
         "<bitmap2d>Brenk 2D - keresztkötés</bitmap2d>", "bitmap2d is no image fill"},
        {"unknown composite in a list", false, "<composite>Brenk Falazóblokk 30 N+F - vakolt fal,",
         "<composite>Brenk Falazóblokk 30 N+F - vakolt,", "no composite"},
        {"duplicate colour", false, "<Color id=\"voros\"", "<Color id=\"natur\"",
         "duplicate Color id natur"},
        {"product under two families", false, "family_ID=\"MB-FB\" product_ID=\"MB-FB-38\"",
         "family_ID=\"MB-VF\" product_ID=\"MB-FB-38\"", "product MB-FB-38 is under 2 families"},
        {"text that reads as no name", false, "<fill2d>Brenk 2D - keresztkötés</fill2d>",
         "<fill2d>False</fill2d>", "unusable fill2d"},
        {"short pattern", true, "<Pattern>FFFFFFFFFFFFFFFF</Pattern>", "<Pattern>FFFF</Pattern>",
         "pattern is not 16 hex digits"},
        {"odd dash list", true, "<LinePartLen>0.065</LinePartLen>", "",
         "odd number of LinePartLen"},
        {"missing skin line", true,
         "<SkinFaceLine>\n\t\t\t\t\t<LineType>1</LineType>\n\t\t\t\t\t<Pen>1</Pen>\n\t\t\t\t"
         "</SkinFaceLine>",
         "", "skin lines"},
        {"dangling cut surface", true, "<CutMaterial>", "<CutMaterial>9999", "names nothing"},
        {"duplicate index", true, "<Fill Idx=\"2\"", "<Fill Idx=\"1\"", "index twice: 1"},
    };
    // Default options give the sample itself; it is generated once and copied for each row, so
    // that no fault carries over to the next.
    const CatalogueText sample = GenerateCatalogue({});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        CatalogueText broken = sample;
        std::string& text = fault.inAttributeFile ? broken.attributeFile : broken.productFile;
        const std::size_t at = text.find(fault.from);
        // Stops the whole test when the quoted text is gone from the sample, since a replace at
        // npos would throw instead of telling which row is stale.
        ASSERT_NE(at, std::string::npos);
        // Swaps only the matched text. For the dangling cut surface the digits land in front of
        // the old number, so a reference 12 would become 999912.
        text.replace(at, fault.from.size(), fault.to);
        // Contains, not an exact list, because one edit may raise further problems, such as
        // references to a renumbered fill.
        EXPECT_THAT(CheckCatalogue(broken.attributeFile, broken.productFile).problems,
                    Contains(HasSubstr(fault.problem)));
    }
}

}  // namespace
}  // namespace bpm::testing
