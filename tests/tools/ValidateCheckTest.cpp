// Each check of brenk-pm validate on the small clean catalogue with one fault planted: the
// problem it must report, at the line of the planted fault, and how many problems the fault
// causes in all (a fault often shows in a second check too, which the case names).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/PngBytes.hpp"
#include "tests/tools/ValidateFixture.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::Problem;
using brenk::validate::ProblemKind;
using brenk::validate::Severity;

enum class In { Attributes, Products, Library, IconFile };

struct PlantedFault {
    const char* name;
    // Changes a fresh fixture before it is validated. It is a function rather than a pair of texts
    // because some faults touch two files, the library or the icons.
    std::function<void(ValidateFixture&)> plant;
    ProblemKind kind;
    Severity severity;
    In file;
    // The problem's line is that of the first marker in the changed file; "" for a whole file.
    std::string marker;
    std::string message;  // a part of the message
    // The number of all problems, the expected one included. Cases that leave it out expect their
    // problem to be the only one.
    std::size_t problems = 1;
};

// Lets GoogleTest print the case's name; the function object in the struct has no readable form.
void PrintTo(const PlantedFault& fault, std::ostream* out) {
    *out << fault.name;
}

// A replacement in one of the two data files.
std::function<void(ValidateFixture&)> Change(In file, std::string from, std::string to) {
    // Captures by copy, since the parameters are gone by the time a test calls the function.
    return [=](ValidateFixture& fixture) {
        ValidateFixture::Replace(file == In::Attributes ? fixture.attributes : fixture.products,
                                 from, to);
    };
}

// Joins two changes into one. They run in the given order on the same fixture, so the second sees
// the text the first has left.
std::function<void(ValidateFixture&)> Both(std::function<void(ValidateFixture&)> first,
                                           std::function<void(ValidateFixture&)> second) {
    return [=](ValidateFixture& fixture) {
        first(fixture);
        second(fixture);
    };
}

// Runs once for each PlantedFault in the lists below, which are grouped by the kind of problem.
class ValidateCheck : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(ValidateCheck, ReportsThePlantedFaultAtItsLine) {
    const PlantedFault& fault = GetParam();
    // A new fixture for each case, so that no fault carries over into another.
    ValidateFixture fixture;
    fault.plant(fixture);
    const auto validation = fixture.Validate();

