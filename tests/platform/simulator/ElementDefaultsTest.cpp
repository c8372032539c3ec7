/*
 * Tests the default settings that the simulated host keeps for each element tool.
 * GetElementDefaults fills a record for the tool named in its header, and ChangeElementDefaults
 * copies from a record those fields whose mark is set in a second record, the mask. Several tests
 * walk the tool descriptions and compare raw bytes by field offset, so a field added to a tool's
 * description is covered without new test code. Object parameters travel in a memo beside the
 * record, as a handle list that the caller releases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/host/Handle.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/ElementTools.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

// A view of the record as bytes, so that fields can be compared by offset and size whatever their
// types are.
const unsigned char* Bytes(const API_ElementRecord& record) {
    return reinterpret_cast<const unsigned char*>(&record);
}

// The type has to be set before the call, because the host chooses the tool by it. The null memo
// means that no parameters are asked for.
API_ElementRecord DefaultsOf(SimulatedArchiCAD& host, ElementType type) {
    auto record = platform::ZeroFilled<API_ElementRecord>();
    record.header.type = type;
    EXPECT_EQ(host.GetElementDefaults(&record, nullptr), NoError);
    return record;
}

TEST(ElementDefaultsTest, EveryToolStartsZeroFilledWithItsTypeInTheHeader) {
    SimulatedArchiCAD host;
    for (const ToolDescription& tool : AllTools()) {
        API_ElementRecord record = DefaultsOf(host, tool.type);
        EXPECT_EQ(record.header.type, tool.type) << tool.name;
        // Starts after the header, which holds the type and so is not all zero.
        for (std::size_t i = sizeof(API_ElementHeader); i < sizeof record; ++i) {
            ASSERT_EQ(Bytes(record)[i], 0) << tool.name << " byte " << i;
        }
    }
}

TEST(ElementDefaultsTest, RecordsHoldTheNamedFieldsInRecordOrder) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
        {"wall", {"structure", "buildingMaterialIndex", "compositeIndex", "thickness"}},
        {"slab",
         {"structure", "buildingMaterialIndex", "compositeIndex", "surfaceMaterialIndex",
          "surfaceMaterialSwitch", "thickness", "fillSwitch", "fillPrefix", "fillIndex",
          "fillIndexSwitch", "furtherField"}},
        {"roof",
         {"structure", "buildingMaterialIndex", "compositeIndex", "fillPrefix", "fillIndex",
          "fillSwitchFirst", "fillSwitchSecond", "furtherField", "surfaceMaterialIndex",
          "surfaceMaterialSwitch", "thickness"}},
        {"fill", {"firstOwnField", "fillPrefix", "fillIndex", "furtherShortField", "furtherField"}},
        {"mesh",
         {"buildingMaterialIndex", "surfaceMaterialIndex", "surfaceMaterialSwitch", "meshSwitch",
          "thickness", "secondThickness", "fillPrefix", "fillIndex", "fillIndexSwitch"}},
        {"object", {"libraryPartIndex", "a", "b"}},
        {"skylight", {"libraryPartIndex", "a", "b"}},
    };
    for (const auto& [toolName, names] : expected) {
        const ToolDescription* tool = FindTool(toolName);
        ASSERT_NE(tool, nullptr) << toolName;
        std::vector<std::string> actual;
        // The first byte the next field may use. Padding between fields is allowed, but an offset
        // below this means that two fields overlap or are listed out of order.
        std::size_t end = sizeof(API_ElementHeader);
        for (const RecordField& field : tool->fields) {
            actual.emplace_back(field.name);
            EXPECT_GE(field.offset, end)
                << toolName << "." << field.name << " overlaps or is out of order";
            end = field.offset + FieldSize(field.kind);
        }
        EXPECT_LE(end, sizeof(API_ElementRecord));
        // The names must match completely and in order, so adding, renaming or moving a field in a
        // description means updating the table above.
        EXPECT_EQ(actual, names) << toolName;
    }
}

// Every field with a mark of its own, marked alone, changes that field (and the fields it
// covers) and nothing else.
TEST(ElementDefaultsTest, ChangeCopiesExactlyTheMarkedFields) {
    for (const ToolDescription& tool : AllTools()) {
        for (const RecordField& marked : tool.fields) {
            // This field has no mark of its own and follows the mark of another field. It is
            // checked below together with that one.
            if (marked.markOffset != marked.offset) {
                continue;
            }
            // A new host for each mark, since changes made by an earlier one would otherwise still
            // be in the defaults.
            SimulatedArchiCAD host;
            auto source = platform::ZeroFilled<API_ElementRecord>();
            source.header.type = tool.type;
            // Fills the bytes of each field with its position counted from one, so the third field
            // is all 3s. No value is zero, the untouched default, and a copy taken from the wrong
            // field would show.
            for (std::size_t f = 0; f < tool.fields.size(); ++f) {
                std::memset(reinterpret_cast<unsigned char*>(&source) + tool.fields[f].offset,
                            static_cast<int>(f + 1), FieldSize(tool.fields[f].kind));
            }
            auto mask = platform::ZeroFilled<API_ElementRecord>();
            // A mark is a single byte at the field's first position, whatever the size of the
            // field.
            reinterpret_cast<unsigned char*>(&mask)[marked.offset] = FieldMark;

            ASSERT_EQ(host.ChangeElementDefaults(&source, nullptr, &mask), NoError);
            API_ElementRecord result = DefaultsOf(host, tool.type);
            for (const RecordField& field : tool.fields) {
                // True for the marked field itself and for those that share its mark; the rest
                // must still be zero.
                const bool changes = field.markOffset == marked.offset;
                for (std::size_t i = field.offset; i < field.offset + FieldSize(field.kind); ++i) {
                    ASSERT_EQ(Bytes(result)[i], changes ? Bytes(source)[i] : 0)
                        << tool.name << ": marking " << marked.name << ", field " << field.name;
                }
            }
        }
    }
}

TEST(ElementDefaultsTest, TheSurfaceMaterialMarkAlsoChangesItsSwitch) {
    SimulatedArchiCAD host;
    auto slab = platform::ZeroFilled<API_ElementRecord>();
    slab.header.type = ElementType::Slab;
    slab.slab.surfaceMaterialIndex = 4;
    slab.slab.surfaceMaterialSwitch = 1;
    slab.slab.thickness = 0.3;
    auto mask = platform::ZeroFilled<API_ElementRecord>();
    // Marks the index alone. The switch comes along with it, while the thickness of 0.3 stays
    // behind and the default remains 0.
    MarkField(mask.slab, &API_SlabDefaults::surfaceMaterialIndex);

    ASSERT_EQ(host.ChangeElementDefaults(&slab, nullptr, &mask), NoError);
    const API_SlabDefaults& result = host.Project().defaults.Of(ElementType::Slab).slab;
    EXPECT_EQ(result.surfaceMaterialIndex, 4);
    EXPECT_EQ(result.surfaceMaterialSwitch, 1);
    EXPECT_EQ(result.thickness, 0.0);
}

TEST(ElementDefaultsTest, OnlyTheFirstByteOfAFieldMarksIt) {
    SimulatedArchiCAD host;
    auto wall = platform::ZeroFilled<API_ElementRecord>();
    wall.header.type = ElementType::Wall;
    wall.wall.thickness = 0.25;
    wall.wall.compositeIndex = 3;
    auto mask = platform::ZeroFilled<API_ElementRecord>();
    // Two ways of missing a mark: the right value in the second byte of a field, and a wrong
    // value, 0x7F, in the first byte. The call still succeeds, but neither field changes.
    reinterpret_cast<unsigned char*>(&mask.wall.thickness)[1] = FieldMark;
    reinterpret_cast<unsigned char*>(&mask.wall.compositeIndex)[0] = 0x7F;

    ASSERT_EQ(host.ChangeElementDefaults(&wall, nullptr, &mask), NoError);
    EXPECT_EQ(DefaultsOf(host, ElementType::Wall).wall.thickness, 0.0);
    EXPECT_EQ(DefaultsOf(host, ElementType::Wall).wall.compositeIndex, 0);
    EXPECT_FALSE(IsFieldMarked(mask.wall, &API_WallDefaults::thickness));

    // The same record with proper marks now takes effect, which shows that the mask alone held the
    // values back before.
    MarkEveryField(mask);
    ASSERT_EQ(host.ChangeElementDefaults(&wall, nullptr, &mask), NoError);
    EXPECT_EQ(DefaultsOf(host, ElementType::Wall).wall.thickness, 0.25);
    EXPECT_EQ(DefaultsOf(host, ElementType::Wall).wall.compositeIndex, 3);
}

TEST(ElementDefaultsTest, RefusesRecordsOfNoToolAndAMissingMask) {
    SimulatedArchiCAD host;
    auto record = platform::ZeroFilled<API_ElementRecord>();
    auto mask = platform::ZeroFilled<API_ElementRecord>();
    MarkEveryField(mask);
    // No tool has type 2, so both calls must refuse it even though the mask is valid.
    record.header.type = static_cast<ElementType>(2);
    EXPECT_EQ(host.GetElementDefaults(&record, nullptr), ErrBadParameter);
    EXPECT_EQ(host.ChangeElementDefaults(&record, nullptr, &mask), ErrBadParameter);
    // With a valid type again, the missing mask is the one reason left to refuse. A null mask is
    // an error, not a request to change everything or nothing.
    record.header.type = ElementType::Wall;
    EXPECT_EQ(host.ChangeElementDefaults(&record, nullptr, nullptr), ErrBadParameter);
    EXPECT_EQ(host.GetElementDefaults(nullptr, nullptr), ErrBadParameter);
}

TEST(ElementDefaultsTest, ObjectToolsKeepACopyOfTheMemosParameterList) {
    SimulatedArchiCAD host;
    const std::size_t before = GS::LiveHandleCount();
    const API_Parameter entries[] = {
        NumberParameter(GS::UniString("height"), 1.2),
        TextParameter(GS::UniString("colour"), GS::UniString("vörös"))};
    API_ElementMemo memo{NewParameterList(entries)};
    auto object = platform::ZeroFilled<API_ElementRecord>();
    object.header.type = ElementType::Object;
    // Left without marks on purpose: the parameter list of the memo is stored even when no field
    // of the record is marked.
    auto mask = platform::ZeroFilled<API_ElementRecord>();

    ASSERT_EQ(host.ChangeElementDefaults(&object, &memo, &mask), NoError);
    ASSERT_EQ(host.ReleaseParameterList(&memo.parameters), NoError);
    // The caller's list is gone and no other handle remains, yet the defaults still hold two
    // parameters, so they were copied out of the handle.
    EXPECT_EQ(GS::LiveHandleCount(), before);
    ASSERT_EQ(host.Project().defaults.ParametersOf(ElementType::Object).size(), 2u);

    API_ElementMemo copy{};
    // Asking with a memo creates a new list that belongs to the caller, hence the release and the
    // handle count below.
    ASSERT_EQ(host.GetElementDefaults(&object, &copy), NoError);
    std::vector<API_Parameter> got = ParameterListEntries(copy.parameters);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(ParameterName(got[1]), GS::UniString("colour"));
    EXPECT_EQ(ParameterText(got[1]), GS::UniString("vörös"));
    EXPECT_EQ(got[0].number, 1.2);
    host.ReleaseParameterList(&copy.parameters);
    EXPECT_EQ(GS::LiveHandleCount(), before);

    auto wall = platform::ZeroFilled<API_ElementRecord>();
    wall.header.type = ElementType::Wall;
    API_ElementMemo none{};
    ASSERT_EQ(host.GetElementDefaults(&wall, &none), NoError);
    // A wall has no parameters, so its memo keeps a null list and there is nothing to release.
    EXPECT_EQ(none.parameters, nullptr);
}

}  // namespace
}  // namespace bpm::testing
