/*
 * Checks lookup by name in a database built directly from lists of attributes, and once in a
 * database loaded from XML. The fixture keeps a shared pointer to each attribute it hands over, so
 * a test can tell by pointer identity which of two equally named attributes was found. List order
 * therefore matters: where a name repeats within a list, the lookup must return the earlier entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "support/TextConversion.hpp"
#include "tests/attributes/AttributeXml.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

template <class T>
std::shared_ptr<T> Named(const char* name) {
    auto attribute = std::make_shared<T>();
    attribute->name = ToWide(name);
    return attribute;
}

// GoogleTest builds a new fixture for each test, so the test that moves the database away leaves
// the others unaffected.
class AttributeDatabaseFind : public ::testing::Test {
protected:
    std::shared_ptr<SymbolFillAttribute> symbol = Named<SymbolFillAttribute>("Közös");
    // Shares its name with the symbol fill on purpose; only the position in the fill list decides
    // which of the two is found.
    std::shared_ptr<VectorFillAttribute> vector = Named<VectorFillAttribute>("Közös");
    std::shared_ptr<VectorFillAttribute> hatch = Named<VectorFillAttribute>("Sraff");
    std::shared_ptr<ImageFillAttribute> image = Named<ImageFillAttribute>("Kép");
    std::shared_ptr<SurfaceMaterialAttribute> unnamed = Named<SurfaceMaterialAttribute>("");
    std::shared_ptr<SurfaceMaterialAttribute> plaster = Named<SurfaceMaterialAttribute>("Plaster");
    std::shared_ptr<BuildingMaterialAttribute> brickFirst =
        Named<BuildingMaterialAttribute>("Brick");
    std::shared_ptr<BuildingMaterialAttribute> brickSecond =
        Named<BuildingMaterialAttribute>("Brick");
    std::shared_ptr<CompositeAttribute> wall = Named<CompositeAttribute>("Wall");

    // The lists are declared after the attributes because members are initialised in declaration
    // order, and the pointers must exist before they are copied in here.
    AttributeDatabase database{
        {symbol, vector, hatch, image}, {unnamed, plaster}, {brickFirst, brickSecond}, {wall}};
};

TEST_F(AttributeDatabaseFind, FindsEveryFillKindAndTheFirstOfEqualNames) {
    EXPECT_EQ(database.FindFill(ToWide("Közös")), symbol);
    EXPECT_EQ(database.FindFill(ToWide("Sraff")), hatch);
    EXPECT_EQ(database.FindFill(ToWide("Kép")), image);
    EXPECT_EQ(database.FindBuildingMaterial(ToWide("Brick")), brickFirst);
    EXPECT_EQ(database.FindSurfaceMaterial(ToWide("Plaster")), plaster);
    EXPECT_EQ(database.FindComposite(ToWide("Wall")), wall);
}

TEST_F(AttributeDatabaseFind, EmptyNameFindsNothingEvenWhenAnAttributeHasIt) {
    EXPECT_EQ(database.FindSurfaceMaterial(L""), nullptr);
    EXPECT_EQ(database.FindFill(L""), nullptr);
}

// No case folding, trimming or prefix match is allowed: "Plaste" and "Plasterx" miss "Plaster" by
// one character at the end.
TEST_F(AttributeDatabaseFind, ComparesCodeUnitsExactly) {
    for (const char* name : {"plaster", "PLASTER", "Plaster ", " Plaster", "Plaste", "Plasterx"}) {
        EXPECT_EQ(database.FindSurfaceMaterial(ToWide(name)), nullptr) << name;
    }
    // Same letters, but the accent written as a combining mark.
    EXPECT_EQ(database.FindFill(ToWide("Ko\xCC\x88zo\xCC\x88s")), nullptr);
}

TEST_F(AttributeDatabaseFind, SearchesOnlyItsOwnList) {
    EXPECT_EQ(database.FindFill(ToWide("Plaster")), nullptr);
    EXPECT_EQ(database.FindComposite(ToWide("Brick")), nullptr);
    EXPECT_EQ(database.FindBuildingMaterial(ToWide("Wall")), nullptr);
    EXPECT_EQ(database.FindSurfaceMaterial(ToWide("Sraff")), nullptr);
}

TEST_F(AttributeDatabaseFind, AMoveTakesListsIndexAndErrorTextAlong) {
    // std::endl contributes the newline that the expected "line\n" ends with.
    database.ErrorStream() << "line" << std::endl;
    const AttributeDatabase moved(std::move(database));
    EXPECT_EQ(moved.Fills().size(), 4u);
    EXPECT_EQ(moved.SurfaceMaterials().size(), 2u);
    EXPECT_EQ(moved.BuildingMaterials().size(), 2u);
    EXPECT_EQ(moved.Composites().size(), 1u);
    // Still the first of the two bricks, so the name lookup works on the moved lists as it did
    // before.
    EXPECT_EQ(moved.FindBuildingMaterial(ToWide("Brick")), brickFirst);
    EXPECT_EQ(moved.ErrorText(), "line\n");
}

TEST(AttributeDatabase, RefusesAnEmptyPointer) {
    EXPECT_THROW(AttributeDatabase({}, {nullptr}, {}, {}), std::invalid_argument);
}

TEST(AttributeDatabase, LoadedSymbolFillIsFoundBeforeAVectorFillOfTheSameName) {
    using namespace attribute_xml;
    // The vector fill comes first in the file, yet the symbol fill ends up at position 0, because
    // loading lists symbol fills ahead of vector fills. The name lookup then returns that first
    // entry.
    const AttributeDatabase database =
        Load(File(Group("Fill Types", VectorFill(1, "Kettős") + SymbolFill(2, "Kettős"))));
    ASSERT_EQ(database.Fills().size(), 2u);
    EXPECT_EQ(database.FindFill(ToWide("Kettős")), database.Fills()[0]);
    EXPECT_EQ(database.FindFill(ToWide("Kettős"))->TypeName(), "SymbolFill");
}

}  // namespace
}  // namespace bpm::testing
