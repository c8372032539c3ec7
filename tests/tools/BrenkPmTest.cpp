/*
 * Runs the brenk-pm program and judges it from outside, by its exit status, its two output streams
 * and the files it leaves. Catalogue texts are put together from constants and small builders,
 * written to a temporary folder and passed with --data; the other runs read the sample in the
 * source tree. The create tests turn a selection into arguments, parse the printed JSON and
 * compare the tool defaults and attributes of the project in it. Status 0 stands for success, 1
 * for problem lines found by check, and 2 for a run that was refused or failed, with its reason on
 * standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

// Has to be an absolute path: one test below hands it to a program whose working folder is a
// temporary one.
const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";

// Hands back the exit status and both streams and checks nothing itself, so each caller must look
// at the status before it trusts the output.
ProgramResult BrenkPm(const std::vector<std::string>& arguments) {
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

// One attribute of each kind, linked by Idx: the composite's skin names building material 7, which
// names fill 3 and surface 1, and the surface names fill 3 too. No Idx equals the attribute's
// position, which is 0 in each list, so the dump test can tell a position from a copied index.
// Tests cut or alter this text at the first <Green> and at the pattern's sixteen digits, so both
// marks must stay.
const char* const kAttributes = R"(<?xml version="1.0" encoding="UTF-8"?>
<AttributeFile><RegisteredAttributes>
 <Attributes Type="Fill Types">
  <Fill Idx="3" Name="Csík"><FillType>VectorFill</FillType><Pattern>ff00ff00ff00ff00</Pattern>
   <Angle>0</Angle><XSpace>1</XSpace><YSpace>2</YSpace><Flags>DrawingFill|SectionFill</Flags>
   <C1><X>0</X><Y>0</Y></C1><C2><X>1</X><Y>1</Y></C2>
   <VectorFillData><OffsetedFillLine><Frequency>1</Frequency><Angle>45</Angle>
    <OffsetLine>0</OffsetLine><Offset><X>0</X><Y>0.5</Y></Offset>
    <LinePartLen>1</LinePartLen><LinePartLen>2</LinePartLen></OffsetedFillLine></VectorFillData>
  </Fill>
 </Attributes>
 <Attributes Type="Surfaces">
  <Material Idx="1" Name="Tégla piros"><ImageAttributes><Type>1</Type>
   <AmbientReflection>1</AmbientReflection><DiffuseReflection>2</DiffuseReflection>
   <SpecularReflection>3</SpecularReflection><Transparency>0</Transparency><Shine>4</Shine>
   <TransparencyAttenuation>0</TransparencyAttenuation><EmissionAttenuation>0</EmissionAttenuation>
   <SurfaceColor><Red>65535</Red><Green>0</Green><Blue>0</Blue></SurfaceColor>
   <SpecularColor><Red>0</Red><Green>0</Green><Blue>0</Blue></SpecularColor>
   <EmissionColor><Red>0</Red><Green>0</Green><Blue>0</Blue></EmissionColor></ImageAttributes>
   <FillIndex>3</FillIndex><FillColor>5</FillColor><TextStatus>0</TextStatus><XSize>1</XSize>
   <YSize>1</YSize><RotationAngle>0</RotationAngle></Material>
 </Attributes>
 <Attributes Type="Building Materials">
  <BuildingMaterial Idx="7" Name="Tégla"><ID>B-1</ID><ConnPriority>10</ConnPriority>
   <CutFill>3</CutFill><CutFillPen>1</CutFillPen><CutFillBackgroundPen>2</CutFillBackgroundPen>
   <CutMaterial>1</CutMaterial><ThermalConductivity>0.5</ThermalConductivity>
   <Density>1800</Density><HeatCapacity>900</HeatCapacity></BuildingMaterial>
 </Attributes>
 <Attributes Type="Composite Structures">
  <CompositeWall Idx="2" Name="Fal 30"><Flags>CompositeWall</Flags><TotalThickness>0.3</TotalThickness>
   <Skin><BuildingMaterialIndex>7</BuildingMaterialIndex><EndFacePen>1</EndFacePen>
    <FillThickness>0.3</FillThickness><FlagBits>SkinIsCore</FlagBits></Skin>
   <SkinFaceLine><LineType>1</LineType><Pen>2</Pen></SkinFaceLine>
   <SkinFaceLine><LineType>1</LineType><Pen>3</Pen></SkinFaceLine></CompositeWall>
 </Attributes>
</RegisteredAttributes></AttributeFile>
)";

// A product file of one product, p30, holding the variations given.
std::string ProductFile(const std::string& variations) {
    // The variations go in as finished XML, without escaping. To find their counterparts they must
    // use the ids given here: piros, futo, magasep, fal and p30. The text holds a single
    // </Variations>, at which the truncation test cuts it.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
 <Colors><Color id="piros" displayName="Piros"/></Colors>
 <Layouts><Layout id="futo" displayName="Futókötés"/></Layouts>
 <ProductTypes><ProductType id="magasep" displayName="Magasépítés" icon="t.png"/></ProductTypes>
 <ProductFamilies><Family id="fal" displayName="Falazóblokk"/></ProductFamilies>
 <Products><Product id="p30" displayName="Tégla 30"><website>https://brenk.example/p30</website></Product></Products>
 <Variations>)" +
           variations + R"(
 </Variations>
</Root>
)";
}

// Builds a complete product file around the resources of one variation, v1, so that a test states
// just the resources it is about. Wall and object are the usages switched on, and the dump test
// expects these two back in this order.
std::string Products(const std::string& variationResources) {
    return ProductFile(R"(
  <ProductVariation variation_ID="v1" type_ID="magasep" family_ID="fal" product_ID="p30">
   <thickness>30</thickness><variation_tooltip>Tégla 30 piros</variation_tooltip>
   <color_ID>piros</color_ID><layout_ID>futo</layout_ID>
   <ElementUsages wall="true" object="true"/>
   <AttributeResources>)" +
                       variationResources + R"(</AttributeResources>
  </ProductVariation>)");
}

// The fill, composite, building material and surface names equal the Name values in kAttributes
// letter for letter, accents included; one differing letter would bring a problem line and turn
// status 0 into 1. The gsmObject has no counterpart there, and bitmap2d says false instead of
// naming a fill.
const std::string kCleanResources =
    "<gsmObject>Tegla_30</gsmObject><fill2d>Csík</fill2d><bitmap2d>false</bitmap2d>"
    "<composite>Fal 30</composite><buildingMaterial>Tégla</buildingMaterial>"
    "<surfaceMaterial>Tégla piros</surfaceMaterial>";

// A catalogue folder with both files, each replaceable.
struct Catalogue {
    TempFolder folder;
    explicit Catalogue(const std::string& attributes = kAttributes,
                       const std::string& products = Products(kCleanResources)) {
        // The program looks for exactly these two names inside the --data folder.
        folder.Write("brenk_attributes.xml", attributes);
        folder.Write("Brenk_product_DB_Current.xml", products);
    }
    // Gives the path as text, which keeps nothing alive: hold the Catalogue in a variable until
    // the last run that reads its folder.
    std::string Dir() const { return folder.Path().string(); }
};

// Without --data the bundled sample is loaded, so both calls must print the same. Its four line
// breaks come from the merges and stay when there is nothing to report; a silent run would fail
// here.
TEST(BrenkPmCheck, TheBundledSampleIsCleanAndPrintsOneLineBreakPerMerge) {
    const auto result = BrenkPm({"check"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "\n\n\n\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(BrenkPm({"check", "--data", kSample}).out, "\n\n\n\n");
}

TEST(BrenkPmCheck, ProblemLinesGiveExitStatusOneAndArePrintedByteForByte) {
    // The fill Nincs ilyen does not occur in kAttributes, and two problem lines come of it: the
    // unknown name, and the surface material that has no 2D fill. Of the six line breaks expected
    // below, two end these lines and four belong to the merges, which shows at what point each
    // line was collected.
    const Catalogue catalogue(kAttributes,
                              Products("<fill2d>Nincs ilyen</fill2d>"
                                       "<surfaceMaterial>Tégla piros</surfaceMaterial>"));
    const auto result = BrenkPm({"check", "--data", catalogue.Dir()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "\nAttribute was not found in xml: Nincs ilyen\n\n\n\n"
              "No 2D_fill entry for Surface material Tégla piros\n");
}

// A pair of catalogue files, at least one of them faulty, and the error the load must end in. When
// expectedError is empty, the test leaves the wording open and asks just for some text that ends
// its line.
struct FailingCase {
    const char* name;
    std::string attributes;
    std::string products;
    std::string expectedError;  // after the folder path has been put in for "DIR"
    // The file being read when the reading itself threw, named after the text; null for a load
    // that failed before reading.
    const char* readFile = nullptr;
};

void PrintTo(const FailingCase& c, std::ostream* out) {
    *out << c.name;
}

// Puts the catalogue's folder into an expected text, because the rows are written before the
// temporary folder exists. With the folder /tmp/a, "Root not found in DIR/x.xml" becomes "Root not
// found in /tmp/a/x.xml". The text is taken by value, so the row itself stays unchanged.
std::string InFolder(std::string text, const std::string& folder) {
    for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at)) {
        text.replace(at, 3, folder);
    }
    return text;
}

class BrenkPmFailure : public ::testing::TestWithParam<FailingCase> {};

// The three commands load the same catalogue, so a failed load has to look the same from each of
// them: status 2, nothing on standard output, and the same text on standard error.
TEST_P(BrenkPmFailure, EndsWithStatusTwoTheExceptionTextOnStandardErrorAndNothingElse) {
    const FailingCase& failing = GetParam();
    const Catalogue catalogue(failing.attributes, failing.products);
    std::string expected = InFolder(failing.expectedError, catalogue.Dir());
    // A loader that threw adds a second line with the file it was reading. For BadPattern the
    // expected text is therefore the pattern message, a line break and the sentence that names
    // brenk_attributes.xml. NotXml and NoRoot stop at the absent root element and get the first
    // line alone.
    if (failing.readFile != nullptr) {
        expected += "\nWhile reading " + InFolder(failing.readFile, catalogue.Dir()) +
                    ", the loaders had collected no lines.";
    }
    for (const char* command : {"check", "dump", "validate"}) {
        const auto result = BrenkPm({command, "--data", catalogue.Dir()});
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_EQ(result.out, "") << command;
        // Where no wording is given, the checks are that something was written and that it ends
        // with a line break.
        if (failing.expectedError.empty()) {
            EXPECT_NE(result.err, "") << command;
            EXPECT_EQ(result.err.back(), '\n') << command;
        } else {
            EXPECT_EQ(result.err, expected + "\n") << command;
        }
    }
}

// Shortens the pattern of the one fill from sixteen hexadecimal digits to six and leaves the rest
// of the file as it was, so the length is the one thing the loader can object to. The count 16 is
// the length of the text searched for.
std::string WithBadPattern() {
    std::string attributes = kAttributes;
    attributes.replace(attributes.find("ff00ff00ff00ff00"), 16, "ff00ff");
    return attributes;
}

// MissingRequired has a product type with an id but no displayName. InvalidUtf8 has the byte C3,
// which opens a two-byte sequence that the quotation mark after it cannot continue. The expected
// texts are compared whole, so the double blank in "No  result" has to stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrenkPmFailure,
    ::testing::Values(
        FailingCase{"NotXml", "hello", Products(kCleanResources),
                    "Xml object AttributeFile/RegisteredAttributes not found in "
                    "DIR/brenk_attributes.xml"},
        FailingCase{"NoRoot", kAttributes, "<Katalogus/>",
                    "Xml object Root not found in DIR/Brenk_product_DB_Current.xml"},
        FailingCase{"MissingRequired", kAttributes,
                    "<Root><ProductTypes><ProductType id=\"x\"/></ProductTypes></Root>",
                    "Xml ImportError: No  result for query: @displayName(looking for "
                    "std::wstring)",
                    "DIR/Brenk_product_DB_Current.xml"},
        FailingCase{"BadPattern", WithBadPattern(), Products(kCleanResources),
                    "Invalid Pattern in fill Idx=3 Name=Csík: 16 hexadecimal digits expected",
                    "DIR/brenk_attributes.xml"},
        FailingCase{"InvalidUtf8", kAttributes,
                    "<Root><Colors><Color id=\"a\xC3\" displayName=\"x\"/></Colors></Root>", ""}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

// The cut file gives two messages. The parse error is collected as an ordinary line, the loader
// goes on with what was parsed, and then the absent Green value ends the load. The fatal text must
// come first and the collected line after it.
TEST(BrenkPmCheck, AFatalTextIsFollowedByTheFileAndTheLinesCollectedSoFar) {
    std::string attributes = kAttributes;
    attributes.resize(attributes.find("<Green>"));  // inside the first surface colour
    const Catalogue catalogue(attributes, Products(kCleanResources));
    const std::string file = catalogue.Dir() + "/brenk_attributes.xml";
    const auto result = BrenkPm({"check", "--data", catalogue.Dir()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    const std::string text = "Xml ImportError: No  result for query: Green(looking for double)\n";
    const std::string trace =
        "While reading " + file + ", the loaders had collected these lines:\nXml parse error: ";
    // The parser's own wording is left out of the comparison: this line checks the output up to
    // "Xml parse error: ", and the next one checks how it ends.
    EXPECT_EQ(result.err.substr(0, text.size() + trace.size()), text + trace) << result.err;
    // The 5 counts the characters around the path: four for " in " before it and one for the line
    // break after it.
    EXPECT_EQ(result.err.substr(result.err.size() - file.size() - 5), " in " + file + "\n");
}

// Something of the right name does exist here, so a mere test for existence would pass. The error
// must speak of the kind of file and not say that it was not found.
TEST(BrenkPmCheck, AFolderInTheDataFilesPlaceIsNamedAsNoRegularFile) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "brenk_attributes.xml");
    const auto result = BrenkPm({"check", "--data", folder.Path().string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "not a regular file: " + (folder / "brenk_attributes.xml").string() + "\n");
}

// Both files are absent, but the error names the attribute file alone: it is looked for first and
// the load ends there.
TEST(BrenkPmCheck, AMissingFileNamesTheFullPathAsTheAddOnBuildsIt) {
    const TempFolder empty;
    const auto result = BrenkPm({"check", "--data", empty.Path().string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "File not found: " + empty.Path().string() + "/brenk_attributes.xml\n");
}

// The cut falls right before </Variations>, so the one variation is still whole and its names all
// resolve. The parse error is then the sole sign that the file is incomplete, and it must reach
// the output as a problem line with status 1. The load itself does not fail, hence not status 2.
TEST(BrenkPmCheck, ATruncatedCatalogueDoesNotPassAsClean) {
    std::string products = Products(kCleanResources);
    products.resize(products.find("</Variations>"));
    const Catalogue catalogue(kAttributes, products);
    const auto result = BrenkPm({"check", "--data", catalogue.Dir()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("Xml parse error: "), std::string::npos);
    EXPECT_NE(result.out.find(" at offset "), std::string::npos);
    EXPECT_NE(result.out.find(" in " + catalogue.Dir() + "/Brenk_product_DB_Current.xml\n"),
              std::string::npos);
}

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. If a failed run
// printed no JSON, parse throws and the calling test ends there.
nlohmann::json Dump(const std::string& dir) {
    const auto result = BrenkPm({"dump", "--data", dir});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(result.out);
}

// Follows one attribute of each kind and the single variation from the XML to the dump. The
// numbers expected show the conversions on the way, so a change in the dump's format has to be
// made here as well.
TEST(BrenkPmDump, ShowsTheModelWithReferencesAsPositions) {
    const Catalogue catalogue;
    const nlohmann::json dump = Dump(catalogue.Dir());

    const auto& fill = dump["attributes"]["fills"][0];
    EXPECT_EQ(fill["kind"], "VectorFill");
    EXPECT_EQ(fill["name"], "Csík");
    // The file has the digits in small letters; the dump writes them in capitals.
    EXPECT_EQ(fill["pattern"], "FF00FF00FF00FF00");
    // The two names joined by | in the file come back as one number with two bits set.
    EXPECT_EQ(fill["flags"], 6);
    EXPECT_EQ(fill["c2"], nlohmann::json::array({1.0, 1.0}));
    EXPECT_EQ(fill["lines"][0]["offset"], nlohmann::json::array({0.0, 0.5}));
    // The LinePartLen values are dealt out in turn: the first, 1, is a dash, and the second, 2, is
    // the gap after it.
    EXPECT_EQ(fill["lines"][0]["dashes"], nlohmann::json::array({1.0}));
    EXPECT_EQ(fill["lines"][0]["gaps"], nlohmann::json::array({2.0}));

    const auto& surface = dump["attributes"]["surfaceMaterials"][0];
    // The file says FillIndex 3, the Idx of the fill; the dump says 0, its place in the fills
    // list. The cutFill, cutMaterial and buildingMaterial values below are turned into positions
    // in the same way.
    EXPECT_EQ(surface["fill"], 0);
    // The file has 65535 for red, so 1.0 shows that colour parts are scaled to the range from 0 to
    // 1.
    EXPECT_EQ(surface["surfaceColor"]["red"], 1.0);
    const auto& building = dump["attributes"]["buildingMaterials"][0];
    EXPECT_EQ(building["cutFill"], 0);
    EXPECT_EQ(building["cutMaterial"], 0);
    const auto& composite = dump["attributes"]["composites"][0];
    EXPECT_EQ(composite["skins"][0]["buildingMaterial"], 0);
    EXPECT_EQ(composite["skins"][0]["flags"], 2);
    EXPECT_EQ(composite["lineComponents"].size(), 2u);

    EXPECT_EQ(dump["colors"][0]["name"], "Piros");
    // In the file the type, the family and the product stand side by side without naming each
    // other. The ids in the variation are what ties them into a tree, and here the links are read
    // from both ends, as children and as parent.
    EXPECT_EQ(dump["types"][0]["children"], nlohmann::json::array({0}));
    EXPECT_EQ(dump["families"][0]["parent"], 0);
    EXPECT_EQ(dump["products"][0]["website"], "https://brenk.example/p30");
    const auto& variation = dump["variations"][0];
    EXPECT_EQ(variation["parent"], 0);
    EXPECT_EQ(variation["name"], "Tégla 30 piros");
    EXPECT_EQ(variation["usages"], nlohmann::json::array({"wall", "object"}));
    EXPECT_EQ(variation["color"], (nlohmann::json{{"id", "piros"}, {"name", "Piros"}}));
    EXPECT_EQ(variation["attributeIds"]["imageFill2D"], "");
    EXPECT_EQ(variation["attributeIds"]["composites"], nlohmann::json::array({"Fal 30"}));
    EXPECT_EQ(dump["errors"], "\n\n\n\n");
}

// Uses the real sample to check what the small catalogue cannot: links among many entries. The
// errors text in the dump must equal what check prints for the same data.
TEST(BrenkPmDump, TheSampleDumpIsConsistentWithItsCheck) {
    const nlohmann::json dump = Dump(kSample);
    EXPECT_EQ(dump["errors"], BrenkPm({"check"}).out);
    // A lower bound, so variations may be added to the sample, while the loss of a large part of
    // it would be noticed.
    EXPECT_GE(dump["variations"].size(), 150u);

    // Every reference is a position in the list it names, and parents list their children.
    const auto& families = dump["families"];
    const auto& products = dump["products"];
    for (std::size_t i = 0; i < products.size(); ++i) {
        const auto& parent = products[i]["parent"];
        // Has to come before the next line, which cannot turn a null into a position.
        ASSERT_FALSE(parent.is_null()) << i;
        const auto& siblings = families.at(parent.get<std::size_t>())["children"];
        // Looks for the product's own position among the children of its parent family, so a link
        // that exists in one direction alone is caught.
        EXPECT_NE(std::find(siblings.begin(), siblings.end(), i), siblings.end()) << i;
    }
    std::set<std::string> usages;
    for (const auto& variation : dump["variations"]) {
        ASSERT_LT(variation["parent"].get<std::size_t>(), products.size());
        for (const auto& usage : variation["usages"]) {
            usages.insert(usage.get<std::string>());
        }
    }
    // Counts the different usages over all variations. The create cases below go through the same
    // number: wall, slab, roof, fill, mesh, object and skylight.
    EXPECT_EQ(usages.size(), 7u);
}

// One create run: usage, selection and symbol become arguments, and toolbox is the tool expected
// in the project afterwards. The selection needs all four ids in the order given, because
// CreateArguments takes them by position and does not check the length.
struct CreateCase {
    const char* usage;
    std::vector<std::string> selection;  // type, family, product, variation
    const char* symbol;
    const char* toolbox;
};

void PrintTo(const CreateCase& c, std::ostream* out) {
    *out << c.usage;
}

// Leaves out --data, so the bundled sample is used unless a caller appends the option. The symbol
// is passed in each case and must not be null, since a std::string is made from it; the runs
// without --symbol build their own list.
std::vector<std::string> CreateArguments(const CreateCase& createCase) {
    const auto& s = createCase.selection;
    return {
        "create",      "--type", s[0],      "--family",       s[1],       "--product",      s[2],
        "--variation", s[3],     "--usage", createCase.usage, "--symbol", createCase.symbol};
}

class BrenkPmCreate : public ::testing::TestWithParam<CreateCase> {};

TEST_P(BrenkPmCreate, SetsTheToolsDefaultsFromTheSampleAndSwitchesTheToolbox) {
    const CreateCase& createCase = GetParam();
    const auto result = BrenkPm(CreateArguments(createCase));
    ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
    const nlohmann::json output = nlohmann::json::parse(result.out);
    // One line break more than the four that check prints for the same sample.
    EXPECT_EQ(output["report"], "\n\n\n\n\n");
    const auto& project = output["project"];
    EXPECT_EQ(project["toolbox"], createCase.toolbox);
    EXPECT_FALSE(project["requests"].empty());
    const auto& defaults = project["defaults"][createCase.toolbox];
    // Tools whose defaults name a library part are judged by its index and by the value a, which
    // must both be above zero. The remaining tools are judged by the attributes that the run
    // brought into the project.
    if (defaults.contains("libraryPartIndex")) {
        EXPECT_GT(defaults["libraryPartIndex"], 0);
        EXPECT_GT(defaults["a"], 0.0);
    } else {
        // Read it as: at least one of the three lists has an entry. It fails only when all three
        // are empty.
        EXPECT_FALSE(project["attributes"]["surfaceMaterials"].empty() &&
                     project["attributes"]["buildingMaterials"].empty() &&
                     project["attributes"]["fills"].empty());
    }
}

// One variation of the sample for each usage. A new row needs a symbol that its variation offers,
// since any other is refused with status 2, and a usage not yet in the list, since the usage names
// the test.
INSTANTIATE_TEST_SUITE_P(
    SampleVariations, BrenkPmCreate,
    ::testing::Values(
        CreateCase{"wall", {"magasep", "MB-FB", "MB-FB-30", "MB-FB-30-001"}, "vector", "wall"},
        CreateCase{"slab", {"magasep", "MB-FR", "MB-FR-KB", "MB-FR-KB-001"}, "none", "slab"},
        CreateCase{"roof", {"magasep", "MB-FR", "MB-FR-PN", "MB-FR-PN-001"}, "bitmap", "roof"},
        CreateCase{"fill", {"magasep", "MB-HT", "MB-HT-KT", "MB-HT-KT-001"}, "bitmap", "fill"},
        CreateCase{"mesh", {"terburk", "TB-TK", "TB-TK-6", "TB-TK-6-001"}, "vector", "mesh"},
        CreateCase{"object", {"kemeny", "KE-EJ", "KE-EJ-16", "KE-EJ-16-001"}, "none", "object"},
        CreateCase{"skylight",
                   {"tetorendszer", "TE-KI", "TE-KI-TA55", "TE-KI-TA55-001"},
                   "none",
                   "skylight"}),
    [](const ::testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.usage); });

// Adds to a create run the entry of the variation's attributeIds whose fill the tool must end up
// with.
struct SymbolFieldCase {
    const char* name;
    CreateCase create;
    const char* fillOf;  // "fill2D", "imageFill2D", or null for no 2D fill index written
};

void PrintTo(const SymbolFieldCase& c, std::ostream* out) {
    *out << c.name;
}

class BrenkPmSymbol : public ::testing::TestWithParam<SymbolFieldCase> {};

// The project index of the fill that the variation names under `attribute` of its attributeIds.
int FillIndexOf(const nlohmann::json& project, const std::string& variation,
                const std::string& attribute) {
    // Runs the dump once, on the first call, and keeps it for the later cases; the sample stays
    // the same between them.
    static const nlohmann::json dump = nlohmann::json::parse(BrenkPm({"dump"}).out);
    std::string name;
    // The search has two steps because neither output holds the whole answer. The dump of the
    // sample leads from the variation to the name of its fill, and the created project leads from
    // that name to the index the fill was given there.
    for (const auto& entry : dump["variations"]) {
        if (entry["id"] == variation) {
            name = entry["attributeIds"][attribute].get<std::string>();
        }
    }
    for (const auto& fill : project["attributes"]["fills"]) {
        // The test for an empty name keeps a fill without a name from matching when the variation
        // was not found or names no fill.
        if (fill["name"] == name && !name.empty()) {
            return fill["index"].get<int>();
        }
    }
    // Records the failure without leaving the function, as FAIL cannot be used where a value is
    // returned.
    ADD_FAILURE() << "no fill " << attribute << " of " << variation << " in the project";
    return -1;
}

TEST_P(BrenkPmSymbol, TheSymbolChoiceSetsTheToolsFillFields) {
    const SymbolFieldCase& c = GetParam();
    const auto result = BrenkPm(CreateArguments(c.create));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto project = nlohmann::json::parse(result.out)["project"];
    const std::string& variation = c.create.selection[3];
    // Without a fill the index expected is 0. This holds for RoofBitmap too, although a symbol is
    // chosen there.
    const int fillIndex = c.fillOf != nullptr ? FillIndexOf(project, variation, c.fillOf) : 0;
    const auto& defaults = project["defaults"][c.create.toolbox];
    EXPECT_EQ(defaults["fillIndex"], fillIndex);
    EXPECT_EQ(defaults["fillPrefix"], 0);
    // The roof tool is written whatever the symbol is: furtherField is 1 and the toolbox is roof
    // in all three cases. The symbol shows in the fill index and in the two switches, which are
    // both on or both off.
    if (std::string(c.create.usage) == "roof") {
        EXPECT_EQ(defaults["fillSwitchFirst"], c.fillOf != nullptr ? 1 : 0);
        EXPECT_EQ(defaults["fillSwitchSecond"], c.fillOf != nullptr ? 1 : 0);
        EXPECT_EQ(defaults["furtherField"], 1);
        EXPECT_EQ(project["toolbox"], "roof");
    } else {
        // The fill tool without a symbol is left alone altogether.
        const bool written = c.fillOf != nullptr;
        // For the fill tool furtherField tells whether the defaults were written at all: 1 after
        // vector or bitmap, 0 after none. The two fields below stay 0 either way.
        EXPECT_EQ(defaults["furtherField"], written ? 1 : 0);
        EXPECT_EQ(defaults["firstOwnField"], 0);
        EXPECT_EQ(defaults["furtherShortField"], 0);
        // A default-made JSON value is null, which is what the toolbox holds when no tool was
        // switched to.
        EXPECT_EQ(project["toolbox"], written ? nlohmann::json("fill") : nlohmann::json());
    }
}

// Both this variation and the next offer a vector and a bitmap symbol, as the cases below need.
const std::vector<std::string> kRoofVariation = {"magasep", "MB-FR", "MB-FR-PN", "MB-FR-PN-001"};
const std::vector<std::string> kFillVariation = {"magasep", "MB-HT", "MB-HT-KT", "MB-HT-KT-001"};
// The none symbol is the second radio's empty one: variations that offer it.
const std::vector<std::string> kEmptyRoofVariation = {"tetorendszer", "TE-HF", "TE-HF-EV",
                                                      "TE-HF-EV-001"};
const std::vector<std::string> kEmptyFillVariation = {"magasep", "MB-HT", "MB-HT-HB",
                                                      "MB-HT-HB-001"};

// The same symbol works differently in the two tools. With bitmap the fill tool takes the image
// fill, while the roof tool gets no fill index and leaves its switches off. With vector both take
// the variation's fill2D.
INSTANTIATE_TEST_SUITE_P(
    RoofAndFill, BrenkPmSymbol,
    ::testing::Values(
        SymbolFieldCase{"RoofVector", {"roof", kRoofVariation, "vector", "roof"}, "fill2D"},
        SymbolFieldCase{"RoofBitmap", {"roof", kRoofVariation, "bitmap", "roof"}, nullptr},
        SymbolFieldCase{"RoofNone", {"roof", kEmptyRoofVariation, "none", "roof"}, nullptr},
        SymbolFieldCase{"FillVector", {"fill", kFillVariation, "vector", "fill"}, "fill2D"},
        SymbolFieldCase{"FillBitmap", {"fill", kFillVariation, "bitmap", "fill"}, "imageFill2D"},
        SymbolFieldCase{"FillNone", {"fill", kEmptyFillVariation, "none", "fill"}, nullptr}),
    [](const ::testing::TestParamInfo<SymbolFieldCase>& info) { return info.param.name; });

// One variation of each pair of 2D switches, each offering the fill tool, whose defaults show
// which symbol the create got: the vector fill, the image fill, or nothing at all.
std::string SymbolSwitchProducts() {
    // Each row gives the id, then bitmap2DEnabled, then empty2DEnabled, and the four rows are all
    // the combinations of the two. The first row alone spells out std::tuple; the list takes its
    // element type from it.
    std::string variations;
    for (const auto& [id, bitmap, empty] : {std::tuple{"v-neither", false, false},
                                            {"v-bitmap", true, false},
                                            {"v-both", true, true},
                                            {"v-empty", false, true}}) {
        // The resource names belong to the sample's attribute file, which the fixture copies next
        // to this one, so they must match it accents and all. Besides the id and the switches,
        // bitmap2d is what differs between the variations: it names the image fill when the bitmap
        // is switched on and says false when not.
        variations += std::string(R"(
  <ProductVariation variation_ID=")") +
                      id +
                      R"(" type_ID="magasep" family_ID="fal" product_ID="p30">
   <thickness>38</thickness><variation_tooltip>Tégla 38</variation_tooltip>
   <color_ID>piros</color_ID><layout_ID>futo</layout_ID>
   <ElementUsages fill="true" bitmap2DEnabled=")" +
                      (bitmap ? "true" : "false") + R"(" empty2DEnabled=")" +
                      (empty ? "true" : "false") + R"("/>
   <AttributeResources><gsmObject>false</gsmObject><fill2d>Brenk 2D - futósoros kötés</fill2d>
    <bitmap2d>)" + (bitmap ? "Brenk kép - tégla natúr" : "false") +
                      R"(</bitmap2d><composite>Brenk Falazóblokk 38 N+F - vakolt fal</composite>
    <buildingMaterial>Brenk Falazóblokk 38 N+F</buildingMaterial>
    <surfaceMaterial>Brenk felület - tégla natúr - futósoros kötés</surfaceMaterial>
   </AttributeResources>
  </ProductVariation>)";
    }
    return ProductFile(variations);
}

// One create run on a variation from SymbolSwitchProducts. A refusal means that status 2 is
// expected and the fill is not looked at. A null fill without a refusal means that the run
// succeeds but leaves the fill tool alone.
struct SymbolOptionCase {
    const char* name;
    const char* variation;
    const char* symbol;        // null: no --symbol
    const char* fill;          // the fill tool's fill: the vector or the image fill, null for none
    std::string refusal = {};  // what standard error says instead, when refused
};

// Builds the whole message except its line break. With v-both, none and kOffersBitmap it reads:
// The dialog cannot choose the 2D symbol none for variation v-both: it offers vector (the default)
// or bitmap.
std::string Refusal(const std::string& variation, const std::string& symbol,
                    const std::string& offers) {
    return "The dialog cannot choose the 2D symbol " + symbol + " for variation " + variation +
           ": it offers " + offers;
}

// Shared by v-bitmap and v-both: once the bitmap is offered, the switch for the empty symbol adds
// nothing to the choice.
const std::string kOffersBitmap = "vector (the default) or bitmap";

void PrintTo(const SymbolOptionCase& c, std::ostream* out) {
    *out << c.name;
}

class BrenkPmSymbolOption : public ::testing::TestWithParam<SymbolOptionCase> {
protected:
    // Writes the catalogue once for the whole suite, which is enough because no case saves
    // anything into it. The member is static because this runs before a test object exists.
    static void SetUpTestSuite() {
        catalogue = new TempFolder;
        std::filesystem::copy_file(kSample + "/brenk_attributes.xml",
                                   catalogue->Path() / "brenk_attributes.xml");
        catalogue->Write("Brenk_product_DB_Current.xml", SymbolSwitchProducts());
    }
    static void TearDownTestSuite() {
        // Ends the folder's life with the suite and not with the process; the null lets a repeated
        // run of the suite start as the first one did.
        delete catalogue;
        catalogue = nullptr;
    }
    static TempFolder* catalogue;
};

TempFolder* BrenkPmSymbolOption::catalogue = nullptr;

// Must equal the fill2d and bitmap2d names in SymbolSwitchProducts, as the test looks for the fill
// in the project by this name.
constexpr char kVector[] = "Brenk 2D - futósoros kötés";
constexpr char kImage[] = "Brenk kép - tégla natúr";

// Without --symbol the create takes what the dialog selects; a symbol the dialog could not
// choose for the variation is refused before anything is created.
TEST_P(BrenkPmSymbolOption, TakesWhatTheDialogWouldOrIsRefused) {
    const SymbolOptionCase& c = GetParam();
    std::vector<std::string> arguments = {"create",      "--data",    catalogue->Path().string(),
                                          "--type",      "magasep",   "--family",
                                          "fal",         "--product", "p30",
                                          "--variation", c.variation, "--usage",
                                          "fill"};
    // With a null symbol the option is left off altogether, which is how the default choice is
    // tested.
    if (c.symbol != nullptr) {
        arguments.insert(arguments.end(), {"--symbol", c.symbol});
    }
    const auto result = BrenkPm(arguments);
    if (!c.refusal.empty()) {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.refusal + "\n");
        return;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto output = nlohmann::json::parse(result.out);
    EXPECT_EQ(output["report"], "\n\n\n\n\n");
    const auto& project = output["project"];
    // The run succeeds but must not have chosen a fill, so the tool is not switched.
    if (c.fill == nullptr) {
        EXPECT_EQ(project["toolbox"], nullptr);
        // Two outcomes count as no fill chosen: the project has no fills, or it has some but the
        // fill tool's index is 0. The defaults are read only in the second case.
        EXPECT_TRUE(project["attributes"]["fills"].empty() ||
                    project["defaults"]["fill"]["fillIndex"] == 0);
        return;
    }
    // Stays -1 when no fill has the expected name, so the ASSERT below catches a missing fill
    // before the index is compared.
    int index = -1;
    for (const auto& fill : project["attributes"]["fills"]) {
        if (fill["name"] == c.fill) {
            index = fill["index"].get<int>();
        }
    }
    ASSERT_GT(index, 0) << c.fill << " is not in the project";
    EXPECT_EQ(project["toolbox"], "fill");
    EXPECT_EQ(project["defaults"]["fill"]["fillIndex"], index);
}

// Four variations with four options each make sixteen cases. v-neither offers none and takes it by
// default; v-bitmap and v-both offer vector and bitmap; v-empty offers vector and none. Wherever
// vector is offered, it is also the default.
INSTANTIATE_TEST_SUITE_P(
    EverySwitchPairAndOption, BrenkPmSymbolOption,
    ::testing::Values(
        SymbolOptionCase{"NeitherDefault", "v-neither", nullptr, nullptr},
        SymbolOptionCase{"NeitherNone", "v-neither", "none", nullptr},
        SymbolOptionCase{"NeitherVector", "v-neither", "vector", nullptr,
                         Refusal("v-neither", "vector", "none (it shows no 2D symbol choice)")},
        SymbolOptionCase{"NeitherBitmap", "v-neither", "bitmap", nullptr,
                         Refusal("v-neither", "bitmap", "none (it shows no 2D symbol choice)")},
        SymbolOptionCase{"BitmapDefault", "v-bitmap", nullptr, kVector},
        SymbolOptionCase{"BitmapVector", "v-bitmap", "vector", kVector},
        SymbolOptionCase{"BitmapBitmap", "v-bitmap", "bitmap", kImage},
        SymbolOptionCase{"BitmapNone", "v-bitmap", "none", nullptr,
                         Refusal("v-bitmap", "none", kOffersBitmap)},
        SymbolOptionCase{"BothDefault", "v-both", nullptr, kVector},
        SymbolOptionCase{"BothVector", "v-both", "vector", kVector},
        SymbolOptionCase{"BothBitmap", "v-both", "bitmap", kImage},
        SymbolOptionCase{"BothNone", "v-both", "none", nullptr,
                         Refusal("v-both", "none", kOffersBitmap)},
        SymbolOptionCase{"EmptyDefault", "v-empty", nullptr, kVector},
        SymbolOptionCase{"EmptyVector", "v-empty", "vector", kVector},
        SymbolOptionCase{"EmptyNone", "v-empty", "none", nullptr},
        SymbolOptionCase{
            "EmptyBitmap", "v-empty", "bitmap", nullptr,
            Refusal("v-empty", "bitmap", "vector (the default) or none (the empty symbol)")}),
    [](const ::testing::TestParamInfo<SymbolOptionCase>& info) { return info.param.name; });

TEST(BrenkPmCreate, ASecondRunOnTheSavedProjectOverwritesInsteadOfDuplicating) {
    const TempFolder folder;
    const std::string saved = (folder.Path() / "project.json").string();
    const CreateCase wall{
        "wall", {"magasep", "MB-FB", "MB-FB-30", "MB-FB-30-001"}, "vector", "wall"};
    auto arguments = CreateArguments(wall);
    arguments.insert(arguments.end(), {"--save", saved});
    const auto first = BrenkPm(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;

    // The list still holds --save from the first run, so the second run reads the file and then
    // writes to the same path.
    arguments.insert(arguments.end(), {"--project", saved});
    const auto second = BrenkPm(arguments);
    ASSERT_EQ(second.exitCode, 0) << second.err;

    const auto before = nlohmann::json::parse(first.out)["project"]["attributes"];
    const auto after = nlohmann::json::parse(second.out)["project"]["attributes"];
    for (const char* kind : {"fills", "surfaceMaterials", "buildingMaterials", "composites"}) {
        // The sizes must agree before the loop, which walks both lists by the length of the first.
        ASSERT_EQ(after[kind].size(), before[kind].size()) << kind;
        for (std::size_t i = 0; i < before[kind].size(); ++i) {
            // The same index, guid and name at the same place show that the attribute already in
            // the project was written over. A new attribute would bring a guid of its own or
            // lengthen the list.
            EXPECT_EQ(after[kind][i]["index"], before[kind][i]["index"]) << kind;
            EXPECT_EQ(after[kind][i]["guid"], before[kind][i]["guid"]) << kind;
            EXPECT_EQ(after[kind][i]["name"], before[kind][i]["name"]) << kind;
        }
    }
}

TEST(BrenkPmCreate, ASaveThatFailsPartwayKeepsTheOldProjectAndExitsWithTwo) {
    const TempFolder folder;
    const std::string saved = (folder.Path() / "project.json").string();
    auto arguments = CreateArguments(
        {"wall", {"magasep", "MB-FB", "MB-FB-30", "MB-FB-30-001"}, "vector", "wall"});
    arguments.insert(arguments.end(), {"--save", saved});
    // This run has no limit and leaves a complete project, the old state that the failed save must
    // keep.
    ASSERT_EQ(BrenkPm(arguments).exitCode, 0);
    std::ifstream file(saved, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(file), {}};
    file.close();

    // A file-size limit of 8 KiB stands for a disk that fills up while the project is written.
    std::vector<std::string> limited = {"-c", "trap '' XFSZ; ulimit -f 16; exec \"$0\" \"$@\"",
                                        BRENK_PM_PROGRAM};
    // The shell gets the program as $0 and its arguments as $@, and the ulimit counts blocks of
    // 512 bytes: 16 times 512 is 8192. Going over the limit raises XFSZ, which would normally end
    // the process. The trap makes the shell ignore it, and this carries over through exec, so the
    // write fails with an error that the program can report.
    limited.insert(limited.end(), arguments.begin(), arguments.end());
    const auto result = RunProgram("/bin/sh", limited);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // A match that starts at position 0 is the only one rfind can find here, so this asks whether
    // the error begins with the text and leaves its end open.
    EXPECT_EQ(result.err.rfind(saved + ": the new file could not be written", 0), 0) << result.err;
    std::ifstream after(saved, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(after), {}) == before)
        << "the old project was changed";
    // Counts the entries of the folder. The one left is the old project, so no half-written file
    // lies beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the new file is gone";
}

TEST(BrenkPmCreate, ASelectionTheCatalogueLacksIsAnErrorAndCreatesNothing) {
    const TempFolder folder;
    const std::string saved = (folder.Path() / "project.json").string();
    // Each row gives type, family, product, variation and usage, with one of them wrong. The first
    // four put nincs in place of one id; the last has a good selection but a usage that must be
    // refused for it.
    const std::vector<std::vector<std::string>> wrong = {
        {"nincs", "MB-FB", "MB-FB-30", "MB-FB-30-001", "wall"},
        {"magasep", "nincs", "MB-FB-30", "MB-FB-30-001", "wall"},
        {"magasep", "MB-FB", "nincs", "MB-FB-30-001", "wall"},
        {"magasep", "MB-FB", "MB-FB-30", "nincs", "wall"},
        {"magasep", "MB-FB", "MB-FB-30", "MB-FB-30-001", "skylight"}};
    for (const auto& s : wrong) {
        const auto result = BrenkPm({"create", "--type", s[0], "--family", s[1], "--product", s[2],
                                     "--variation", s[3], "--usage", s[4], "--save", saved});
        EXPECT_EQ(result.exitCode, 2) << s[0] << s[1] << s[2] << s[3] << s[4];
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("No "), std::string::npos) << result.err;
        // The path is the same for all rows, so a file written by one of them would make the later
        // rows fail as well.
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

// A selection that works, for the tests below that are about paths and project files.
const CreateCase kWall{"wall", {"magasep", "MB-FB", "MB-FB-30", "MB-FB-30-001"}, "vector", "wall"};

// Runs brenk-pm with `folder` as the working folder.
ProgramResult BrenkPmIn(const std::string& folder, const std::vector<std::string>& arguments) {
    // The folder arrives as $0 and the command as $@, so no path becomes part of the script and
    // none needs quoting. If cd fails, && keeps the program from running in the wrong place, and
    // exec makes its exit status the one returned. The path of the program must not depend on the
    // working folder, because cd comes first.
    std::vector<std::string> shell = {"-c", "cd \"$0\" && exec \"$@\"", folder, BRENK_PM_PROGRAM};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    return RunProgram("/bin/sh", shell);
}

// Works on a copy and returns it, so the list passed in can be used again without the added
// options.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(BrenkPmCreate, RelativeFoldersAndFilesNameWhatTheirAbsoluteFormsName) {
    for (const char* dot : {".", "./"}) {
        const auto result = BrenkPmIn(kSample, With(CreateArguments(kWall), {"--data", dot}));
        EXPECT_EQ(result.exitCode, 0) << dot << ": " << result.err;
    }

    const TempFolder folder;
    const auto first = BrenkPmIn(
        BPM_SOURCE_DIR, With(CreateArguments(kWall), {"--data", "data/sample", "--save",
                                                      (folder.Path() / "p.json").string()}));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The second run names the same things in other words: the library folder by its absolute path
    // with a slash at the end instead of data/sample, and the project as p.json and ./p.json. If
    // the spellings were taken for different folders, a second library would appear and the count
    // below would be 2.
    const auto second = BrenkPmIn(
        folder.Path().string(), With(CreateArguments(kWall), {"--data", kSample + "/", "--project",
                                                              "p.json", "--save", "./p.json"}));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto before = nlohmann::json::parse(first.out)["project"];
    const auto after = nlohmann::json::parse(second.out)["project"];
    EXPECT_EQ(after["libraries"].size(), 1u);
    EXPECT_EQ(after["libraryParts"].size(), before["libraryParts"].size());
    EXPECT_EQ(after["libraries"], before["libraries"]);
}

TEST(BrenkPmCreate, ASelectionTheDialogCouldNotMakeIsRefused) {
    // All four ids exist in the sample, but the family MB-FB belongs to magasep and not to kemeny.
    // The second case has a matching type and family and goes wrong one step further down, at the
    // product. The message names the pair that does not fit.
    const auto wrongType = BrenkPm(
        CreateArguments({"wall", {"kemeny", "MB-FB", "MB-FB-30", "MB-FB-30-001"}, "none", ""}));
    EXPECT_EQ(wrongType.exitCode, 2);
    EXPECT_EQ(wrongType.out, "");
    EXPECT_EQ(wrongType.err, "Product family MB-FB is not in product type kemeny\n");
    const auto wrongFamily = BrenkPm(
        CreateArguments({"wall", {"magasep", "MB-HT", "MB-FB-30", "MB-FB-30-001"}, "none", ""}));
    EXPECT_EQ(wrongFamily.exitCode, 2);
    EXPECT_EQ(wrongFamily.err, "Product MB-FB-30 is not in product family MB-HT\n");
}

// A project saved by a first run, to be spoilt by each case.
class BrenkPmProjectFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest pass over the test body, so no case starts without
    // a saved project.
    void SetUp() override {
        const auto first = BrenkPm(With(CreateArguments(kWall), {"--save", Saved()}));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        createOutput = first.out;
        std::ifstream file(Saved());
        // The ordered kind keeps the members as they stand in the file, so a spoilt copy is
        // written out in the same order.
        project = nlohmann::ordered_json::parse(file);
    }
    std::string Saved() const { return (folder.Path() / "project.json").string(); }
    std::string Spoilt() const { return (folder.Path() / "spoilt.json").string(); }
    // Writes the text to a file of its own next to the good project and passes no --save, so one
    // test can try several texts in turn.
    ProgramResult CreateFrom(const std::string& text) const {
        folder.Write("spoilt.json", text);
        return BrenkPm(With(CreateArguments(kWall), {"--project", Spoilt()}));
    }

    TempFolder folder;
    // What the first run printed. It is valid JSON and contains a project, but as a whole it is
    // not one, which makes it a case of its own below.
    std::string createOutput;
    nlohmann::ordered_json project;
};

TEST_F(BrenkPmProjectFile, WhatIsNoProjectIsRefusedNamingTheFileAndTheMember) {
    // Each copy differs in a single place from a project that the program wrote itself, so the
    // message can be traced to that change.
    auto unknown = project;
    unknown["layers"] = nlohmann::json::array();
    auto wrongType = project;
    wrongType["requests"] = nlohmann::json::object();
    // The stated count changes while the list stays, so the two disagree; the line count of the
    // first fill is treated in the same way below.
    auto skinCount = project;
    skinCount["attributes"]["composites"][0]["skinCount"] = 2;
    auto lineCount = project;
    lineCount["attributes"]["fills"][0]["lineCount"] = 9;
    auto missing = project;
    missing.erase("defaults");
    // Each row pairs a text with the start of its message after the file name. The empty object
    // lacks all members but is told of one, attributes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {createOutput, "\"report\": not a member of a project"},
        {"{}", "\"attributes\": missing; not a project"},
        {missing.dump(), "\"defaults\": missing; not a project"},
        {unknown.dump(), "\"layers\": not a member of a project"},
        {wrongType.dump(), "\"requests\": expected a list"},
        {skinCount.dump(), "attributes.composites[0]: the skin list does not hold skinCount"},
        {lineCount.dump(), "attributes.fills[0]: the fill-line list does not hold lineCount"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = CreateFrom(text);
        EXPECT_EQ(result.exitCode, 2) << message;
        EXPECT_EQ(result.out, "") << message;
        EXPECT_EQ(result.err.rfind("project file " + Spoilt() + ": " + message, 0), 0)
            << result.err;
    }

    // A folder is turned down before anything is parsed, so the message lacks the "project file"
    // opening of the cases above.
    std::filesystem::create_directory(folder / "folder.json");
    const std::string folderPath = (folder / "folder.json").string();
    const auto result = BrenkPm(With(CreateArguments(kWall), {"--project", folderPath}));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "not a regular file: " + folderPath + "\n");
}

TEST_F(BrenkPmProjectFile, LibraryPartsWithoutAnIdentifierGetOne) {
    // Takes the id from all library parts, so none is left to copy from and each must be given a
    // new one.
    for (auto& part : project["libraryParts"]) {
        part.erase("id");
    }
    const auto result = CreateFrom(project.dump());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto parts = nlohmann::json::parse(result.out)["project"]["libraryParts"];
    // The parts in the file must be used again, not added a second time beside themselves.
    ASSERT_EQ(parts.size(), project["libraryParts"].size());
    std::set<std::string> ids;
    for (const auto& part : parts) {
        ids.insert(part["id"].get<std::string>());
    }
    // A set keeps equal ids once, so two parts with the same id would make it smaller than the
    // list.
    EXPECT_EQ(ids.size(), parts.size()) << "each part has an identifier of its own";
    EXPECT_EQ(ids.count(""), 0u);
}

TEST(BrenkPmCommandLine, HelpAndVersionAnswerWithoutLoadingAnything) {
    const auto help = BrenkPm({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("check"), std::string::npos);
    const auto version = BrenkPm({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The blank after the name shows that something follows it, without tying the test to one
    // version number.
    EXPECT_NE(version.out.find("brenk-pm "), std::string::npos);
    EXPECT_EQ(BrenkPm({"frobnicate"}).exitCode, 2);
}

// An empty path is no folder and no file: never the working folder, nor the bundled sample.
TEST(BrenkPmArguments, AnEmptyPathIsRefusedNamingItsOption) {
    const struct {
        std::vector<std::string> arguments;
        const char* option;
    } cases[] = {
        {{"check", "--data", ""}, "--data"},
        {{"validate", "--data", ""}, "--data"},
        {{"dump", "--data", ""}, "--data"},
        {{"create", "--project", "", "--type", "t", "--family", "f", "--product", "p",
          "--variation", "v", "--usage", "wall"},
         "--project"},
        {{"create", "--save", "", "--type", "t", "--family", "f", "--product", "p", "--variation",
          "v", "--usage", "wall"},
         "--save"},
        {{"dialog", "--screenshot", ""}, "--screenshot"},
        {{"dialog", "--project", ""}, "--project"},
    };
    // The ids t, f, p and v are not meant to be looked up. Since the whole error must be the one
    // about the path, the test also shows that an empty path is refused before the selection is
    // searched for.
    for (const auto& [arguments, option] : cases) {
        const auto result = BrenkPm(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.front() << " " << option;
        EXPECT_EQ(result.out, "") << arguments.front() << " " << option;
        EXPECT_EQ(result.err, std::string("empty path for ") + option + "\n")
            << arguments.front() << " " << option;
    }
}

// A path or an identifier from the command line comes back with its control characters written
// out, so that it cannot clear the terminal or move its cursor.
TEST(BrenkPmArguments, EchoedInputCannotSteerTheTerminal) {
    // In a terminal the first sequence clears the screen and the second moves the cursor to its
    // top left corner. The escape character must come back as the four visible characters \x1B,
    // while the harmless rest of each sequence stays as it is.
    const auto missing = BrenkPm({"check", "--data", "/nowhere/\x1b[2J\x1b[H"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "File not found: /nowhere/\\x1B[2J\\x1B[H/brenk_attributes.xml\n");

    // The identifier has 303 characters: a, a line break, b and 300 times x. The message keeps the
    // first 120, which are those three and 117 times x, and 303 less 120 gives the 183 it
    // mentions. The line break counts as one character though it is written as two.
    const auto unknown =
        BrenkPm({"create", "--data", kSample, "--type", "a\nb" + std::string(300, 'x'), "--family",
                 "f", "--product", "p", "--variation", "v", "--usage", "wall"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "No product type a\\nb" + std::string(117, 'x') +
                               "… (183 more characters) in the catalogue\n");
}

}  // namespace
}  // namespace bpm::testing
