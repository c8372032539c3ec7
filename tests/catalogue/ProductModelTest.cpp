/*
 * Checks the catalogue's in-memory model with objects built by hand, without any XML: how elements
 * print, how a variation's tooltip is tied to its name, how the database adds and finds entries,
 * and how parent and child links behave. Each test creates its own objects, partly through the two
 * templates below, and compares either printed text or pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/AttributeIds.hpp"
#include "catalogue/ProductDB.hpp"
#include "support/ValkorException.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

// Naming the base class as T, as the element tests do, streams the value through a base reference,
// so the text has to be chosen by the object's actual class.
template <class T>
std::string Printed(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

template <class T>
std::shared_ptr<T> Element(const std::wstring& id, const std::wstring& name = L"") {
    auto element = std::make_shared<T>();
    element->id = id;
    element->name = name;
    return element;
}

struct AttributeIdsPrintCase {
    const char* label;
    AttributeIds ids;
    const char* expected;
};

TEST(AttributeIdsPrint, WritesLabelsValuesAndCompositeList) {
    // A value is followed directly by the next label, with no separator, as in "Ablakfill2D". Each
    // composite is followed by a comma, which is why one empty composite prints "{,}" and can be
    // told apart from the empty list "{}".
    const AttributeIdsPrintCase cases[] = {
        {"all empty",
         {},
         "gsmObject : fill2D : imageFill2D : buildingMaterial : surfaceMaterial :  COMPS: {}"},
        {"values and two composites",
         {L"Ablak", L"F1", L"Kép", L"Tégla", L"Felület", {L"A", L"B"}},
         "gsmObject : Ablakfill2D : F1imageFill2D : KépbuildingMaterial : Tégla"
         "surfaceMaterial : Felület COMPS: {A,B,}"},
        {"one empty composite",
         {L"", L"", L"", L"", L"", {L""}},
         "gsmObject : fill2D : imageFill2D : buildingMaterial : surfaceMaterial :  COMPS: {,}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printed(c.ids), c.expected) << c.label;
    }
}

TEST(ElementPrint, TreeElementsPrintTheirNameInParentheses) {
    EXPECT_EQ(Printed<ProductDBElement>(*Element<ProductType>(L"T", L"Kémények")), "(Kémények)");
    EXPECT_EQ(Printed<ProductDBElement>(*Element<ProductFamily>(L"F", L"")), "()");
    EXPECT_EQ(Printed<ProductDBElement>(*Element<Product>(L"P", L"Tégla 30")), "(Tégla 30)");
}

TEST(ElementPrint, VariationPrintsThicknessIdsAndColourName) {
    ProductVariation variation;
    variation.thickness = 2.5;
    variation.attributeIds.fill2D = L"F";
    EXPECT_EQ(Printed<ProductDBElement>(variation),
              "Thickness: 2.5 Att Ids: gsmObject : fill2D : FimageFill2D : buildingMaterial : "
              "surfaceMaterial :  COMPS: {} Color: ");
    // Whole numbers print without decimals, so 30 appears as "30" and not "30.0". The colour
    // contributes only its name; its identifier is not printed.
    variation.thickness = 30;
    variation.attributeIds = {};
    variation.color = {L"C1", L"Vörös"};
    EXPECT_EQ(Printed<ProductDBElement>(variation),
              "Thickness: 30 Att Ids: gsmObject : fill2D : imageFill2D : buildingMaterial : "
              "surfaceMaterial :  COMPS: {} Color: Vörös");
}

// The tooltip is the display name itself; a copy's must be the copy's own, not the original's.
TEST(ProductVariation, TooltipIsTheOwnDisplayNameAlsoInCopies) {
    // Held by a pointer so that it can be destroyed before the copies are examined.
    auto original = std::make_unique<ProductVariation>();
    original->name = L"Tégla 30";
    original->color = {L"C1", L"Vörös"};
    ProductVariation copy(*original);
    ProductVariation assigned;
    assigned = *original;
    // The rename comes after both copies were made: the original's tooltip must follow it, the
    // copies must keep the old text.
    original->name = L"Más";
    EXPECT_EQ(original->tooltip, L"Más");
    original.reset();
    for (const ProductVariation* variation : {&copy, &assigned}) {
        EXPECT_EQ(variation->tooltip, L"Tégla 30");
        // Equal text would not be enough. The same address proves that the two are one string
        // inside this very object, for the copy constructor and for assignment alike.
        EXPECT_EQ(&variation->tooltip, &variation->name);
        EXPECT_EQ(variation->color->name, L"Vörös") << "the colour outlives the original";
    }
}

TEST(IdNamePair, EqualityIgnoresTheName) {
    // Only the identifier counts, and its letter case matters.
    EXPECT_EQ((IdNamePair{L"A", L"x"}), (IdNamePair{L"A", L"y"}));
    EXPECT_NE((IdNamePair{L"A", L"x"}), (IdNamePair{L"a", L"x"}));
}

TEST(ProductDB, FindReturnsTheFirstElementWithTheIdentifier) {
    ProductDB database;
    const auto first = Element<ProductType>(L"T");
    const auto second = Element<ProductType>(L"T");
    // The list keeps both types with the same identifier, and the null added after them is
    // ignored, so the size below is 2.
    database.AddProductType(first);
    database.AddProductType(second);
    database.AddProductType(nullptr);
    const auto family = Element<ProductFamily>(L"T");
    database.AddProductFamily(family);
    const auto product = Element<Product>(L"P");
    database.AddProduct(product);

    EXPECT_EQ(database.GetTypes().size(), 2u);
    EXPECT_EQ(database.FindProductType(L"T"), first);
    EXPECT_EQ(database.FindProductFamily(L"T"), family);
    EXPECT_EQ(database.FindProduct(L"P"), product);
    // Look-ups match the identifier exactly: another letter case, a trailing space or an
    // identifier of another class finds nothing and gives null.
    EXPECT_EQ(database.FindProductType(L"t"), nullptr);
    EXPECT_EQ(database.FindProduct(L"P "), nullptr);
    EXPECT_EQ(database.FindProductFamily(L"P"), nullptr);

    // The indexes hold positions, so a moved database answers alike.
    const ProductDB moved = std::move(database);
    EXPECT_EQ(moved.FindProductType(L"T"), first);
}

TEST(ProductDB, AddColorRefusesAnIdentifierTwice) {
    ProductDB database;
    database.AddColor({L"C1", L"Piros"});
    // Two colours may share a name; only the identifier has to be unique.
    database.AddColor({L"C2", L"Piros"});
    try {
        database.AddColor({L"C1", L"Bordó"});
        FAIL() << "no exception";
    } catch (const valkor::ValkorException& e) {
        EXPECT_STREQ(e.what(), "Color with id=C1 already added!");
    }
    // The refused colour must leave no trace: the list keeps its size and C1 keeps its first name.
    ASSERT_EQ(database.GetColors().size(), 2u);
    EXPECT_EQ(database.GetColors()[0].name, L"Piros");
    ASSERT_NE(database.FindColor(L"C1"), nullptr);
    EXPECT_EQ(database.FindColor(L"C1")->name, L"Piros");
    EXPECT_EQ(database.FindColor(L"C3"), nullptr);
}

// AddChild returns whether the child was new to that parent's list. Adding the family to a second
// type redirects its parent link but does not remove it from the first type's list.
TEST(ProductTree, AddChildLinksWeaklyAndListsEachChildOnce) {
    auto first = Element<ProductType>(L"T1");
    auto second = Element<ProductType>(L"T2");
    auto family = Element<ProductFamily>(L"F");

    EXPECT_TRUE(first->AddChild(family));
    EXPECT_FALSE(first->AddChild(family));
    EXPECT_EQ(family->GetParent(), first);
    EXPECT_TRUE(second->AddChild(family));
    EXPECT_EQ(family->GetParent(), second);
    EXPECT_EQ(first->GetChildren().size(), 1u);

    // This was the only owner of the second type, so the link expires. It does not fall back to
    // the first type, although that one still lists the family.
    second.reset();
    EXPECT_EQ(family->GetParent(), nullptr) << "the parent link must not own the parent";
}

}  // namespace
}  // namespace bpm::testing
