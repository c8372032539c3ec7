/*
 * Imports a product variation's attributes into a simulated host and checks the create calls in
 * its log, the attributes stored in its project, and the error texts. The fixture links fills,
 * surfaces, building materials and composites through shared pointers and gives the same pointers
 * to the database, so a test can alter an attribute first and then import it. Names the database
 * lacks are reported in the database's own text or in a stream passed for them. Attributes
 * rejected for their texture name are reported in the fixture's error stream instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "attribute_creation/VariationImport.hpp"
#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"
#include "platform/host/FixedText.hpp"
#include "support/TextConversion.hpp"
#include "support/ValkorException.hpp"
#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using platform::AttributeType;
using ::testing::ElementsAre;
using valkor::ac::AttributeDatabase;
using valkor::ac::BuildingMaterialAttribute;
using valkor::ac::CompositeAttribute;
using valkor::ac::FillAttribute;
using valkor::ac::ImageFillAttribute;
using valkor::ac::SurfaceMaterialAttribute;
using valkor::ac::SymbolFillAttribute;
using valkor::ac::VectorFillAttribute;

// The expected message continues with the attribute's name and a line break, so a rejected Vakolat
// ends it with "attribute: Vakolat".
const std::string tooLong =
    "Texture name too long for the host (at most 255 UTF-16 units) in attribute: ";

// The attributes of a typical variation: its two 2D fills, a surface material with a fill of its
// own, a building material with a cut fill and a cut surface, and two composites.
class VariationImport : public ImportTest {
protected:
    // Members are initialised in declaration order, so an attribute must be declared before the
    // one that refers to it, and all of them before the database. With plasterFill below plaster,
    // the surface would be built from a pointer that is not yet constructed.
    std::shared_ptr<VectorFillAttribute> vectorFill = Named<VectorFillAttribute>(L"Vonalas");
    std::shared_ptr<ImageFillAttribute> imageFill = Named<ImageFillAttribute>(L"Kép");
    std::shared_ptr<VectorFillAttribute> surfaceFill = Named<VectorFillAttribute>(L"Saját");
    std::shared_ptr<SurfaceMaterialAttribute> surface = Surface(L"Tégla", surfaceFill);
    std::shared_ptr<VectorFillAttribute> cutFill = Named<VectorFillAttribute>(L"Metszet");
    std::shared_ptr<SymbolFillAttribute> plasterFill = Named<SymbolFillAttribute>(L"Pöttyös");
    std::shared_ptr<SurfaceMaterialAttribute> plaster = Surface(L"Vakolat", plasterFill);
    std::shared_ptr<BuildingMaterialAttribute> ceramic = Material(L"Kerámia", cutFill, plaster);
    std::shared_ptr<BuildingMaterialAttribute> wool = Material(L"Gyapot");
    std::shared_ptr<BuildingMaterialAttribute> mortar = Material(L"Habarcs");
    // Both composites have one line component more than they have skins: three for two skins here,
    // two for one skin in wall38. The test of a failing check removes one to break this.
    std::shared_ptr<CompositeAttribute> wall30 = Composite(L"Fal 30", {ceramic, wool}, 3);
    std::shared_ptr<CompositeAttribute> wall38 = Composite(L"Fal 38", {mortar}, 2);
    AttributeDatabase attributes{{vectorFill, imageFill, surfaceFill, cutFill, plasterFill},
                                 {surface, plaster},
                                 {ceramic, wool, mortar},
                                 {wall30, wall38}};

    // Each call builds a new variation but keeps the database, the host and the error stream, so a
    // second call meets what the first left behind. The database is passed as non-const, which
    // selects the import that writes GUIDs and missing names into it.
    void Import(AttributeIds ids) {
        ProductVariation variation;
        variation.attributeIds = std::move(ids);
        ImportVariationAttributes(variation, attributes, errors);
    }

    // The building material comes before the surface material in this list, although the import
    // creates the surface first. Saját, Metszet, Pöttyös, Vakolat, Gyapot and Habarcs are not
    // named here; the import reaches them through references.
    static AttributeIds Typical() {
        return {L"", L"Vonalas", L"Kép", L"Kerámia", L"Tégla", {L"Fal 30", L"Fal 38"}};
    }
};

TEST_F(VariationImport, ReferencedAttributesAreCreatedFirst) {
    Import(Typical());

    // A referenced attribute must exist in the host before its user can store its index. So Saját
    // precedes Tégla; Metszet, Pöttyös and Vakolat precede Kerámia; and Habarcs comes just before
    // Fal 38. Fal 30 also uses Kerámia, but that was already created for the variation itself, so
    // only Gyapot is added for it.
    EXPECT_THAT(CreateCalls(),
                ElementsAre("type=fill name=Vonalas", "type=fill name=Kép", "type=fill name=Saját",
                            "type=surfaceMaterial name=Tégla", "type=fill name=Metszet",
                            "type=fill name=Pöttyös", "type=surfaceMaterial name=Vakolat",
                            "type=buildingMaterial name=Kerámia",
                            "type=buildingMaterial name=Gyapot", "type=composite name=Fal 30",
                            "type=buildingMaterial name=Habarcs", "type=composite name=Fal 38"));
    const auto* ceramicStored = Stored(AttributeType::BuildingMaterial, L"Kerámia");
    // The stored references are indexes the host gave out, so they are compared with the index of
    // the attribute found by name rather than with fixed numbers.
    EXPECT_EQ(ceramicStored->record.buildingMaterial.cutFillIndex,
              Created(AttributeType::Fill, L"Metszet").Index());
    EXPECT_EQ(ceramicStored->record.buildingMaterial.cutMaterialIndex,
              Created(AttributeType::SurfaceMaterial, L"Vakolat").Index());
    EXPECT_EQ(Created(AttributeType::Composite, L"Fal 38").skins[0].buildingMaterialIndex,
              Created(AttributeType::BuildingMaterial, L"Habarcs").Index());
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(attributes.ErrorText(), "");
}

TEST_F(VariationImport, SecondCreateActionOverwritesWhatTheFirstCreated) {
    Import(Typical());
    const std::int16_t wallIndex = Created(AttributeType::Composite, L"Fal 30").Index();
    // Without clearing the log, the counts below would include the 12 creates of the first import.
    host.Log().ClearCalls();

    Import(Typical());

    // The second import still tries to create each of the 12 attributes, and each attempt is
    // followed by an overwrite. The composite keeps its index and the project still has five
    // fills, so nothing is duplicated.
    EXPECT_EQ(CountOf(platform::HostOperation::CreateAttribute), 12U);
    EXPECT_EQ(CountOf(platform::HostOperation::OverwriteAttribute), 12U);
    EXPECT_EQ(Created(AttributeType::Composite, L"Fal 30").Index(), wallIndex);
    EXPECT_EQ(host.Project().attributes.Count(AttributeType::Fill), 5U);
}

TEST_F(VariationImport, VariationNamingNothingMakesNoHostCall) {
    Import({});

    EXPECT_TRUE(host.Log().Calls().empty());
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(attributes.ErrorText(), "");
}

TEST_F(VariationImport, FillNamedTwiceIsCreatedOnce) {
    surface->fill = vectorFill;  // as binding the variation's fill to its surface does
    Import({L"", L"Vonalas", L"Vonalas", L"", L"Tégla", {}});

    // The fill is reached three times, twice by name and once through the surface, yet is created
    // once. Saját is absent because the surface no longer refers to it.
    EXPECT_THAT(CreateCalls(),
                ElementsAre("type=fill name=Vonalas", "type=surfaceMaterial name=Tégla"));
    EXPECT_EQ(Created(AttributeType::SurfaceMaterial, L"Tégla").record.material.fillIndex,
              Created(AttributeType::Fill, L"Vonalas").Index());
}

TEST_F(VariationImport, MissingSurfaceMaterialIsReportedAndTheRestImported) {
    Import({L"", L"Vonalas", L"Kép", L"Gyapot", L"Nincs ilyen", {L"Fal 38"}});

    // A name missing from the database adds a line to the database's text and leaves the error
    // stream empty. The composite named after it is still imported, together with its building
    // material Habarcs.
    EXPECT_EQ(attributes.ErrorText(), "Attribute was not found in xml: Nincs ilyen\n");
    EXPECT_THAT(CreateCalls(),
                ElementsAre("type=fill name=Vonalas", "type=fill name=Kép",
                            "type=buildingMaterial name=Gyapot",
                            "type=buildingMaterial name=Habarcs", "type=composite name=Fal 38"));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(VariationImport, ReadOnlyImportCreatesTheSameAndLeavesTheModelUntouched) {
    const AttributeIds ids = {L"", L"Vonalas", L"Kép", L"Kerámia", L"Nincs ilyen", {L"Fal 30"}};
    ProductVariation variation;
    variation.attributeIds = ids;
    std::ostringstream missingNames;
    // The const database selects the overload that cannot write to the model, so it takes a
    // separate stream for the missing names.
    ImportVariationAttributes(variation, std::as_const(attributes), errors, missingNames);
    const std::vector<std::string> readOnlyCalls = CreateCalls();

    EXPECT_EQ(missingNames.str(), "Attribute was not found in xml: Nincs ilyen\n");
    EXPECT_EQ(attributes.ErrorText(), "");
    // These are the eight attributes this import creates: the five found by name and the cut fill,
    // plaster fill and plaster surface behind Kerámia, plus Gyapot behind Fal 30, which makes wool
    // one of them.
    for (const auto& attribute : std::vector<std::shared_ptr<valkor::ac::Attribute>>{
             vectorFill, imageFill, cutFill, plasterFill, plaster, ceramic, wool, wall30}) {
        EXPECT_TRUE(attribute->guid.is_nil()) << valkor::ToUtf8(attribute->name);
    }
    EXPECT_NE(Created(AttributeType::Composite, L"Fal 30").skins[0].buildingMaterialIndex, 0)
        << "references still find what the import created";

    // The add-on's own model takes the GUIDs; the host sees the same creates.
    host.Log().ClearCalls();
    // The project still holds the attributes of the read-only import, but the log was cleared, so
    // the comparison covers the calls of this import alone.
    Import(ids);
    EXPECT_EQ(CreateCalls(), readOnlyCalls);
    EXPECT_FALSE(wall30->guid.is_nil());
    EXPECT_EQ(attributes.ErrorText(), missingNames.str());
    EXPECT_EQ(errors.str(), "");
}

TEST_F(VariationImport, CompositeThatFailsItsCheckLeavesTheEarlierAttributes) {
    // One line component is left for one skin, which the composite's check refuses.
    wall38->lineComponents.pop_back();

    EXPECT_THROW(Import(Typical()), valkor::ValkorException);

    // Nothing is rolled back when the import throws. Habarcs is missing as well, so the composite
    // is checked before its building materials are created.
    EXPECT_EQ(CreateCalls().size(), 10U);  // everything up to and including Fal 30
    EXPECT_EQ(Stored(AttributeType::Composite, L"Fal 38"), nullptr);
    EXPECT_EQ(Stored(AttributeType::BuildingMaterial, L"Habarcs"), nullptr);
}

// Texture names of n UTF-16 units; `surrogatePair` ends the name with one character of two units.
std::wstring TextureName(std::size_t units, bool surrogatePair = false) {
    // The pair takes the place of two letters, so the length stays the requested number of units:
    // 256 with a pair is 254 letters and 2 surrogates. With a pair, units must be at least 2.
    std::wstring name(surrogatePair ? units - 2 : units, L'a');
    if (surrogatePair) {
        // The two surrogates are appended as separate elements, so the string's size counts two
        // even where wchar_t is wide enough for the whole character.
        name += {wchar_t(0xD83D), wchar_t(0xDE00)};
    }
    return name;
}

struct TextureCase {
    const char* name;
    bool onSurface;  // else on the image fill
    std::wstring textureName;
    bool created;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TextureCase& c, std::ostream* out) {
    *out << c.name;
}

class TextureNameLength : public VariationImport,
                          public ::testing::WithParamInterface<TextureCase> {};

TEST_P(TextureNameLength, NameThatDoesNotFitIsReportedAndNotCreated) {
    const TextureCase& example = GetParam();
    if (example.onSurface) {
        surface->textureName = example.textureName;
    } else {
        imageFill->textureName = example.textureName;
    }
    const wchar_t* attribute = example.onSurface ? L"Tégla" : L"Kép";
    const AttributeType type =
        example.onSurface ? AttributeType::SurfaceMaterial : AttributeType::Fill;

    // Both candidates are imported in each case, but only one has the texture name under test, so
    // at most one error line can appear.
    Import({L"", L"", L"Kép", L"", L"Tégla", {}});

    const platform::StoredAttribute* stored = Stored(type, attribute);
    if (example.created) {
        // The pointer is dereferenced next, so a missing attribute has to end the test here.
        ASSERT_NE(stored, nullptr);
        const API_Texture& texture =
            example.onSurface ? stored->record.material.texture : stored->record.fill.texture;
        // Reading the whole name back shows that it was neither shortened nor changed on its way
        // into the fixed-size field.
        EXPECT_EQ(platform::FixedFieldText(texture.name).ToWide(), example.textureName);
        EXPECT_EQ(errors.str(), "");
    } else {
        EXPECT_EQ(stored, nullptr);
        EXPECT_EQ(errors.str(), tooLong + (example.onSurface ? "Tégla" : "Kép") + "\n");
    }
}

// The limit counts UTF-16 units, not characters. The 256-unit name with a pair has only 255
// characters and must still be refused, while 253 letters and a pair make exactly 255 units and
// fit. The last argument turns each case's name into part of the test name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureNameLength,
    ::testing::Values(TextureCase{"ImageFillAtTheLimit", false, TextureName(255), true},
                      TextureCase{"ImageFillOneUnitOver", false, TextureName(256), false},
                      TextureCase{"ImageFillOverByASurrogatePair", false, TextureName(256, true),
                                  false},
                      TextureCase{"SurfaceAtTheLimit", true, TextureName(255, true), true},
                      TextureCase{"SurfaceOneUnitOver", true, TextureName(256), false}),
    [](const ::testing::TestParamInfo<TextureCase>& info) { return info.param.name; });

TEST_F(VariationImport, RejectedSurfaceIsIndexZeroForItsUsersAndItsFillIsNotImported) {
    plaster->textureName = TextureName(300);

    Import(Typical());

    // The surface is refused before its own fill is imported, so Pöttyös does not reach the
    // project either.
    EXPECT_EQ(Stored(AttributeType::SurfaceMaterial, L"Vakolat"), nullptr);
    EXPECT_EQ(Stored(AttributeType::Fill, L"Pöttyös"), nullptr);
    const auto* ceramicStored = Stored(AttributeType::BuildingMaterial, L"Kerámia");
    ASSERT_NE(ceramicStored, nullptr);
    // Kerámia is still created; index 0 stands for the reference that could not be filled.
    EXPECT_EQ(ceramicStored->record.buildingMaterial.cutMaterialIndex, 0);
    EXPECT_EQ(errors.str(), tooLong + "Vakolat\n");
    // A rejected attribute keeps its empty GUID, so the model does not claim a host attribute for
    // it.
    EXPECT_EQ(plaster->guid, valkor::ac::AttributeGuid{});
}

}  // namespace
}  // namespace bpm::testing
