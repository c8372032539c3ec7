/*
 * Drives a simulated host through saving its project as JSON and loading it again. A shared
 * builder fills a host by way of its API calls, and the tests then compare projects as JSON, read
 * single keys from the saved file, or feed hand-written files to the loader. Faulty input must end
 * in an exception that names the file, with the project still holding what it held. The last tests
 * cut a save short at chosen steps and expect a whole project on disk, old or new. The test
 * fixture writes a library file before any host runs, since the builder adds that library.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/JsonReading.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "support/FileReplacement.hpp"
#include "tests/common/ChildProcess.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/platform/simulator/SimulatorTestSupport.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

using json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// Copies the entries into a newly allocated handle sized to hold exactly them. The handle belongs
// to the caller: the fill functions below store it in the definitions, and Create releases it
// after the host call.
template <class Entry>
GS::Handle ListOf(std::initializer_list<Entry> entries) {
    GS::Handle list = GS::NewHandleOf<Entry>(entries.size());
    std::copy(entries.begin(), entries.end(), GS::HandleItems<Entry>(list));
    return list;
}

class ProjectFileTest : public ::testing::Test {
protected:
    ProjectFileTest() {
        // Has to be on disk before BuildProject calls AddLibrary. Its single part becomes library
        // part 1, the index that the object defaults in BuildProject refer to.
        WriteTextFile(LibraryFile(), R"({ "parts": [
            { "file": "Kemeny_D20.gsm", "id": "K-20", "a": 0.2, "b": 0.3,
              "parameters": [ { "name": "colour", "value": "vörös" } ] } ] })");
    }

    std::filesystem::path LibraryFile() const { return folder / "Brenk_2014.lib"; }
    std::filesystem::path ProjectFile() const { return folder / "project.json"; }

    // Creates one attribute and returns the index the host wrote into the record's header. The
    // fill function runs once type and name are set and before the host sees the record, so it
    // only adds what is special to the attribute; left out, everything else stays zero.
    std::int16_t Create(
        SimulatedArchiCAD& host, AttributeType type, const char* name,
        const std::function<void(API_AttributeRecord&, API_AttributeDefinitions&)>& fill = {}) {
        GS::UniString text(name);
        API_AttributeRecord record;
        // Whatever the fill function leaves alone must reach the host as zero. The round-trip test
        // compares whole records with memcmp, where stray bytes in unset fields would count as
        // differences.
        std::memset(&record, 0, sizeof record);
        record.header.type = type;
        // The header only points at the local text, so the record is of no use after this function
        // returns. That is why the index alone is handed back.
        record.header.nameText = &text;
        API_AttributeDefinitions definitions{};
        if (fill) {
            fill(record, definitions);
        }
        EXPECT_EQ(host.CreateAttribute(&record, &definitions), NoError) << name;
        // The lists stay with the caller even after a successful call, so they are released here
        // and not in the fill functions that allocated them.
        host.ReleaseDefinitions(&definitions);
        // Creating a surface material can hand back a texture image that the caller has to delete.
        // If none was set, the pointer is still null from the memset and the delete does nothing.
        if (type == AttributeType::SurfaceMaterial) {
            delete record.material.texture.image;
        }
        return record.header.index;
    }

    // A project with every kind of attribute, changed defaults, a toolbox, requests and a library.
    void BuildProject(SimulatedArchiCAD& host) {
        // The order of creation matters, as each type counts its indexes from 1. The fills become
        // 1 (Symbol), 2 (Vector) and 3 (Image); the surface material names fill 3, the building
        // material names fill 2 and surface material 1, and the composite's skin names building
        // material 1. Moving or inserting an attribute shifts these references and the values
        // checked in the tests.
        Create(host, AttributeType::Fill, "Symbol",
               [](API_AttributeRecord& r, API_AttributeDefinitions& d) {
                   r.fill.subtype = SymbolFillSubtype;
                   r.fill.lineCount = 1;
                   d.symbolLines = ListOf<API_SymbolLineEntry>({{{0, 0}, {1, 0.5}}});
               });
        Create(host, AttributeType::Fill, "Vector",
               [](API_AttributeRecord& r, API_AttributeDefinitions& d) {
                   r.fill.subtype = VectorFillSubtype;
                   r.fill.lineCount = 1;
                   r.fill.c2 = {0.0, 2.5};
                   // The file holds this as two hex digits per byte, "ff000f01020304a0". Bytes
                   // below 0x10, such as 0, 0x0F and 1, would show up a writer that drops leading
                   // zeros.
                   const std::uint8_t pattern[8] = {0xFF, 0, 0x0F, 1, 2, 3, 4, 0xA0};
                   std::memcpy(r.fill.bitPattern, pattern, 8);
                   API_FillLineEntry line{};
                   line.frequency = 0.125;
                   line.partCount = 2;
                   d.fillLines = ListOf<API_FillLineEntry>({line});
                   d.linePartLengths = ListOf<API_LinePartLength>({{0.1, 0.05}});
               });
        Create(host, AttributeType::Fill, "Image",
               [](API_AttributeRecord& r, API_AttributeDefinitions&) {
                   r.fill.subtype = ImageFillSubtype;
                   CopyToFixedField(GS::UniString("tégla.png"), r.fill.texture.name);
                   r.fill.texture.sizeX = 0.25;
               });
        Create(host, AttributeType::SurfaceMaterial, "Tégla",
               [](API_AttributeRecord& r, API_AttributeDefinitions&) {
                   r.material.fillIndex = 3;
                   r.material.surfaceColor = {0.5, 0.25, 0.125};
                   r.material.textureInUse = true;
               });
        Create(host, AttributeType::BuildingMaterial, "Falazat",
               [](API_AttributeRecord& r, API_AttributeDefinitions&) {
                   r.buildingMaterial.cutFillIndex = 2;
                   r.buildingMaterial.cutMaterialIndex = 1;
                   r.buildingMaterial.density = 1800.0;
               });
        Create(host, AttributeType::Composite, "Fal 30",
               [](API_AttributeRecord& r, API_AttributeDefinitions& d) {
                   r.composite.skinCount = 1;
                   r.composite.totalThickness = 0.3;
                   d.skins = ListOf<API_SkinEntry>({{1, 2, 32, 0.3}});
                   // One skin comes with two lines. The pen of the second, 3, is read back after
                   // loading, so a loader that kept just one line per skin would be noticed.
                   d.skinLines = ListOf<API_SkinLineEntry>({{1, 1, 0}, {2, 3, 0}});
               });

        auto slab = platform::ZeroFilled<API_ElementRecord>();
        slab.header.type = ElementType::Slab;
        slab.slab.structure = CompositeStructure;
        slab.slab.thickness = 0.2;
        slab.slab.fillIndex = 2;
        // The mask selects the fields to change. With every field marked, the whole record
        // replaces the defaults, zeros included, and the same mask serves the slab and the object.
        auto mask = platform::ZeroFilled<API_ElementRecord>();
        MarkEveryField(mask);
        EXPECT_EQ(host.ChangeElementDefaults(&slab, nullptr, &mask), NoError);
        const API_Parameter parameters[] = {NumberParameter(GS::UniString("height"), 1.25)};
        API_ElementMemo memo{NewParameterList(parameters)};
        auto object = platform::ZeroFilled<API_ElementRecord>();
        object.header.type = ElementType::Object;
        // Refers to the part of a library that is added only at the end of this method. The host
        // accepts the index all the same.
        object.object.libraryPartIndex = 1;
        object.object.a = 0.2;
        EXPECT_EQ(host.ChangeElementDefaults(&object, &memo, &mask), NoError);
        // The host keeps its own copy of the parameters, as the round-trip test still finds one in
        // the defaults. The list made for the call is therefore released here.
        host.ReleaseParameterList(&memo.parameters);

        API_ToolboxItem item{};
        item.type = ElementType::Slab;
        EXPECT_EQ(host.SetToolbox(item), NoError);
        // SetToolbox only switches the tool, while opening the settings adds an entry to the
        // project's requests. Together they leave the toolbox at the slab and exactly one request.
        EXPECT_EQ(host.OpenToolSettings(item), NoError);
        EXPECT_EQ(host.AddLibrary(IO::Location(LibraryFile())), NoError);
    }

    // Goes through the real file instead of ProjectToJson, so the tests see what is on disk. Each
    // call overwrites the project file, and text that is not JSON makes the parser throw, which
    // fails the test.
    json SavedJson(const SimulatedArchiCAD& host) {
        host.SaveProject(ProjectFile());
        std::ifstream stream(ProjectFile());
        return json::parse(stream);
    }

    TempFolder folder;
};

TEST_F(ProjectFileTest, SaveThenLoadRestoresTheWholeProject) {
    SimulatedArchiCAD original(SimulationOptions::Seeded(3));
    BuildProject(original);
    original.SaveProject(ProjectFile());
    // With the library gone from disk, the part found at the end can only come from the project
    // file itself.
    std::filesystem::remove(LibraryFile());

    SimulatedArchiCAD loaded;
    loaded.LoadProject(ProjectFile());
    EXPECT_EQ(ProjectToJson(loaded.Project()), ProjectToJson(original.Project()));

    // Comparing the JSON of both projects cannot reveal a field that the writer leaves out, since
    // it would be missing on both sides. The loop therefore compares the stored records byte by
    // byte. Equal table sizes, with each old name found again, rule out extra attributes.
    for (AttributeType type : {AttributeType::Fill, AttributeType::SurfaceMaterial,
                               AttributeType::BuildingMaterial, AttributeType::Composite}) {
        const AttributeTables::Table& before = original.Project().attributes.Attributes(type);
        const AttributeTables::Table& after = loaded.Project().attributes.Attributes(type);
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [index, attribute] : before) {
            const StoredAttribute* again = loaded.Project().attributes.Find(type, attribute.name);
            ASSERT_NE(again, nullptr) << attribute.name.ToUtf8();
            EXPECT_EQ(again->Index(), index);
            EXPECT_EQ(again->Guid(), attribute.Guid());
            EXPECT_EQ(std::memcmp(&again->record, &attribute.record, sizeof attribute.record), 0)
                << attribute.name.ToUtf8();
        }
    }
    // The loop has already asserted that each attribute is found under its name, so these lookups
    // are used without a null check.
    const StoredAttribute* vector =
        loaded.Project().attributes.Find(AttributeType::Fill, GS::UniString("Vector"));
    ASSERT_EQ(vector->linePartLengths.size(), 1u);
    EXPECT_EQ(vector->linePartLengths[0].gap, 0.05);
    EXPECT_EQ(loaded.Project().attributes.Find(AttributeType::Composite, 1)->skinLines[1].pen, 3);
    EXPECT_EQ(loaded.Project().toolbox, ElementType::Slab);
    EXPECT_EQ(loaded.Project().requests.size(), 1u);
    EXPECT_EQ(loaded.Project().defaults.ParametersOf(ElementType::Object).size(), 1u);

    auto part = platform::ZeroFilled<API_LibraryPartRecord>();
    CopyToFixedField(GS::UniString("Kemeny_D20.gsm"), part.fileName);
    ASSERT_EQ(loaded.SearchLibraryPart(&part, false, false), NoError);
    // The search allocates the location and leaves it to the caller to delete.
    delete part.location;
    EXPECT_EQ(part.index, 1);
    EXPECT_STREQ(part.uniqueId, "K-20");
}

// Spells the keys and values out as literals. Renaming a key in writer and reader together would
// still pass the round trip, yet files saved earlier could no longer be read.
TEST_F(ProjectFileTest, TheFileUsesTheAgreedKeys) {
    SimulatedArchiCAD host(SimulationOptions::Seeded(3));
    BuildProject(host);
    json saved = SavedJson(host);

    const json& attributes = saved["attributes"];
    EXPECT_EQ(attributes["fills"][0]["subtype"], "symbol");
    EXPECT_EQ(attributes["fills"][1]["subtype"], "vector");
    EXPECT_EQ(attributes["fills"][1]["pattern"], "ff000f01020304a0");
    EXPECT_EQ(attributes["fills"][2]["subtype"], "image");
    EXPECT_EQ(attributes["fills"][2]["textureName"], "tégla.png");
    EXPECT_EQ(attributes["fills"][1]["fillLines"][0]["partCount"], 2);
    const json& material = attributes["surfaceMaterials"][0];
    EXPECT_EQ(material["index"], 1);
    EXPECT_EQ(material["name"], "Tégla");
    EXPECT_EQ(material["fillIndex"], 3);
    // The text form of a GUID has 32 hex digits and 4 hyphens.
    EXPECT_EQ(material["guid"].get<std::string>().size(), 36u);
    EXPECT_EQ(
        material["guid"],
        GuidToString(host.Project().attributes.Find(AttributeType::SurfaceMaterial, 1)->Guid()));
    EXPECT_EQ(attributes["buildingMaterials"][0]["cutFillIndex"], 2);
    EXPECT_EQ(attributes["buildingMaterials"][0]["cutMaterialIndex"], 1);
    EXPECT_EQ(attributes["composites"][0]["skins"][0]["buildingMaterialIndex"], 1);

    const json& defaults = saved["defaults"];
    EXPECT_EQ(defaults["slab"]["structure"], "composite");
    // An exact comparison is fine for these fractions, because the JSON library writes a double
    // with enough digits to read the same value back.
    EXPECT_EQ(defaults["slab"]["thickness"], 0.2);
    EXPECT_EQ(defaults["wall"]["structure"], "basic");
    EXPECT_EQ(defaults["object"]["libraryPartIndex"], 1);
    EXPECT_EQ(defaults["object"]["a"], 0.2);
    // Each tool lists only the fields it has, so a missing key differs from a zero: the wall has
    // no fillIndex, while the fill tool has one with the value 0. On a const object, operator[]
    // requires the key to exist, hence the use of contains.
    EXPECT_TRUE(defaults["skylight"].contains("b"));
    EXPECT_FALSE(defaults["wall"].contains("fillIndex"));
    EXPECT_EQ(defaults["fill"]["fillIndex"], 0);

    EXPECT_EQ(saved["toolbox"], "slab");
    EXPECT_EQ(saved["requests"], json::parse(R"([{"request": "SETD", "tool": "slab"}])"));
    // The path is stored with forward slashes on every platform, which generic_string produces
    // here as well.
    EXPECT_EQ(saved["libraries"], json::array({LibraryFile().generic_string()}));
    const json& part = saved["libraryParts"][0];
    EXPECT_EQ(part["index"], 1);
    EXPECT_EQ(part["file"], "Kemeny_D20.gsm");
    EXPECT_EQ(part["a"], 0.2);
    EXPECT_EQ(part["b"], 0.3);

    EXPECT_TRUE(SavedJson(SimulatedArchiCAD())["toolbox"].is_null());
}

TEST_F(ProjectFileTest, NewAttributesContinueAfterTheHighestLoadedIndexOfTheirType) {
    // The fill indexes 3 and 7 leave gaps on purpose. Continuing from the highest gives 8, whereas
    // counting the entries would give 3 and filling the first gap 1. Surface materials go on from
    // 2 to 3, and building materials, of which none were loaded, start at 1.
    WriteTextFile(ProjectFile(), R"({ "attributes": {
        "fills": [ { "index": 3, "name": "A", "guid": "0123ABCD-0000-4000-8000-000000000001", "subtype": "image" },
                   { "index": 7, "name": "B", "subtype": "image" } ],
        "surfaceMaterials": [ { "index": 2, "name": "A" } ] },
        "defaults": {}, "toolbox": null, "requests": [], "libraries": [], "libraryParts": [] })");
    SimulatedArchiCAD host(SimulationOptions::Seeded(1));
    host.LoadProject(ProjectFile());

    // The GUID is written in the file with capitals and comes back in lower case. The second fill
    // has none in the file, so loading must give it one that is not all zero.
    EXPECT_EQ(GuidToString(host.Project().attributes.Find(AttributeType::Fill, 3)->Guid()),
              "0123abcd-0000-4000-8000-000000000001");
    EXPECT_NE(host.Project().attributes.Find(AttributeType::Fill, 7)->Guid(), API_Guid{});
    EXPECT_EQ(Create(host, AttributeType::Fill, "C",
                     [](API_AttributeRecord& r, API_AttributeDefinitions&) {
                         r.fill.subtype = ImageFillSubtype;
                     }),
              8);
    EXPECT_EQ(Create(host, AttributeType::SurfaceMaterial, "B"), 3);
    EXPECT_EQ(Create(host, AttributeType::BuildingMaterial, "A"), 1);

    // A name has to be unique only within its type: "A" has just been accepted for a building
    // material, but a second fill "A" is refused. The refusal also reports the index of the
    // existing fill, 3.
    GS::UniString name("A");
    API_AttributeRecord again = NamedRecord(AttributeType::Fill, name);
    EXPECT_EQ(host.CreateAttribute(&again, nullptr), ErrAttributeExists);
    EXPECT_EQ(again.header.index, 3);
}

TEST_F(ProjectFileTest, AFaultyFileIsNamedAndLeavesTheProjectAsItWas) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The readers copy what they read, a level of recursion per level of nesting.
    const std::string deep =
        std::string(MostJsonNesting + 1, '[') + std::string(MostJsonNesting + 1, ']');
    // Each text holds one fault, paired with a part of the message that locates it. An index of
    // 40000 or 70000 is above 32767, the most a signed 16-bit index can hold. Cut to 32 bits,
    // 4294967297 would turn into a valid 1, and 18446744073709551615 read as signed would be -1.
    // The deep text is tried once under a known key and once under an unknown one, so the limit
    // has to hold for values the reader has no use for too.
    const Case cases[] = {
        {"{ \"attributes\": ", "not well-formed"},
        {R"({ "attributes": { "fills": [ { "name": "A" } ] } })", "attributes.fills[0]: \"index\""},
        {R"({ "attributes": { "fills": [ { "index": 40000, "name": "A" } ] } })", "\"index\""},
        {R"({ "attributes": { "composites": [ { "index": 1, "name": "A", "skinLines": [ {} ] },
                                              { "index": 1, "name": "B", "skinLines": [ {} ] } ] } })",
         "is taken"},
        {R"({ "attributes": { "fills": [ { "index": 1, "name": "A", "guid": "nope" } ] } })",
         "\"guid\""},
        {R"({ "attributes": { "fills": [ { "index": 1, "name": "A", "subtype": "dotted" } ] } })",
         "\"subtype\""},
        {R"({ "defaults": { "slab": { "fillIndex": 70000 } } })",
         "defaults.slab: field \"fillIndex\""},
        {R"({ "defaults": { "wall": { "structure": "layered" } } })", "\"structure\""},
        {R"({ "toolbox": "hammer" })", "\"toolbox\""},
        {R"({ "libraryParts": [ { "index": 0, "file": "a.gsm", "id": "x" } ] })",
         "libraryParts[0]"},
        {R"([1, 2])", "expected a JSON object"},
        // Unsigned numbers above the signed 64 bits came back as negative ones, a number beyond
        // 32 bits as its low bits.
        {R"({ "defaults": { "slab": { "fillIndex": 18446744073709551615 } } })",
         "defaults.slab: field \"fillIndex\""},
        {R"({ "libraryParts": [ { "index": 4294967297, "file": "a.gsm", "id": "x" } ] })",
         "libraryParts[0]: \"index\""},
        {R"({ "libraryParts": [ { "index": 1, "file": "a\u0000.gsm", "id": "x" } ] })", "U+0000"},
        // A fixed field of the host ends at the first U+0000: the rest would be lost.
        {R"({ "attributes": { "fills": [ { "index": 1, "name": "A", "textureName": "a\u0000b" } ] } })",
         "field \"textureName\""},
        {R"({ "toolbox": )" + deep + " }", "nested deeper than 64 levels"},
        {R"({ "defaults": { "wall": { "unknown": )" + deep + " } } }", "nested deeper"},
    };
    SimulatedArchiCAD host;
    // One host serves all the cases, and this attribute is looked up after each of them. A load
    // that cleared the project before finding the fault would lose it.
    Create(host, AttributeType::BuildingMaterial, "Kept");
    for (const Case& c : cases) {
        WriteTextFile(ProjectFile(), c.text);
        try {
            host.LoadProject(ProjectFile());
            ADD_FAILURE() << "no fault found in " << c.text;
        } catch (const std::runtime_error& error) {
            // The message must give both the place of the fault and the name of the file. An
            // exception not derived from std::runtime_error is not caught here and fails the test.
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
            EXPECT_THAT(error.what(), HasSubstr("project.json")) << c.text;
        }
        EXPECT_NE(
            host.Project().attributes.Find(AttributeType::BuildingMaterial, GS::UniString("Kept")),
            nullptr);
    }
    EXPECT_THROW(host.LoadProject(folder / "missing.json"), std::runtime_error);
}

// A save cut short between two steps of the file's replacement, as a crash would end it.
struct SaveCrashCase {
    // Ends up in the name of the generated test, so it must be unique among the cases and made of
    // letters, digits and underscores only.
    const char* name;
    valkor::ReplacementStep step;
    bool replaced;  // the new file is in place
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const SaveCrashCase& value, std::ostream* out) {
    *out << value.name;
}

class ProjectSaveCrashTest : public ProjectFileTest,
                             public ::testing::WithParamInterface<SaveCrashCase> {};

TEST_P(ProjectSaveCrashTest, LeavesTheOldProjectOrTheNewOneWholeAndTheNextSaveCleansUp) {
    SimulatedArchiCAD old;
    Create(old, AttributeType::BuildingMaterial, "Old");
    old.SaveProject(ProjectFile());
    SimulatedArchiCAD host;
    BuildProject(host);
    // The assertion matters: if the step were never reached, the save would simply finish and the
    // checks below would say nothing about a crash.
    ASSERT_TRUE(CrashesAt(GetParam().step, valkor::SetReplacementStepHook,
                          [&] { host.SaveProject(ProjectFile()); }));

    SimulatedArchiCAD loaded;
    loaded.LoadProject(ProjectFile());
    // Up to the rename the old file is still in place, so a crash after Written or Flushed must
    // load as the old project. After Renamed it must be the new one. A mixture of the two matches
    // neither.
    EXPECT_EQ(ProjectToJson(loaded.Project()),
              ProjectToJson((GetParam().replaced ? host : old).Project()));

    // Saves again over whatever the crash left behind. The new content goes to "project.json.new"
    // beside the target first, and a leftover of that name must neither block this save nor
    // survive it.
    host.SaveProject(ProjectFile());
    loaded.LoadProject(ProjectFile());
    EXPECT_EQ(ProjectToJson(loaded.Project()), ProjectToJson(host.Project()));
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new")) << "the leftover is gone";
}

// The name function makes the tests end in "Written", "Flushed" or "Renamed"; by default they
// would end in the position of the case.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProjectSaveCrashTest,
    ::testing::Values(SaveCrashCase{"Written", valkor::ReplacementStep::Written, false},
                      SaveCrashCase{"Flushed", valkor::ReplacementStep::Flushed, false},
                      SaveCrashCase{"Renamed", valkor::ReplacementStep::Renamed, true}),
    [](const ::testing::TestParamInfo<SaveCrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
