/*
 * Checks how the indexes in an attribute file become pointers between fills, surfaces, building
 * materials and composites. A shared set of XML groups contains valid, repeated and dangling
 * indexes; the tests load it in different group orders and with or without a list for problem
 * records. One helper checks the set's references by name, so it serves any load of these groups.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "support/LoadProblem.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/TextConversion.hpp"
#include "tests/attributes/AttributeXml.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

using namespace attribute_xml;

// Indexes repeat across kinds on purpose: every category has its own index space.
const std::string kFills =
    Group("Fill Types", SymbolFill(1, "S1") + VectorFill(1, "V1") + ImageFill(2, "I2"));
// M1 and M2 refer to existing fills, while no fill has the index 99 of M3.
const std::string kSurfaces =
    Group("Surfaces", Material(1, "M1", 1) + Material(2, "M2", 2) + Material(3, "M3", 99));
// The last two numbers are the cut fill and the cut surface. B2 has cut fill 0, which no fill here
// uses, and B3 has the dangling surface 99.
const std::string kBuildingMaterials =
    Group("Building Materials", BuildingMaterial(1, "B1", 1, 1) + BuildingMaterial(2, "B2", 0, 2) +
                                    BuildingMaterial(3, "B3", 2, 99));
// C1 has two valid skins and one with the unknown index 7; C2 has none.
const std::string kComposites = Group(
    "Composite Structures", Composite(1, "C1", Skin(1) + Skin(2) + Skin(7)) + Composite(2, "C2"));

// Checks that a lookup found something and passes the pointer on, so it can wrap the lookup in a
// single expression.
template <class T>
std::shared_ptr<T> Only(const std::shared_ptr<T>& found) {
    EXPECT_TRUE(found);
    return found;
}

// Checks every reference of the fixture, by name so that two loads can be compared.
void ExpectReferencesResolved(const AttributeDatabase& database) {
    // The comparisons below are between pointers, so a reference must lead to the very object the
    // database lists, not to an equal copy.
    const auto v1 = Only(database.FindFill(L"V1"));
    const auto i2 = Only(database.FindFill(L"I2"));
    const auto m1 = Only(database.FindSurfaceMaterial(L"M1"));
    const auto m2 = Only(database.FindSurfaceMaterial(L"M2"));
    const auto b1 = Only(database.FindBuildingMaterial(L"B1"));
    const auto b2 = Only(database.FindBuildingMaterial(L"B2"));
    const auto b3 = Only(database.FindBuildingMaterial(L"B3"));
    const auto c1 = Only(database.FindComposite(L"C1"));

    // Index 1 names the symbol and the vector fill; the one read later counts.
    EXPECT_EQ(m1->fill, v1);
    EXPECT_EQ(m2->fill, i2);
    EXPECT_EQ(database.FindSurfaceMaterial(L"M3")->fill, nullptr);

    // CutMaterial 1 is the surface M1, not fill 1.
    EXPECT_EQ(b1->cutFill, v1);
    EXPECT_EQ(b1->cutMaterial, m1);
    EXPECT_EQ(b2->cutFill, nullptr);  // no fill with index 0
    EXPECT_EQ(b2->cutMaterial, m2);
    EXPECT_EQ(b3->cutFill, i2);
    EXPECT_EQ(b3->cutMaterial, nullptr);

    // A skin with an unknown building material stays in the list with an empty pointer, hence
    // three skins rather than two. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(c1->Skins().size(), 3u);
    EXPECT_EQ(c1->Skins()[0].buildingMaterial, b1);
    EXPECT_EQ(c1->Skins()[1].buildingMaterial, b2);
    EXPECT_EQ(c1->Skins()[2].buildingMaterial, nullptr);
    EXPECT_TRUE(database.FindComposite(L"C2")->Skins().empty());
}

TEST(AttributeReferences, ResolveWithinTheirCategoryAndStayEmptySilentlyOtherwise) {
    const AttributeDatabase database =
        Load(File(kFills + kSurfaces + kBuildingMaterials + kComposites));
    ExpectReferencesResolved(database);
    // The dangling indexes 99, 99 and 7 leave no message; a lone line break is the text of a load
    // without messages.
    EXPECT_EQ(database.ErrorText(), "\n");
}

// The add-on passes over a dangling reference without a line; a reader of the records still
// learns where it is. An index below 1 is no reference.
TEST(AttributeReferences, ADanglingReferenceIsARecordWithoutALine) {
    const ParsedXmlFile file("attributes.xml",
                             File(kFills + kSurfaces + kBuildingMaterials + kComposites));
    LoadProblemList records;
    const AttributeDatabase database = LoadAttributeDatabase(file, &records);
    EXPECT_EQ(database.ErrorText(), "\n");

    // ids holds the name of the referring attribute and then the index that was not found.
    struct Expected {
        std::string field;
        std::string element;
        std::vector<std::string> ids;
    };
    const std::vector<Expected> expected = {
        {"FillIndex", "FillIndex", {"M3", "99"}},
        {"CutMaterial", "CutMaterial", {"B3", "99"}},
        {"Skin/BuildingMaterialIndex", "BuildingMaterialIndex", {"C1", "7"}}};
    // Exactly three records are expected, in the order surface, building material, composite. The
    // cut fill 0 of B2 finds nothing but is not recorded. The size must be checked first because
    // the loop indexes the list.
    ASSERT_EQ(records.All().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LoadProblem& record = records.All()[i];
        EXPECT_EQ(record.kind, LoadProblemKind::UnresolvedReference);
        EXPECT_EQ(record.line, "");
        EXPECT_EQ(record.field, expected[i].field);
        // The field can be a path such as Skin/BuildingMaterialIndex, while the element is the
        // innermost node, the one whose text is the missing index.
        EXPECT_STREQ(record.element.name(), expected[i].element.c_str());
        EXPECT_EQ(record.element.text().as_int(), std::stoi(expected[i].ids[1]));
        EXPECT_EQ(record.ids, expected[i].ids);
    }
}

TEST(AttributeReferences, GroupOrderInTheFileDoesNotMatter) {
    const AttributeDatabase canonical =
        Load(File(kFills + kSurfaces + kBuildingMaterials + kComposites));
    // Here each group comes before the groups it refers to, so references can only be resolved
    // once the whole file has been read.
    const AttributeDatabase reversed =
        Load(File(kComposites + kBuildingMaterials + kSurfaces + kFills));
    ExpectReferencesResolved(reversed);

    std::ostringstream canonicalText;
    std::ostringstream reversedText;
    // The address tells which of the two loads is being written and so selects its stream.
    for (const AttributeDatabase* database : {&canonical, &reversed}) {
        std::ostringstream& text = database == &canonical ? canonicalText : reversedText;
        for (const auto& a : database->Fills())
            text << *a;
        for (const auto& a : database->SurfaceMaterials())
            text << *a;
        for (const auto& a : database->BuildingMaterials())
            text << *a;
        for (const auto& a : database->Composites())
            text << *a;
    }
    EXPECT_EQ(reversedText.str(), canonicalText.str());
    EXPECT_EQ(reversed.ErrorText(), "\n");
}

TEST(AttributeReferences, CutFillZeroFindsAFillWithIndexZero) {
    // Unlike B2 in the shared set, this file does have a fill with index 0, so cut fill 0 resolves
    // to it. The cut surface 0 stays empty because there are no surfaces.
    const AttributeDatabase database =
        Load(File(Group("Fill Types", SymbolFill(0, "Zero")) +
                  Group("Building Materials", BuildingMaterial(1, "B", 0, 0))));
    EXPECT_EQ(database.BuildingMaterials().at(0)->cutFill, database.Fills().at(0));
    EXPECT_EQ(database.BuildingMaterials().at(0)->cutMaterial, nullptr);
}

TEST(AttributeReferences, BothAttributesOfARepeatedIndexStayListed) {
    const AttributeDatabase database =
        Load(File(Group("Surfaces", Material(5, "First", 0) + Material(5, "Second", 0)) +
                  Group("Building Materials", BuildingMaterial(1, "B", 0, 5))));
    EXPECT_EQ(database.SurfaceMaterials().size(), 2u);
    // Both surfaces have index 5 and the later one wins the reference, as with the two fills of
    // index 1 above.
    EXPECT_EQ(database.BuildingMaterials().at(0)->cutMaterial, database.SurfaceMaterials().at(1));
}

}  // namespace
}  // namespace bpm::testing
