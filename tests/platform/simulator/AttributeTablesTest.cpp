/*
 * Tests how the simulated host stores attributes: creating, overwriting, searching and restoring
 * them, and who owns the lists and images that pass through these calls. A test builds a record
 * and, where needed, handle-based definition lists, passes them to the host, then reads the
 * project's AttributeTables directly to see what was kept. Indexes and names belong to one
 * attribute type, while a GUID is unique across the types of a project. The host copies the lists
 * it is given, so the caller still has to release its own, and it must also delete the texture
 * image it receives for a surface material.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/platform/simulator/SimulatorTestSupport.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

// Makes a new handle and copies the entries into it byte by byte, so Entry must be trivially
// copyable. The caller owns the handle; here the tests free it through ReleaseDefinitions.
template <class Entry>
GS::Handle ListOf(const std::vector<Entry>& entries) {
    GS::Handle list = GS::NewHandleOf<Entry>(entries.size());
    std::memcpy(GS::HandleData(list), entries.data(), entries.size() * sizeof(Entry));
    return list;
}

// A vector fill of two lines (two dashes and gaps, then none) with its lists.
struct VectorFill {
    // Must stay declared before record, whose initializer uses it. The record goes on referring to
    // this text, which is why the "empty name" and long name cases further down can spoil the
    // record by changing name alone.
    GS::UniString name;
    API_AttributeRecord record;
    API_AttributeDefinitions definitions{};

    explicit VectorFill(const char* fillName)
        : name(fillName), record(NamedRecord(AttributeType::Fill, name)) {
        record.fill.subtype = VectorFillSubtype;
        record.fill.lineCount = 2;
        // Dashes and gaps are counted singly, so the four parts of this line take up both entries
        // of linePartLengths, each of which holds one dash and one gap. The second line keeps a
        // part count of zero and needs no entries.
        API_FillLineEntry first{};
        first.frequency = 0.5;
        first.partCount = 4;
        API_FillLineEntry second{};
        second.frequency = 0.25;
        definitions.fillLines = ListOf<API_FillLineEntry>({first, second});
        definitions.linePartLengths = ListOf<API_LinePartLength>({{0.1, 0.2}, {0.3, 0.4}});
    }
    // Frees the lists even when an assertion leaves the test early. The release function is
    // static, so no host is needed.
    ~VectorFill() { AttributeTables::ReleaseDefinitions(&definitions); }
};

class AttributeTablesTest : public ::testing::Test {
protected:
    // Creates an attribute with as little data as its type accepts, and cleans up what the call
    // leaves with the caller. The guid and index are copied out whatever the result is, and either
    // pointer may be null.
    GSErrCode Create(AttributeType type, const char* name, API_Guid* guid = nullptr,
                     std::int16_t* index = nullptr) {
        GS::UniString text(name);
        API_AttributeRecord record = NamedRecord(type, text);
        // A composite needs one skin line more than it has skins, so even one with no skins must
        // bring a list of one line.
        if (type == AttributeType::Composite) {
            record.composite.skinCount = 0;
            definitions.skinLines = GS::NewHandleOf<API_SkinLineEntry>(1);
        }
        GSErrCode result = host.CreateAttribute(&record, &definitions);
        // The host has its own copies by now. Releasing also clears the shared definitions member,
        // so the next Create starts with an empty block.
        host.ReleaseDefinitions(&definitions);
        if (type == AttributeType::SurfaceMaterial) {
            // The image belongs to the caller and record is local, so this is the last chance to
            // delete it. A null image is harmless to delete.
            delete record.material.texture.image;
        }
        if (guid != nullptr) {
            *guid = record.header.guid;
        }
        if (index != nullptr) {
            *index = record.header.index;
        }
        return result;
    }

    // Creates the attribute and returns the index it was given; it does not look up an existing
    // one. Using a name twice for the same type fails the expectation inside.
    std::int16_t IndexOf(AttributeType type, const char* name) {
        std::int16_t index = 0;
        EXPECT_EQ(Create(type, name, nullptr, &index), NoError) << name;
        return index;
    }

    const AttributeTables& Tables() const { return host.Project().attributes; }

    // A fixed seed makes the host generate the same GUIDs in every run.
    SimulatedArchiCAD host{SimulationOptions::Seeded(7)};
    API_AttributeDefinitions definitions{};
};

TEST_F(AttributeTablesTest, IndexesCountFromOnePerType) {
    EXPECT_EQ(IndexOf(AttributeType::Fill, "A"), 1);
    EXPECT_EQ(IndexOf(AttributeType::Fill, "B"), 2);
    EXPECT_EQ(IndexOf(AttributeType::SurfaceMaterial, "A"), 1);
    EXPECT_EQ(IndexOf(AttributeType::BuildingMaterial, "A"), 1);
    EXPECT_EQ(IndexOf(AttributeType::Composite, "A"), 1);
    // The sixth attribute made here but the third fill, so it gets 3: the other types do not
    // advance the count of fills.
    EXPECT_EQ(IndexOf(AttributeType::Fill, "C"), 3);
    EXPECT_NE(Tables().Find(AttributeType::Fill, 1)->Guid(),
              Tables().Find(AttributeType::Fill, 2)->Guid());
}

TEST_F(AttributeTablesTest, ExistingNameAnswersAlreadyExistsWithTheExistingIndexAndGuid) {
    API_Guid brickGuid{};
    ASSERT_EQ(Create(AttributeType::SurfaceMaterial, "Brick", &brickGuid), NoError);
    ASSERT_EQ(Create(AttributeType::SurfaceMaterial, "Tile"), NoError);

    GS::UniString name("Brick");
    API_AttributeRecord again = NamedRecord(AttributeType::SurfaceMaterial, name);
    // Differs from the stored value of 0, so the last check would show if the refused call had
    // written its data anyway.
    again.material.shine = 99;
    EXPECT_EQ(host.CreateAttribute(&again, nullptr), ErrAttributeExists);
    EXPECT_EQ(again.header.index, 1);
    EXPECT_EQ(again.header.guid, brickGuid);
    // A refused creation attaches no image, so there is nothing to delete here.
    EXPECT_EQ(again.material.texture.image, nullptr);
    EXPECT_EQ(Tables().Count(AttributeType::SurfaceMaterial), 2u);
    EXPECT_EQ(Tables().Find(AttributeType::SurfaceMaterial, name)->record.material.shine, 0);
}

TEST_F(AttributeTablesTest, OverwriteReplacesDataAndListsButKeepsIndexAndGuid) {
    // Takes index 1, so that "Hatch" gets 2 and a wrongly reassigned index would be easier to
    // notice.
    ASSERT_EQ(Create(AttributeType::Fill, "Other"), NoError);
    VectorFill fill("Hatch");
    ASSERT_EQ(host.CreateAttribute(&fill.record, &fill.definitions), NoError);
    const std::int16_t index = fill.record.header.index;
    const API_Guid guid = fill.record.header.guid;

    VectorFill changed("Hatch");
    changed.record.fill.hatchAngle = 1.5;
    changed.record.fill.lineCount = 1;
    // The constructor's lists have to go before fillLines is replaced, or the old handle would
    // leak. This also leaves linePartLengths null, which the overwrite must turn into an empty
    // stored list instead of keeping the two old entries.
    AttributeTables::ReleaseDefinitions(&changed.definitions);
    changed.definitions.fillLines = ListOf<API_FillLineEntry>({API_FillLineEntry{}});
    EXPECT_EQ(host.OverwriteAttribute(&changed.record, &changed.definitions), NoError);

    // The attribute was matched by type and name; the host wrote the index and GUID of the stored
    // one into the caller's header.
    EXPECT_EQ(changed.record.header.index, index);
    EXPECT_EQ(changed.record.header.guid, guid);
    const StoredAttribute* stored = Tables().Find(AttributeType::Fill, fill.name);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Index(), index);
    EXPECT_EQ(stored->Guid(), guid);
    EXPECT_EQ(stored->record.fill.hatchAngle, 1.5);
    EXPECT_EQ(stored->fillLines.size(), 1u);
    EXPECT_TRUE(stored->linePartLengths.empty());
    EXPECT_EQ(Tables().Count(AttributeType::Fill), 2u);
}

TEST_F(AttributeTablesTest, OverwriteOfAMissingAttributeAnswersAnErrorAndAddsNothing) {
    ASSERT_EQ(Create(AttributeType::BuildingMaterial, "Brick"), NoError);
    // The same name exists, but as a building material. Names are separate for each type, so the
    // overwrite finds nothing.
    GS::UniString name("Brick");
    API_AttributeRecord record = NamedRecord(AttributeType::SurfaceMaterial, name);
    EXPECT_EQ(host.OverwriteAttribute(&record, nullptr), ErrNotFound);
    EXPECT_EQ(Tables().Count(AttributeType::SurfaceMaterial), 0u);
}

TEST_F(AttributeTablesTest, StoresCopiesOfTheListsAndTheRecordWithoutItsNamePointer) {
    VectorFill fill("Hatch");
    ASSERT_EQ(host.CreateAttribute(&fill.record, &fill.definitions), NoError);
    // Changes the caller's list after the call. The stored frequency must stay 0.5, which proves
    // the host did not keep the handle.
    GS::HandleItems<API_FillLineEntry>(fill.definitions.fillLines)[0].frequency = 9.0;

    const StoredAttribute* stored = Tables().Find(AttributeType::Fill, fill.name);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, fill.name);
    // The pointer leads to text owned by the caller, which may be gone later. The table keeps the
    // name as its own copy instead.
    EXPECT_EQ(stored->record.header.nameText, nullptr);
    ASSERT_EQ(stored->fillLines.size(), 2u);
    EXPECT_EQ(stored->fillLines[0].frequency, 0.5);
    EXPECT_EQ(stored->fillLines[0].partCount, 4);
    ASSERT_EQ(stored->linePartLengths.size(), 2u);
    EXPECT_EQ(stored->linePartLengths[1].gap, 0.4);
}

TEST_F(AttributeTablesTest, SearchFindsByTypeAndExactName) {
    ASSERT_EQ(IndexOf(AttributeType::SurfaceMaterial, "Tile"), 1);
    ASSERT_EQ(IndexOf(AttributeType::SurfaceMaterial, "Brick Red"), 2);
    ASSERT_EQ(IndexOf(AttributeType::BuildingMaterial, "Brick Red"), 1);

    struct Case {
        AttributeType type;
        const char* name;
        GSErrCode result;
        // On failure this is the -5 put into the header before the search, which shows that a
        // failed search leaves the index alone.
        std::int16_t index;
    };
    // Letter case and a trailing space both count as differences. An empty name or an unknown type
    // such as 3 is a bad parameter, not a name that was not found.
    const Case cases[] = {
        {AttributeType::SurfaceMaterial, "Brick Red", NoError, 2},
        {AttributeType::BuildingMaterial, "Brick Red", NoError, 1},
        {AttributeType::SurfaceMaterial, "brick red", ErrNotFound, -5},
        {AttributeType::SurfaceMaterial, "Brick Red ", ErrNotFound, -5},
        {AttributeType::Fill, "Brick Red", ErrNotFound, -5},
        {AttributeType::SurfaceMaterial, "", ErrBadParameter, -5},
        {static_cast<AttributeType>(3), "Tile", ErrBadParameter, -5},
    };
    for (const Case& c : cases) {
        GS::UniString name(c.name);
        API_AttributeHeader header{};
        header.type = c.type;
        header.nameText = &name;
        header.index = -5;
        EXPECT_EQ(host.SearchAttribute(&header), c.result) << c.name;
        EXPECT_EQ(header.index, c.index) << c.name;
    }
}

TEST_F(AttributeTablesTest, TheNameFieldNamesTheAttributeWhenThereIsNoNamePointer) {
    // The zero-filled header has a null nameText, so the host has to take the name from the fixed
    // field. The search below then finds it through a name pointer, so both ways lead to the same
    // attribute.
    auto record = platform::ZeroFilled<API_AttributeRecord>();
    record.header.type = AttributeType::BuildingMaterial;
    ASSERT_TRUE(CopyToFixedField(GS::UniString("Concrete"), record.header.name));
    ASSERT_EQ(host.CreateAttribute(&record, nullptr), NoError);

    API_AttributeHeader search{};
    search.type = AttributeType::BuildingMaterial;
    GS::UniString name("Concrete");
    search.nameText = &name;
    EXPECT_EQ(host.SearchAttribute(&search), NoError);
    EXPECT_EQ(search.index, 1);
}

TEST_F(AttributeTablesTest, RefusesRecordsWhoseListsDoNotFitAndStoresNothing) {
    struct Case {
        const char* what;
        // Breaks one thing in a fill that would otherwise be accepted, so the refusal can come
        // from that change alone.
        std::function<void(VectorFill&)> spoil;
    };
    // For example, three lines are claimed while the list holds two, or the first line starts at
    // part offset 1 and its four parts run past the end of the part list. The broken size is one
    // entry plus 3 bytes, which is no whole number of entries. A name of NameFieldUnits characters
    // is already one too many.
    const Case cases[] = {
        {"line count above the list", [](VectorFill& f) { f.record.fill.lineCount = 3; }},
        {"parts beyond the part list",
         [](VectorFill& f) {
             GS::HandleItems<API_FillLineEntry>(f.definitions.fillLines)[0].partOffset = 1;
         }},
        {"negative part count",
         [](VectorFill& f) {
             GS::HandleItems<API_FillLineEntry>(f.definitions.fillLines)[1].partCount = -1;
         }},
        {"unknown subtype", [](VectorFill& f) { f.record.fill.subtype = 2; }},
        {"symbol fill without symbol lines",
         [](VectorFill& f) { f.record.fill.subtype = SymbolFillSubtype; }},
        {"list of a broken size",
         [](VectorFill& f) {
             // The old handle is freed first because the next line overwrites the sole pointer to
             // it.
             GS::DisposeHandle(f.definitions.linePartLengths);
             f.definitions.linePartLengths = GS::NewHandleClear(sizeof(API_LinePartLength) + 3);
         }},
        {"unknown type",
         [](VectorFill& f) { f.record.header.type = static_cast<AttributeType>(7); }},
        {"empty name", [](VectorFill& f) { f.name = GS::UniString(); }},
        {"name beyond the host's field",
         [](VectorFill& f) { f.name = GS::UniString(std::string(NameFieldUnits, 'N')); }},
    };
    for (const Case& c : cases) {
        VectorFill fill("Hatch");
        c.spoil(fill);
        EXPECT_EQ(host.CreateAttribute(&fill.record, &fill.definitions), ErrBadParameter) << c.what;
        // The last logged call is the refused one, and its note must say something about the
        // reason.
        EXPECT_FALSE(host.Log().Calls().back().note.empty()) << c.what;
        EXPECT_EQ(Tables().Count(AttributeType::Fill), 0u) << c.what;
    }
}

TEST_F(AttributeTablesTest, CompositeListsMustHoldTheSkinsAndOneMoreSkinLine) {
    struct Case {
        std::int16_t skinCount;
        std::size_t skins;
        std::size_t skinLines;
        GSErrCode result;
    };
    // With 2 skins the host wants 2 skin entries and 3 skin lines, so 2 lines or 1 skin entry is
    // refused. With 0 skins a single line is enough. A negative count is refused.
    const Case cases[] = {{2, 2, 3, NoError},
                          {2, 2, 2, ErrBadParameter},
                          {2, 1, 3, ErrBadParameter},
                          {0, 0, 1, NoError},
                          {-1, 0, 0, ErrBadParameter}};
    for (const Case& c : cases) {
        // The cases share one host, so each needs its own name, such as "Wall 223" and "Wall 222".
        // A repeated name could be answered as already existing instead of testing the lists.
        GS::UniString name("Wall " + std::to_string(c.skinCount) + std::to_string(c.skins) +
                           std::to_string(c.skinLines));
        API_AttributeRecord record = NamedRecord(AttributeType::Composite, name);
        record.composite.skinCount = c.skinCount;
        API_AttributeDefinitions lists{};
        lists.skins = GS::NewHandleOf<API_SkinEntry>(c.skins);
        lists.skinLines = GS::NewHandleOf<API_SkinLineEntry>(c.skinLines);
        EXPECT_EQ(host.CreateAttribute(&record, &lists), c.result) << name.ToUtf8();
        EXPECT_EQ(Tables().Find(AttributeType::Composite, name) != nullptr, c.result == NoError);
        // Needed after refusals too: the caller keeps its lists whatever the result.
        host.ReleaseDefinitions(&lists);
    }
}

TEST_F(AttributeTablesTest, ReleaseDefinitionsFreesEveryListAndClearsTheBlock) {
    // Compared as a difference, since other handles may already be alive in the process.
    const std::size_t before = GS::LiveHandleCount();
    API_AttributeDefinitions lists{};
    lists.fillLines = GS::NewHandleOf<API_FillLineEntry>(1);
    lists.linePartLengths = GS::NewHandleOf<API_LinePartLength>(2);
    lists.symbolLines = GS::NewHandleOf<API_SymbolLineEntry>(3);
    lists.skins = GS::NewHandleOf<API_SkinEntry>(1);
    lists.skinLines = GS::NewHandleOf<API_SkinLineEntry>(2);
    // One handle for each list, however many items it holds.
    ASSERT_EQ(GS::LiveHandleCount(), before + 5);

    EXPECT_EQ(host.ReleaseDefinitions(&lists), NoError);
    EXPECT_EQ(GS::LiveHandleCount(), before);
    EXPECT_EQ(lists.fillLines, nullptr);
    EXPECT_EQ(lists.skinLines, nullptr);
}

TEST_F(AttributeTablesTest, SurfaceMaterialsGetATextureImageTheCallerDeletes) {
    const std::size_t before = API_TextureImage::LiveCount();
    GS::UniString name("Brick");
    API_AttributeRecord record = NamedRecord(AttributeType::SurfaceMaterial, name);
    ASSERT_TRUE(CopyToFixedField(GS::UniString("brick.jpg"), record.material.texture.name));

    ASSERT_EQ(host.CreateAttribute(&record, nullptr), NoError);
    ASSERT_NE(record.material.texture.image, nullptr);
    EXPECT_EQ(record.material.texture.image->TextureName(), GS::UniString("brick.jpg"));
    EXPECT_EQ(API_TextureImage::LiveCount(), before + 1);
    delete record.material.texture.image;
    // The record is passed to the host again below, and without this it would still carry a
    // pointer to the deleted image.
    record.material.texture.image = nullptr;

    // Overwriting hands out a new image just as creating does, so it has to be deleted as well.
    ASSERT_EQ(host.OverwriteAttribute(&record, nullptr), NoError);
    EXPECT_EQ(API_TextureImage::LiveCount(), before + 1);
    delete record.material.texture.image;
    EXPECT_EQ(API_TextureImage::LiveCount(), before);

    // With the option off, creation still succeeds but the image stays null, so callers have to
    // cope with a material that has none.
    SimulationOptions withoutImages;
    withoutImages.attachTextureImages = false;
    SimulatedArchiCAD plain(withoutImages);
    API_AttributeRecord other = NamedRecord(AttributeType::SurfaceMaterial, name);
    ASSERT_EQ(plain.CreateAttribute(&other, nullptr), NoError);
    EXPECT_EQ(other.material.texture.image, nullptr);
}

// Two separate hosts with one seed must agree on the first GUID.
TEST(AttributeGuidTest, SeededHostsGiveTheSameVersion4Guids) {
    SimulatedArchiCAD first(SimulationOptions::Seeded(42));
    SimulatedArchiCAD second(SimulationOptions::Seeded(42));
    GS::UniString name("Brick");
    API_AttributeRecord a = NamedRecord(AttributeType::BuildingMaterial, name);
    API_AttributeRecord b = NamedRecord(AttributeType::BuildingMaterial, name);
    ASSERT_EQ(first.CreateAttribute(&a, nullptr), NoError);
    ASSERT_EQ(second.CreateAttribute(&b, nullptr), NoError);
    EXPECT_EQ(a.header.guid, b.header.guid);
    // In RFC byte order the high four bits of byte 6 hold the version, here 4, and the top two
    // bits of byte 8 hold the variant, binary 10, which is 2.
    RfcGuidBytes bytes = RfcBytesOf(a.header.guid);
    EXPECT_EQ(bytes[6] >> 4, 4);
    EXPECT_EQ(bytes[8] >> 6, 2);
}

TEST(AttributeGuidTest, AGuidNamesOneAttributeOfTheProjectWhateverTheSeed) {
    GS::UniString name("Brick");
    API_AttributeRecord first = NamedRecord(AttributeType::BuildingMaterial, name);
    SimulatedArchiCAD earlier(SimulationOptions::Seeded(42));
    ASSERT_EQ(earlier.CreateAttribute(&first, nullptr), NoError);

    // A project saved by a host of the same seed holds the GUID this host would give first.
    SimulatedArchiCAD host(SimulationOptions::Seeded(42));
    // Stands for an attribute read from a saved project. It is filled in by hand because Restore
    // takes the index and GUID as given, whereas CreateAttribute assigns them.
    StoredAttribute loaded;
    loaded.record.header.type = AttributeType::Fill;
    loaded.record.header.index = 1;
    loaded.record.header.guid = first.header.guid;
    loaded.name = GS::UniString("Hatch");
    AttributeTables& tables = host.Project().attributes;
    tables.Restore(loaded);
    API_AttributeRecord created = NamedRecord(AttributeType::BuildingMaterial, name);
    ASSERT_EQ(host.CreateAttribute(&created, nullptr), NoError);
    // Seed 42 would give this GUID first, as the earlier host showed. Since the restored fill
    // already has it, the host must move on to another.
    EXPECT_NE(created.header.guid, first.header.guid);

    loaded.record.header.type = AttributeType::SurfaceMaterial;
    // The type and the index count of surface materials are different, but the GUID is still
    // taken, so restoring throws.
    EXPECT_THROW(tables.Restore(loaded), std::runtime_error) << "the GUID is the fill's";
    // A null GUID means that there is none, so it is exempt from the uniqueness rule. Both surface
    // materials below are restored with it, under different indexes and names.
    loaded.record.header.guid = API_Guid{};
    tables.Restore(loaded);
    loaded.record.header.index = 2;
    loaded.name = GS::UniString("Tile");
    tables.Restore(loaded);
    EXPECT_EQ(tables.Count(AttributeType::SurfaceMaterial), 2u) << "the null GUID is none";
}

TEST_F(AttributeTablesTest, ALargeTableStillFindsEveryName) {
    // Indexes are 16-bit signed numbers, so this count must stay below 32768.
    for (int i = 1; i <= 20000; ++i) {
        ASSERT_EQ(
            Create(AttributeType::BuildingMaterial, ("Material " + std::to_string(i)).c_str()),
            NoError);
    }
    for (int i : {1, 9999, 20000}) {
        GS::UniString name("Material " + std::to_string(i));
        const StoredAttribute* found = Tables().Find(AttributeType::BuildingMaterial, name);
        ASSERT_NE(found, nullptr);
        // The names were created in order from 1 in an empty table, so the number in the name is
        // also the index.
        EXPECT_EQ(found->Index(), i);
    }
}

}  // namespace
}  // namespace bpm::testing