    std::string file;
    // Stays 0 for the library and for icon files, whose problems belong to no line.
    int line = 0;
    switch (fault.file) {
        case In::Attributes:
            file = "brenk_attributes.xml";
            // Looked up after planting, because a fault that inserts lines moves those below it.
            line = ValidateFixture::LineOf(fixture.attributes, fault.marker);
            break;
        case In::Products:
            file = "Brenk_product_DB_Current.xml";
            line = ValidateFixture::LineOf(fixture.products, fault.marker);
            break;
        case In::Library:
            file = "Brenk_2014.lib";
            break;
        case In::IconFile:
            // The marker is the name itself here, for example Icons/regi.png.
            file = fault.marker;
            break;
    }
    // Separates a mistake in the case from a failure of the check: in a data file a marker that is
    // not found gives no line above 0, and the comparison below would then look for the wrong
    // place.
    ASSERT_TRUE(fault.file == In::Library || fault.file == In::IconFile || line > 0)
        << "no marker " << fault.marker;
    bool found = false;
    for (const Problem& problem : validation.problems.All()) {
        // One and the same problem has to match in all five points. The right message at a wrong
        // line, or with a wrong severity, does not count as found.
        found = found || (problem.kind == fault.kind && problem.severity == fault.severity &&
                          problem.location.file == file && problem.location.line == line &&
                          problem.message.find(fault.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << KindName(fault.kind) << " " << SeverityName(fault.severity)
                       << " at " << file << ":" << line << " saying \"" << fault.message
                       << "\"; got:\n"
                       << Describe(validation);
    // Catches what the search above cannot: the same fault reported twice, or a further problem
    // that the case does not expect.
    EXPECT_EQ(validation.problems.All().size(), fault.problems) << Describe(validation);
}

// check prints a text of the file with a line break in it as two lines, neither of which says
// alone what it is about: both stand at the file as a whole.
TEST(ValidateCheckLines, ALineBreakInATextMakesLinesAboutTheWholeFile) {
    ValidateFixture fixture;
    // Splits the colour name in two, so the one message about the undefined colour is broken in
    // the middle of the name.
    ValidateFixture::Replace(fixture.products, "<color_ID>piros", "<color_ID>pi\nros");
    const auto validation = fixture.Validate();
    // All problems are joined into one text, so a single comparison checks their number, order,
    // line and wording.
    std::string lines;
    for (const Problem& problem : validation.problems.All()) {
        lines += problem.location.file + ":" + std::to_string(problem.location.line) + " " +
                 problem.message + "\n";
    }
    EXPECT_EQ(lines,
              "Brenk_product_DB_Current.xml:0 Undefined Color pi\n"
              "Brenk_product_DB_Current.xml:0 ros referenced in variation p30-1\n");
}

// For plain ASCII characters, where bytes, characters and UTF-16 units have the same count.
std::string Repeated(std::size_t count, char c) {
    return std::string(count, c);
}

// Repeats a text of any length. The space is reserved at once, as the lists below ask for tens of
// thousands of copies.
std::string Times(std::size_t count, const std::string& text) {
    std::string all;
    all.reserve(count * text.size());
    for (std::size_t i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

// `count` UTF-16 units in twice as many UTF-8 bytes, so that a length taken in bytes shows.
std::string Units(std::size_t count) {
    return Times(count, "é");
}

// The fixture's composite (one skin, two face lines) with that many skins and one face line more.
std::function<void(ValidateFixture&)> Skins(std::size_t count) {
    // The added skins use the building material with index 1, which the fixture has, so they bring
    // in no missing reference of their own.
    const std::string skin =
        "<Skin><BuildingMaterialIndex>1</BuildingMaterialIndex><EndFacePen>1</EndFacePen>"
        "<FillThickness>0.3</FillThickness><FlagBits>SkinIsCore</FlagBits></Skin>\n";
    const std::string line = "<SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>\n";
    return Both(
        Change(In::Attributes, "<Skin>", Times(count - 1, skin) + "<Skin>"),
        Change(In::Attributes, "<SkinFaceLine>", Times(count - 1, line) + "<SkinFaceLine>"));
}

// The fixture's vector fill line (one dash and gap) with that many dash and gap pairs.
std::function<void(ValidateFixture&)> DashPairs(std::size_t count) {
    return Change(
        In::Attributes, "<LinePartLen>",
        Times(count - 1, "<LinePartLen>0.2</LinePartLen><LinePartLen>0.1</LinePartLen>\n") +
            "<LinePartLen>");
}

// Faults that are reported with the kind Check. Where an element is repeated, the marker is text
// that only the copy has, so the report must stand at the second definition: the duplicate layout
// is found by its other display name. The unpaired length comes from a fill line with 0.2, 0.1 and
// 0.3, whose third value has no partner, and is reported at the fill line and not at the value.
// The parse error comes from a lone opening bracket placed after the end of the document.
INSTANTIATE_TEST_SUITE_P(
    CheckLines, ValidateCheck,
    ::testing::Values(
        PlantedFault{"UndefinedColor", Change(In::Products, "<color_ID>piros", "<color_ID>kek"),
                     ProblemKind::Check, Severity::Error, In::Products, "<color_ID>kek",
                     "Undefined Color kek referenced in variation p30-1"},
        PlantedFault{"DuplicateLayout",
                     Change(In::Products, "<Layout id=\"futo\" displayName=\"futókötés\"/>",
                            "<Layout id=\"futo\" displayName=\"futókötés\"/>\n"
                            "  <Layout id=\"futo\" displayName=\"másik\"/>"),
                     ProblemKind::Check, Severity::Error, In::Products, "displayName=\"másik\"",
                     "Duplicate layout definition: futo"},
        PlantedFault{"MissingAttributeName",
                     Change(In::Products, "<buildingMaterial>Tégla", "<buildingMaterial>Nincs"),
                     ProblemKind::Check, Severity::Error, In::Products, "<buildingMaterial>Nincs",
                     "Attribute was not found in xml: Nincs"},
        // Product k20 is then left without variations.
        PlantedFault{"UndefinedProduct",
                     Change(In::Products, "product_ID=\"k20\"", "product_ID=\"k99\""),
                     ProblemKind::Check, Severity::Error, In::Products, "product_ID=\"k99\"",
                     "Undefined Product! type_ID: magasep family_ID: fal product_ID: k99 "
                     "variation_ID: k20-1",
                     2},
        // The fill usage's vector symbol has no fill either.
        PlantedFault{"SurfaceWithoutTwoDFill",
                     Change(In::Products, "<fill2d>Vonalas", "<fill2d>false"), ProblemKind::Check,
                     Severity::Error, In::Products, "<fill2d>false",
                     "No 2D_fill entry for Surface material Felület", 2},
        PlantedFault{"UnpairedLinePartLen",
                     Change(In::Attributes, "<LinePartLen>0.1</LinePartLen>",
                            "<LinePartLen>0.1</LinePartLen><LinePartLen>0.3</LinePartLen>"),
                     ProblemKind::Check, Severity::Error, In::Attributes, "<OffsetedFillLine>",
                     "Unpaired LinePartLen ignored in fill Vonalas"},
        PlantedFault{"ParseErrorAtItsOffset",
                     Change(In::Attributes, "</AttributeFile>", "</AttributeFile>\n <"),
                     ProblemKind::Check, Severity::Error, In::Attributes, " <\n",
                     "Xml parse error: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that can be read wrongly or not at all. Characters left over behind a usable value are
// warnings, as with 30cm, 2x or a pattern of 18 digits where 16 are read; a value that is no
// number, has a fraction, or lies outside its range is an error. 40000 is too large because a
// signed 16-bit number ends at 32767, and 70000 is above the 65535 allowed for a colour. Two empty
// values give two problems, and the case looks for the second of them.
INSTANTIATE_TEST_SUITE_P(
    Values, ValidateCheck,
    ::testing::Values(
        PlantedFault{"NotANumber", Change(In::Attributes, "<Angle>45", "<Angle>fok"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<Angle>fok",
                     "OffsetedFillLine/Angle \"fok\" is not a number (the add-on reads 0)"},
        PlantedFault{"DoesNotFitSixteenBits",
                     Change(In::Attributes, "<CutFillPen>3", "<CutFillPen>40000"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<CutFillPen>",
                     "CutFillPen \"40000\" does not fit a 16-bit whole number"},
        PlantedFault{"FractionInAWholeNumber",
                     Change(In::Attributes, "<FillColor>91", "<FillColor>91.5"), ProblemKind::Value,
                     Severity::Error, In::Attributes, "<FillColor>",
                     "is not a whole number (the add-on reads 91)"},
        PlantedFault{"TextAfterTheNumber", Change(In::Products, "<thickness>30", "<thickness>30cm"),
                     ProblemKind::Value, Severity::Warning, In::Products, "<thickness>30cm",
                     "thickness \"30cm\": the add-on reads 30 and ignores \"cm\""},
        PlantedFault{"ColourOutOfRange", Change(In::Attributes, "<Red>65535", "<Red>70000"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<Red>70000",
                     "ImageAttributes/SurfaceColor/Red 70000 is outside 0 to 65535"},
        // The wall and the slab then take nothing.
        PlantedFault{"ZeroThickness", Change(In::Products, "<thickness>30", "<thickness>0"),
                     ProblemKind::Value, Severity::Error, In::Products, "<thickness>0",
                     "thickness 0 is not above 0", 3},
        PlantedFault{"NegativeSkinThickness",
                     Change(In::Attributes, "<FillThickness>0.3", "<FillThickness>-0.3"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<FillThickness>",
                     "Skin/FillThickness -0.3 is not above 0"},
        PlantedFault{"ZeroTextureSize",
                     Change(In::Attributes, "<TextureXSize>1", "<TextureXSize>0"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<TextureXSize>",
                     "TextureXSize 0 is not above 0"},
        PlantedFault{"TextAfterTheIndex", Change(In::Attributes, "Idx=\"2\"", "Idx=\"2x\""),
                     ProblemKind::Value, Severity::Warning, In::Attributes, "<Fill Idx=\"2x\"",
                     "@/Idx \"2x\": the add-on reads 2 and ignores \"x\""},
        PlantedFault{"EmptyValuesEachCount",
                     Change(In::Attributes, "<Angle>0</Angle>\n    <XSpace>1</XSpace>",
                            "<Angle/>\n    <XSpace/>"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<XSpace/>",
                     "XSpace \"\" is not a number (the add-on reads 0)", 2},
        // The loader reads the fill once per kind; its values count once.
        PlantedFault{"FillOfTwoKindsCountsOnce",
                     Both(Change(In::Attributes, "<FillType>VectorFill</FillType>",
                                 "<FillType>VectorFill</FillType><FillType>SymbolFill</FillType>"),
                          Change(In::Attributes, "<Angle>0</Angle>", "<Angle>x</Angle>")),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<Angle>x",
                     "Angle \"x\" is not a number"},
        PlantedFault{"DashNotANumber", Change(In::Attributes, "<LinePartLen>0.2", "<LinePartLen>x"),
                     ProblemKind::Value, Severity::Error, In::Attributes, "<LinePartLen>x",
                     "OffsetedFillLine/LinePartLen \"x\" is not a number"},
        PlantedFault{
            "PatternWithExtraCharacters",
            Change(In::Attributes, "<Pattern>FF00FF00FF00FF00", "<Pattern>FF00FF00FF00FF00FF"),
            ProblemKind::Value, Severity::Warning, In::Attributes, "<Pattern>",
            "has 2 characters after its 16 hexadecimal digits"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that can be read but that the host cannot hold. 70000 in a 16-bit field leaves 70000 -
// 65536 = 4464, the number the message names. A part name of 252 units is already too long,
// because the extension .gsm adds 4 and makes it 256. For the face lines one of the two is taken
// away, so a composite with one skin has one line where two are needed.
INSTANTIATE_TEST_SUITE_P(
    Host, ValidateCheck,
    ::testing::Values(
        // The variation's composite of the old name is then missing as well.
        PlantedFault{
            "NameOverTheFieldWidth",
            Change(In::Attributes, "Name=\"Fal 30\"", "Name=\"" + Repeated(256, 'x') + "\""),
            ProblemKind::Host, Severity::Error, In::Attributes, "<CompositeWall",
            "is 256 UTF-16 units long; the host holds at most 255", 2},
        PlantedFault{
            "TextureNameOverTheFieldWidth",
            Change(In::Attributes, "<TextureName>tegla", "<TextureName>" + Repeated(300, 't')),
            ProblemKind::Host, Severity::Error, In::Attributes, "<TextureName>",
            "TextureName is 300 UTF-16 units long"},
        PlantedFault{"AttributeWithoutName", Change(In::Attributes, "Name=\"Kép\"", "Name=\"\""),
                     ProblemKind::Host, Severity::Error, In::Attributes, "<Fill Idx=\"2\"",
                     "the host refuses a fill without a name", 2},
        PlantedFault{
            "PenOverSixteenBits", Change(In::Attributes, "<EndFacePen>1", "<EndFacePen>70000"),
            ProblemKind::Host, Severity::Error, In::Attributes, "<EndFacePen>",
            "Skin/EndFacePen 70000 does not fit the host's 16-bit field (it becomes 4464)"},
        PlantedFault{"SeparatorPenOverSixteenBits", Change(In::Attributes, "<Pen>1", "<Pen>70000"),
                     ProblemKind::Host, Severity::Error, In::Attributes, "<Pen>70000",
                     "SkinFaceLine/Pen 70000 does not fit the host's 16-bit field (it becomes "
                     "4464)"},
        PlantedFault{"SkinFaceLinesNotSkinsPlusOne",
                     Change(In::Attributes,
                            "<SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>\n"
                            "    <SkinFaceLine>",
                            "<SkinFaceLine>"),
                     ProblemKind::Host, Severity::Error, In::Attributes, "<CompositeWall",
                     "the composite has 1 skin and 1 SkinFaceLine element; the host needs 2"},
        // Nor can such a part be in the library.
        PlantedFault{
            "LibraryPartNameOverTheFieldWidth",
            Change(In::Products, "<gsmObject>Kemeny_20", "<gsmObject>" + Repeated(252, 'k')),
            ProblemKind::Host, Severity::Error, In::Products, "<gsmObject>kkk",
            "gsmObject is 252 UTF-16 units long", 2},
        PlantedFault{"SkinsOverTheHostsCount", Skins(32768), ProblemKind::Host, Severity::Error,
                     In::Attributes, "<CompositeWall",
                     "the composite has 32768 skins; the host's 16-bit skin count holds at most "
                     "32767"},
        PlantedFault{"DashesOverTheHostsCount", DashPairs(16384), ProblemKind::Host,
                     Severity::Error, In::Attributes, "<OffsetedFillLine>",
                     "the fill line has 16384 dashes; the host's 16-bit part count holds at most "
                     "16383"}),
    [](const auto& info) { return std::string(info.param.name); });

// What fills a host field or count to the last unit the host still takes: validate must stay
// as quiet as the host, one unit short of the refusals above.
struct AtTheLimit {
    const char* name;
    std::function<void(ValidateFixture&)> plant;
};

void PrintTo(const AtTheLimit& value, std::ostream* out) {
    *out << value.name;
}

// Shares the change functions with ValidateCheck, so that both sides of a limit are built in the
// same way.
class AtTheHostsLimit : public ::testing::TestWithParam<AtTheLimit> {};

TEST_P(AtTheHostsLimit, ShowsNoProblem) {
    ValidateFixture fixture;
    GetParam().plant(fixture);
    const auto validation = fixture.Validate();
    // Any problem fails the test, also one of another kind, so a case has to keep all references
    // to what it renames intact.
    EXPECT_TRUE(validation.problems.All().empty()) << Describe(validation);
}

// Each case is the largest value still accepted: 255 units for a name, 32767 skins, 16383 dash
// pairs. The list above holds the next larger value for the composite's name, the library part,
// the skins and the dashes. The composite is renamed in both files, because the variation finds it
// by name and would otherwise name one that is missing.
INSTANTIATE_TEST_SUITE_P(
    Host, AtTheHostsLimit,
    ::testing::Values(
        AtTheLimit{"NameOfTheFieldWidth",
                   Both(Change(In::Attributes, "Name=\"Fal 30\"", "Name=\"" + Units(255) + "\""),
                        Change(In::Products, "<composite>Fal 30", "<composite>" + Units(255)))},
        AtTheLimit{"TextureNameOfTheFieldWidth",
                   Change(In::Attributes, "<TextureName>tegla", "<TextureName>" + Units(255))},
        AtTheLimit{"SurfaceTextureNameOfTheFieldWidth",
                   Change(In::Attributes, "<Name>tegla", "<Name>" + Units(255))},
        // The library's manifest must take the whole file name, extension included.
        AtTheLimit{"LibraryPartNameOfTheFieldWidth",
                   [](ValidateFixture& fixture) {
                       // 251 units and the 4 of .gsm make exactly 255.
                       ValidateFixture::Replace(fixture.products, "<gsmObject>Kemeny_20",
                                                "<gsmObject>" + Units(251));
                       // The library's manifest lists the part with its extension, while the
                       // gsmObject element holds the name without it. Both have to change
                       // together, or the object would not be found in the library.
                       ValidateFixture::Replace(fixture.library, "Kemeny_20.gsm",
                                                Units(251) + ".gsm");
                   }},
        AtTheLimit{"MostSkins", Skins(32767)}, AtTheLimit{"MostDashPairs", DashPairs(16383)}),
    [](const auto& info) { return std::string(info.param.name); });

// The first four cases put in an index that no element of the wanted sort has. The last two name a
// fill that does exist but is of the other sort: the vector symbol is given the image fill and the
// bitmap symbol the vector fill. A check that only looks whether the name is known would miss
// these.
INSTANTIATE_TEST_SUITE_P(
    References, ValidateCheck,
    ::testing::Values(
        PlantedFault{"CutFillNamesNoFill", Change(In::Attributes, "<CutFill>1", "<CutFill>9"),
                     ProblemKind::Reference, Severity::Error, In::Attributes, "<CutFill>",
                     "CutFill 9 names no fill"},
        PlantedFault{"CutMaterialNamesNoSurface",
                     Change(In::Attributes, "<CutMaterial>1", "<CutMaterial>4"),
                     ProblemKind::Reference, Severity::Error, In::Attributes, "<CutMaterial>",
                     "CutMaterial 4 names no surface material"},
        PlantedFault{"SkinNamesNoBuildingMaterial",
                     Change(In::Attributes, "<BuildingMaterialIndex>1", "<BuildingMaterialIndex>7"),
                     ProblemKind::Reference, Severity::Error, In::Attributes,
                     "<BuildingMaterialIndex>", "Skin/BuildingMaterialIndex 7 names no building"},
        PlantedFault{"SurfaceFillNamesNoFill",
                     Change(In::Attributes, "<FillIndex>1", "<FillIndex>5"), ProblemKind::Reference,
                     Severity::Error, In::Attributes, "<FillIndex>", "FillIndex 5 names no fill"},
        PlantedFault{"VectorSymbolNamesAnImageFill",
                     Change(In::Products, "<fill2d>Vonalas", "<fill2d>Kép"), ProblemKind::Reference,
                     Severity::Error, In::Products, "<fill2d>Kép", "fill2d names an image fill"},
        PlantedFault{"BitmapSymbolNamesAVectorFill",
                     Change(In::Products, "<bitmap2d>Kép", "<bitmap2d>Vonalas"),
                     ProblemKind::Reference, Severity::Error, In::Products, "<bitmap2d>Vonalas",
                     "bitmap2d names a vector fill"}),
    [](const auto& info) { return std::string(info.param.name); });

// Identifiers and names that occur twice, reported at the later element. The markers therefore
// hold more than the shared identifier: the second fill is told from the first by its name, and
// the second p30-1 by its product k20. A repeated variation identifier is a warning, the other
// three cases are errors.
INSTANTIATE_TEST_SUITE_P(
    Duplicates, ValidateCheck,
    ::testing::Values(
        PlantedFault{
            "IdxTwiceAmongTheFills", Change(In::Attributes, "<Fill Idx=\"2\"", "<Fill Idx=\"1\""),
            ProblemKind::Duplicate, Severity::Error, In::Attributes, "<Fill Idx=\"1\" Name=\"Kép\"",
            "Idx 1 is given twice among the fills (also at line 5)"},
        // The bitmap symbol's fill of the old name is then missing.
        PlantedFault{"NameTwiceAmongTheFills",
                     Change(In::Attributes, "Name=\"Kép\"", "Name=\"Vonalas\""),
                     ProblemKind::Duplicate, Severity::Error, In::Attributes, "<Fill Idx=\"2\"",
                     "the name is given twice among the fills", 2},
        // The variations of the renamed product then name none.
        PlantedFault{"ProductIdentifierTwice",
                     Change(In::Products, "<Product id=\"k20\"", "<Product id=\"p30\""),
                     ProblemKind::Duplicate, Severity::Error, In::Products,
                     "<Product id=\"p30\" displayName=\"Kémény",
                     "the product identifier is given twice", 2},
        PlantedFault{"VariationIdentifierTwice",
                     Change(In::Products, "variation_ID=\"k20-1\"", "variation_ID=\"p30-1\""),
                     ProblemKind::Duplicate, Severity::Warning, In::Products,
                     "variation_ID=\"p30-1\" type_ID=\"magasep\" family_ID=\"fal\" "
                     "product_ID=\"k20\"",
                     "the variation identifier is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// Types, families and products to which no variation leads. The added type and family use icons
// that the fixture already has, so no missing file is reported beside the fault. For the product
// nothing is added: the variation k20-1 is moved to p30, which exists, and k20 is left with none.
INSTANTIATE_TEST_SUITE_P(
    EmptyTree, ValidateCheck,
    ::testing::Values(
        PlantedFault{"TypeWithoutVariations",
                     Change(In::Products, "</ProductTypes>",
                            " <ProductType id=\"kemeny\" displayName=\"Kémény\" "
                            "icon=\"tipus.png\"/>\n </ProductTypes>"),
                     ProblemKind::Reference, Severity::Error, In::Products,
                     "<ProductType id=\"kemeny\"",
                     "no variation belongs to the product type; its category shows no family, "
                     "product or variation"},
        PlantedFault{"FamilyWithoutVariations",
                     Change(In::Products, "</ProductFamilies>",
                            " <Family id=\"ures\" displayName=\"Üres\" icon=\"csalad.png\"/>\n "
                            "</ProductFamilies>"),
                     ProblemKind::Reference, Severity::Error, In::Products, "<Family id=\"ures\"",
                     "no variation belongs to the family; the dialog never offers it"},
        // The product the variation named now has none.
        PlantedFault{"ProductWithoutVariations",
                     Change(In::Products, "product_ID=\"k20\"", "product_ID=\"p30\""),
                     ProblemKind::Reference, Severity::Error, In::Products, "<Product id=\"k20\"",
                     "no variation belongs to the product; the dialog never offers it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tools that a variation offers without the data they need. These are reported at the variation's
// own element, not at the changed value. In the data the word false stands for no attribute. To
// have the composite's thickness looked at, the building material is removed first; one skin of
// 0.38 m then gives 38 cm against the variation's 30 cm. Some faults are also planted in a list
// above, such as the zero thickness: each case looks for another one of the problems that the same
// change causes. The last case is of the kind File and has no line.
INSTANTIATE_TEST_SUITE_P(
    Usages, ValidateCheck,
    ::testing::Values(
        // The slab has no structure either.
        PlantedFault{
            "WallWithoutStructure",
            Both(Change(In::Products, "<buildingMaterial>Tégla", "<buildingMaterial>false"),
                 Change(In::Products, "<composite>Fal 30", "<composite>false")),
            ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"p30-1\"",
            "the wall tool needs a building material or a first composite", 2},
        PlantedFault{
            "WallThickerThanTheVariation",
            Both(Change(In::Products, "<buildingMaterial>Tégla", "<buildingMaterial>false"),
                 Change(In::Attributes, "<FillThickness>0.3", "<FillThickness>0.38")),
            ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"p30-1\"",
            "whose skins are 38 cm thick, not the variation's 30 cm"},
        // The slab takes no building material then either, and the thickness is a value fault.
        PlantedFault{"WallWithoutThickness", Change(In::Products, "<thickness>30", "<thickness>0"),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"p30-1\"",
                     "the wall tool takes the building material only with a thickness above 0", 3},
        PlantedFault{"SlabWithoutSurfaceMaterial",
                     Change(In::Products, "<surfaceMaterial>Felület", "<surfaceMaterial>false"),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"p30-1\"",
                     "the slab tool needs a surface material of the attribute file", 1},
        // The surface material gets no 2D fill either.
        PlantedFault{"FillWithoutVectorFill",
                     Change(In::Products, "<fill2d>Vonalas", "<fill2d>false"), ProblemKind::Usage,
                     Severity::Error, In::Products, "variation_ID=\"p30-1\"",
                     "the fill tool with the vector 2D symbol the dialog offers needs a fill2d", 2},
        PlantedFault{"ObjectWithoutGsmObject",
                     Change(In::Products, "<gsmObject>Kemeny_20", "<gsmObject>false"),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"k20-1\"",
                     "the object tool needs a gsmObject", 1},
        PlantedFault{"FillWithoutTwoDChoice",
                     Change(In::Products, "bitmap2DEnabled=\"true\"", "bitmap2DEnabled=\"false\""),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"p30-1\"",
                     "the fill tool takes its fill from the 2D symbol"},
        PlantedFault{"BitmapSymbolWithoutImageFill",
                     Change(In::Products, "<bitmap2d>Kép", "<bitmap2d>false"), ProblemKind::Usage,
                     Severity::Error, In::Products, "variation_ID=\"p30-1\"",
                     "bitmap2DEnabled offers the bitmap 2D symbol, but bitmap2d names no image"},
        PlantedFault{"ObjectNotInTheLibrary",
                     Change(In::Products, "<gsmObject>Kemeny_20", "<gsmObject>Kemeny_99"),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"k20-1\"",
                     "the library part \"Kemeny_99.gsm\" is not in Brenk_2014.lib"},
        PlantedFault{"MeshWithoutItsAttributes",
                     Change(In::Products, "<ElementUsages object=\"true\"/>",
                            "<ElementUsages object=\"true\" mesh=\"true\"/>"),
                     ProblemKind::Usage, Severity::Error, In::Products, "variation_ID=\"k20-1\"",
                     "the mesh tool needs a building material, a thickness above 0 and a "
                     "surface material"},
        PlantedFault{"LibraryWithoutManifest",
                     [](ValidateFixture& fixture) { fixture.library = "Brenk library\n"; },
                     ProblemKind::File, Severity::Error, In::Library, "",
                     "the library file holds no manifest of its parts; no object or skylight "
                     "usage can be built"}),
    [](const auto& info) { return std::string(info.param.name); });

// Icons and addresses. An icon that is renamed in the data causes two problems, one for the new
// name and one for the old file, which nothing names any more. The limits are tested from just
// outside: a file of exactly 16 MB is refused because it must be smaller, and a picture of 4097 ×
// 1 pixels is refused for its width although it has very few pixels. The address fails for its
// missing scheme and the space in it.
INSTANTIATE_TEST_SUITE_P(
    Files, ValidateCheck,
    ::testing::Values(
        // The file it used to name is then named by nothing.
        PlantedFault{"MissingIcon",
                     Change(In::Products, "icon=\"tipus.png\"", "icon=\"nincs.png\""),
                     ProblemKind::File, Severity::Error, In::Products, "icon=\"nincs.png\"",
                     "the icon file \"Icons/nincs.png\" is missing", 2},
        PlantedFault{"IconOutsideTheFolder",
                     Change(In::Products, "icon=\"csalad.png\"", "icon=\"../csalad.png\""),
                     ProblemKind::File, Severity::Error, In::Products, "icon=\"../csalad.png\"",
                     "the icon \"../csalad.png\" is not a path inside Icons/", 2},
        PlantedFault{"IconNotOfItsExtension",
                     [](ValidateFixture& fixture) {
                         // Puts PNG bytes under a .jpg name, so the content contradicts the
                         // extension. Two elements name this file, yet it is reported once, with
                         // the number of its uses.
                         fixture.icons["termek.jpg"] = fixture.icons["tipus.png"];
                     },
                     ProblemKind::File, Severity::Error, In::Products, "icon=\"termek.jpg\"",
                     "does not decode as the JPEG image its name says: it does not begin with the "
                     "JPEG start marker (named 2 times)"},
        PlantedFault{"IconOfSixteenMegabytes",
                     [](ValidateFixture& fixture) {
                         // 16U << 20U is 16777216 bytes, the first size that is too large. The
                         // content is no image, but the size is the only problem expected.
                         fixture.icons["valtozat.png"] = std::string(16U << 20U, '\0');
                     },
                     ProblemKind::File, Severity::Error, In::Products, "<variation_icon>",
                     "is 16 MB; icons must be under 16 MB"},
        // The dialog would show no icon for it, though the file is small and whole.
        PlantedFault{
            "IconTooLargeToShow",
            [](ValidateFixture& fixture) { fixture.icons["valtozat.png"] = GreyPng(4097, 1); },
            ProblemKind::File, Severity::Error, In::Products, "<variation_icon>",
            "the icon file \"Icons/valtozat.png\" is 4097 × 1 pixels; the dialog shows "
            "no icon over 4096 × 4096 pixels or 16 megapixels"},
        PlantedFault{"IconThatNothingNames",
                     [](ValidateFixture& fixture) {
                         // A copy of an icon that is in order, so that the one thing wrong with it
                         // is that nothing uses it.
                         fixture.icons["regi.png"] = fixture.icons["tipus.png"];
                     },
                     ProblemKind::File, Severity::Warning, In::IconFile, "Icons/regi.png",
                     "no type, family, product or variation names this icon"},
        PlantedFault{
            "WebsiteNotAnAddress",
            Change(In::Products, "https://brenk.example/tegla-30", "brenk.example/tegla 30"),
            ProblemKind::File, Severity::Error, In::Products, "<website>",
            "is not a well-formed http:// or https:// address"}),
    [](const auto& info) { return std::string(info.param.name); });

// Names that a reader could take for one another. "TEGLA  30" differs from "Tégla 30" in case, in
// the accent and by a second space, all three at once. Such names are still different, so this is
// a warning and not an error.
INSTANTIATE_TEST_SUITE_P(
    Names, ValidateCheck,
    ::testing::Values(PlantedFault{"ProductNamesDifferingInCaseAndAccents",
                                   Change(In::Products, "displayName=\"Kémény 20\"",
                                          "displayName=\"TEGLA  30\""),
                                   ProblemKind::Name, Severity::Warning, In::Products,
                                   "displayName=\"TEGLA", "the name differs from \"Tégla 30\""},
                      PlantedFault{"VariationNamesDifferingInSpacing",
                                   Change(In::Products, "<variation_tooltip>Kémény 20",
                                          "<variation_tooltip>Tégla 30,piros"),
                                   ProblemKind::Name, Severity::Warning, In::Products,
                                   "Tégla 30,piros", "only in case, accents or spacing"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the ground the other tests stand on: a problem in the unchanged fixture would be added to
// the count of each planted fault.
TEST(ValidateClean, TheFixtureAndTheBundledSampleShowNoProblem) {
    ValidateFixture fixture;
    const auto validation = fixture.Validate(true);
    EXPECT_TRUE(validation.problems.All().empty()) << Describe(validation);
    // An exact number, so that a dry run that tried nothing cannot pass as one without problems.
    EXPECT_EQ(validation.dryRun.selections, 7U);

    brenk::validate::ValidationOptions options;
    // Reads the sample from the source tree, so the test depends on BPM_SOURCE_DIR being reachable
    // when it runs.
    options.dataFolder = std::string(BPM_SOURCE_DIR) + "/data/sample";
    const auto sample = brenk::validate::ValidateCatalogue(options);
    EXPECT_TRUE(sample.problems.All().empty()) << Describe(sample);
    // Shows that the catalogue was really read, since an empty one could be free of problems too.
    // The number has to follow when variations are added to the sample or removed from it.
    EXPECT_EQ(sample.variations, 223U);
}

// An element copied twice right after itself, each copy on a line of its own and changed so
// that only the identifier is shared: the second and the third are reported, each at its own
// line and naming the one it repeats.
struct ThriceDefined {
    const char* name;
    In file;
    // Has to single out one element, as the first place where it is found is taken.
    std::string begin;          // where the element to copy begins
    // The first occurrence after the beginning ends the element. An element with children needs
    // its full closing tag here, because "/>" would already match a child such as ElementUsages.
    std::string end;            // how it ends
    // Must occur in the copied element and must not be the identifier under test, which all three
    // have to share.
    std::string from;           // what each copy replaces once ...
    std::string second, third;  // ... and by what
    std::string message;        // a part of the message
    // Is 1 when the third is compared with the first definition, 2 when with the one read just
    // before it.
    int thirdRepeats = 1;       // which one the third's "also at line" names: 1 or 2
};

void PrintTo(const ThriceDefined& value, std::ostream* out) {
    *out << value.name;
}

// Looks only at problems of the kind Duplicate, so the other effects of the copies need no count.
class ThriceDefinedTest : public ::testing::TestWithParam<ThriceDefined> {};

int LineAt(const std::string& text, std::size_t position) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<long>(position), '\n'));
}

TEST_P(ThriceDefinedTest, ReportsTheSecondAndTheThirdAtTheirOwnLines) {
    const ThriceDefined& param = GetParam();
    ValidateFixture fixture;
    // A reference, so that the insertion below changes the fixture's own text and not a copy.
    std::string& text = param.file == In::Attributes ? fixture.attributes : fixture.products;
    const std::size_t first = text.find(param.begin);
    ASSERT_NE(first, std::string::npos) << param.begin;
    // Searched from the beginning of the element, as the same ending may occur earlier in the
    // file.
    const std::size_t after = text.find(param.end, first);
    ASSERT_NE(after, std::string::npos) << param.end;
    // The length includes the ending, so the copy is a complete element.
    const std::string element = text.substr(first, after + param.end.size() - first);
    std::vector<std::string> copies;
    // Both copies start from the original element, so the third carries only its own change and
    // not that of the second.
    for (const std::string& to : {param.second, param.third}) {
        std::string copy = element;
        ValidateFixture::Replace(copy, param.from, to);
        copies.push_back(std::move(copy));
    }
    // The positions are worked out before the insertion and hold after it, since the text up to
    // here does not move. If the element ends at offset 140, a line break takes 140 and the second
    // begins at 141; with a copy of 50 characters the next break is at 191 and the third begins at
    // 192.
    const std::size_t second = after + param.end.size() + 1;
    const std::size_t third = second + copies[0].size() + 1;
    // The first line break ends the original's line and the next separates the copies, which gives
    // each element a line of its own.
    text.insert(after + param.end.size(), "\n" + copies[0] + "\n" + copies[1]);
    // Has to come after the insertion, because the lines are counted in the changed text.
    const std::vector<int> lines = {LineAt(text, first), LineAt(text, second), LineAt(text, third)};
    // If two of the elements shared a line, the reports could not be told apart by line, so the
    // case itself would be useless.
    ASSERT_LT(lines[0], lines[1]);
    ASSERT_LT(lines[1], lines[2]);

    const auto validation = fixture.Validate();
    std::vector<std::pair<int, std::string>> reported;
    for (const Problem& problem : ProblemsOf(validation, ProblemKind::Duplicate)) {
        // Leaves out duplicates of another sort, so that only those of the identifier under test
        // are counted.
        if (problem.message.find(param.message) != std::string::npos) {
            reported.emplace_back(problem.location.line, problem.message);
        }
    }
    // Stops the test here, because the entries 0 and 1 are read below. The first definition must
    // not be reported itself.
    ASSERT_EQ(reported.size(), 2U) << Describe(validation);
    // Pairs are ordered by the line first, so entry 0 belongs to the second element and entry 1 to
    // the third, whatever the order of the reports.
    std::sort(reported.begin(), reported.end());
    const std::string also = "(also at line ";
    EXPECT_EQ(reported[0].first, lines[1]) << Describe(validation);
    EXPECT_NE(reported[0].second.find(also + std::to_string(lines[0]) + ")"), std::string::npos)
        << reported[0].second;
    EXPECT_EQ(reported[1].first, lines[2]) << Describe(validation);
    // The field counts from 1 and the list from 0: a value of 1 takes the line of the original, 2
    // that of the second element.
    EXPECT_NE(reported[1].second.find(also + std::to_string(lines[param.thirdRepeats - 1]) + ")"),
              std::string::npos)
        << reported[1].second;
}

// One case for each sort of identifier. The last two use the same building material from both
// sides: where the names differ, the shared Idx is the fault, and where the Idx differs, the
// shared name is. The variation's copies change their thickness from 20 to 21 and 22 just to be
// different from one another.
INSTANTIATE_TEST_SUITE_P(
    Duplicates, ThriceDefinedTest,
    ::testing::Values(
        ThriceDefined{"ProductType", In::Products, "<ProductType id=\"magasep\"", "/>",
                      "Magasépítés", "Második", "Harmadik",
                      "the product type identifier is given twice"},
        ThriceDefined{"ProductFamily", In::Products, "<Family id=\"fal\"", "/>", "Falazóblokkok",
                      "Második", "Harmadik", "the product family identifier is given twice"},
        ThriceDefined{"Product", In::Products, "<Product id=\"k20\"", "/>", "Kémény 20", "Második",
                      "Harmadik", "the product identifier is given twice"},
        ThriceDefined{"Variation", In::Products, "<ProductVariation variation_ID=\"k20-1\"",
                      "</ProductVariation>", "<thickness>20", "<thickness>21", "<thickness>22",
                      "the variation identifier is given twice"},
        // References find the one read last, so the third repeats the second.
        ThriceDefined{"Idx", In::Attributes, "<BuildingMaterial Idx=\"1\"", "</BuildingMaterial>",
                      "Name=\"Tégla\"", "Name=\"Második\"", "Name=\"Harmadik\"",
                      "Idx 1 is given twice among the building materials", 2},
        ThriceDefined{"Name", In::Attributes, "<BuildingMaterial Idx=\"1\"", "</BuildingMaterial>",
                      "Idx=\"1\"", "Idx=\"2\"", "Idx=\"3\"",
                      "the name is given twice among the building materials"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bpm::testing
