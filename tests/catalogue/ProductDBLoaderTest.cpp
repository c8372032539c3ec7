/*
 * Runs the catalogue loader on small XML texts and checks the database it builds: field values,
 * tree links, error text, problem records and exceptions. Tests join the section constants with
 * the string helpers below, and Load puts the text through a temporary file; two tests parse the
 * text in memory instead, because they also need the records or the source nodes. Faults in
 * references are collected in ErrorText and the load goes on, while a missing file, a wrong root
 * or a missing required value throws. The tests share nothing but constant strings, so their order
 * is free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ProductDBLoader.hpp"
#include "catalogue/VariationUsage.hpp"
#include "support/FileNotFoundException.hpp"
#include "support/LoadProblem.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/TextConversion.hpp"
#include "support/ValkorException.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

// The temporary file object ends with this function, so whatever a test examines afterwards has to
// come from the returned database alone.
ProductDB Load(const std::string& xml) {
    const TempFile file("catalogue.xml", xml);
    return LoadProductDB(file.Path());
}

// Sections are pasted in as raw XML, unescaped and in the order given, which is what lets a test
// choose the section order.
std::string Root(const std::string& sections) {
    return "<Root>" + sections + "</Root>";
}

// One variation element; `body` goes inside, after the references.
std::string Variation(const std::string& id, const std::string& type, const std::string& family,
                      const std::string& product,
                      const std::string& body = "<AttributeResources/>") {
    // The values are not escaped, so a quote or ampersand in an argument would break the XML. An
    // empty argument gives an attribute that is present but empty, which the loader reports as an
    // undefined reference; leaving the attribute out altogether makes it throw.
    return "<ProductVariation variation_ID=\"" + id + "\" type_ID=\"" + type + "\" family_ID=\"" +
           family + "\" product_ID=\"" + product + "\">" + body + "</ProductVariation>";
}

// Calling this twice gives two separate Variations elements, which is how the test for repeated
// sections is built.
std::string Variations(const std::string& items) {
    return "<Variations>" + items + "</Variations>";
}

// The accented names make the wide-string comparisons further down depend on a correct conversion
// of the file's UTF-8 text.
const std::string kLayouts = R"(<Layouts><Layout id="L1" displayName="Futókötés"/></Layouts>)";
// C1 is the colour of the full variation; C2 is there to show that a reference picks the matching
// entry and not simply the first.
const std::string kColors =
    R"(<Colors><Color id="C1" displayName="Piros"/><Color id="C2" displayName="Barna"/></Colors>)";
// T1 has an icon and T2 has none, so both forms of the optional attribute are covered. T2 also
// serves as the competing type when variations contradict each other.
const std::string kTypes =
    R"(<ProductTypes><ProductType id="T1" displayName="Falazat" icon="fal.png"/>)"
    R"(<ProductType id="T2" displayName="Kémény"/></ProductTypes>)";
// With a single family, variations that name different types have to compete for the same family's
// parent.
const std::string kFamilies =
    R"(<ProductFamilies><Family id="F1" displayName="Tégla"/></ProductFamilies>)";
// The website text holds an escaped ampersand, which has to come back as a plain one. P2 has
// neither a website nor a variation in the shared data, so it stands for the unlinked product.
const std::string kProducts =
    R"(<Products><Product id="P1" displayName="Tégla 30"><website>https://brenk.hu/t30?a=1&amp;b=2</website></Product>)"
    R"(<Product id="P2" displayName="Magányos"/></Products>)";

// Object is written before wall on purpose of the ordering check: the expected usages have wall
// first. The switch values "True" and "no" cover an accepted and a refused spelling, and the
// composite element carries two names in one comma-separated text.
const std::string kFullVariation = Variation("V1", "T1", "F1", "P1",
                                             R"(<variation_icon>v1.png</variation_icon>
      <thickness>30</thickness>
      <variation_tooltip>Tégla 30 piros</variation_tooltip>
      <color_ID>C1</color_ID>
      <layout_ID>L1</layout_ID>
      <ElementUsages object="true" wall="true" bitmap2DEnabled="True" empty2DEnabled="no"/>
      <AttributeResources>
        <gsmObject>Brenk tégla</gsmObject>
        <fill2d>Tégla kitöltés</fill2d>
        <bitmap2d>Tégla kép</bitmap2d>
        <composite>Fal 30,Fal 38</composite>
        <buildingMaterial>Kerámia</buildingMaterial>
        <surfaceMaterial>Tégla felület</surfaceMaterial>
      </AttributeResources>)");

// A catalogue with the given sections and one variation V1 of T1/F1/P1 whose elements after the
// references are `body` followed by an empty AttributeResources.
ProductDB LoadVariation(const std::string& body, const std::string& sections = "") {
    // The empty AttributeResources is required, since the load throws without it. When no sections
    // are passed, T1, F1 and P1 are undefined, so the database carries an error line but still
    // keeps the variation; tests that load this way look only at the variation's own fields.
    return Load(Root(
        sections + Variations(Variation("V1", "T1", "F1", "P1", body + "<AttributeResources/>"))));
}

TEST(ProductDBLoader, ReadsEveryFieldAndLinksTheTree) {
    const ProductDB db = Load(
        Root(kLayouts + kColors + kTypes + kFamilies + kProducts + Variations(kFullVariation)));
    // ErrorText ends with a newline of its own after the problem lines, so a load without problems
    // gives "\n" and not an empty string, and one problem gives its line followed by two newlines.
    EXPECT_EQ(db.ErrorText(), "\n");

    ASSERT_EQ(db.GetLayouts().size(), 1u);
    EXPECT_EQ(db.GetLayouts()[0].name, L"Futókötés");
    ASSERT_EQ(db.GetColors().size(), 2u);
    ASSERT_EQ(db.GetTypes().size(), 2u);
    EXPECT_EQ(db.GetTypes()[0]->icon, "fal.png");
    // A missing icon attribute reads as an empty string and is no error, unlike a missing
    // displayName.
    EXPECT_EQ(db.GetTypes()[1]->icon, "");
    EXPECT_EQ(db.GetTypes()[1]->name, L"Kémény");
    ASSERT_EQ(db.GetProducts().size(), 2u);
    EXPECT_EQ(db.GetProducts()[0]->website, "https://brenk.hu/t30?a=1&b=2");
    EXPECT_EQ(db.GetProducts()[1]->website, "");

    ASSERT_EQ(db.GetVariations().size(), 1u);
    const ProductVariation& v = *db.GetVariations()[0];
    EXPECT_EQ(v.id, L"V1");
    EXPECT_EQ(v.icon, "v1.png");
    EXPECT_DOUBLE_EQ(v.thickness, 30.0);
    EXPECT_EQ(v.tooltip, L"Tégla 30 piros");
    // The XML has no displayName for a variation; its name is the tooltip text.
    EXPECT_EQ(v.name, v.tooltip);
    EXPECT_EQ(v.color->id, L"C1");
    EXPECT_EQ(v.color->name, L"Piros");
    EXPECT_EQ(v.layout->name, L"Futókötés");
    EXPECT_TRUE(v.bitmap2DEnabled);
    EXPECT_FALSE(v.empty2DEnabled);
    // Only wall and object count here. The two 2D switches sit on the same XML element but become
    // flags, not usages.
    ASSERT_EQ(v.usages.size(), 2u);
    EXPECT_EQ(v.usages[0]->GetIndex(), 0) << "wall comes first whatever the attribute order";
    EXPECT_EQ(v.usages[1]->GetIndex(), 5);
    EXPECT_EQ(v.attributeIds.gsmObject, L"Brenk tégla");
    EXPECT_EQ(v.attributeIds.fill2D, L"Tégla kitöltés");
    EXPECT_EQ(v.attributeIds.imageFill2D, L"Tégla kép");
    EXPECT_EQ(v.attributeIds.buildingMaterial, L"Kerámia");
    EXPECT_EQ(v.attributeIds.surfaceMaterial, L"Tégla felület");
    // The text "Fal 30,Fal 38" is split at the comma only, so the spaces inside the names stay.
    EXPECT_EQ(v.attributeIds.composites, (std::vector<std::wstring>{L"Fal 30", L"Fal 38"}));

    // The comparisons below are between pointers, so the tree has to hold the very objects of the
    // flat lists and not copies with equal identifiers. Each link is checked from both ends,
    // because the child list and the parent link are separate data.
    const auto& type = db.GetTypes()[0];
    const auto& family = db.GetFamilies()[0];
    const auto& product = db.GetProducts()[0];
    ASSERT_EQ(type->GetChildren().size(), 1u);
    EXPECT_EQ(type->GetChildren()[0], family);
    EXPECT_EQ(family->GetParent(), type);
    ASSERT_EQ(family->GetChildren().size(), 1u);
    EXPECT_EQ(family->GetChildren()[0], product);
    EXPECT_EQ(product->GetParent(), family);
    ASSERT_EQ(product->GetChildren().size(), 1u);
    EXPECT_EQ(product->GetChildren()[0], db.GetVariations()[0]);
    EXPECT_EQ(db.GetVariations()[0]->GetParent(), product);

    // A product no variation names stays outside the tree, and so does an unused type.
    EXPECT_EQ(db.GetProducts()[1]->GetParent(), nullptr);
    // P2 is still in the product list; being unlinked only means that walking down from the types
    // does not reach it.
    EXPECT_TRUE(db.GetProducts()[1]->GetChildren().empty());
    EXPECT_TRUE(db.GetTypes()[1]->GetChildren().empty());
}

// Everything a load produced that a section order could change.
std::string Summary(const ProductDB& db) {
    // The error text comes first, so two loads compare equal only if their messages also agree in
    // wording and order.
    std::string text = db.ErrorText();
    for (const auto& variation : db.GetVariations()) {
        // The parent is null for a variation whose references did not resolve, hence the dash
        // below. Colour and layout need no such test, since they can be read even when nothing was
        // referenced.
        const auto product = variation->GetParent();
        // The full variation gives "V1<P1 Piros Futókötés". An unlinked V2 without colour and
        // layout gives "V2<-" followed by two spaces, as both names are empty.
        text += valkor::ToUtf8(variation->id + L"<" + (product ? product->id : L"-") + L" " +
                               variation->color->name + L" " + variation->layout->name) +
                "\n";
    }
    // Child counts show whether the families ended up under the same types, which the variation
    // lines alone would not reveal.
    for (const auto& type : db.GetTypes()) {
        text += valkor::ToUtf8(type->id) + ":" + std::to_string(type->GetChildren().size()) + "\n";
    }
    return text;
}

TEST(ProductDBLoader, SectionOrderInTheFileDoesNotMatter) {
    // V2 names product P9, which kProducts does not define, so the comparison covers a load with a
    // problem as well as a variation that links.
    const std::string variations = Variations(kFullVariation + Variation("V2", "T2", "F1", "P9"));
    const ProductDB canonical =
        Load(Root(kLayouts + kColors + kTypes + kFamilies + kProducts + variations));
    // Here the variations stand before everything they refer to, so a loader that resolved
    // references while reading from top to bottom would report them all as undefined.
    const ProductDB reversed =
        Load(Root(variations + kProducts + kFamilies + kTypes + kColors + kLayouts));
    EXPECT_EQ(Summary(reversed), Summary(canonical));
    // Without this check the summaries could also agree because neither load noticed the undefined
    // product.
    EXPECT_NE(canonical.ErrorText().find("Undefined Product!"), std::string::npos);
}

TEST(ProductDBLoader, RepeatedSectionElementsAreAllRead) {
    const ProductDB db =
        Load(Root(kTypes + kFamilies + kProducts + Variations(Variation("V1", "T1", "F1", "P1")) +
                  Variations(Variation("V2", "T1", "F1", "P1"))));
    // Reading only the first Variations element would leave one entry here. The second element's
    // entries follow the first's, so V2 is at index 1, and both variations hang under the same
    // product.
    ASSERT_EQ(db.GetVariations().size(), 2u);
    EXPECT_EQ(db.GetVariations()[1]->id, L"V2");
    EXPECT_EQ(db.GetProducts()[0]->GetChildren().size(), 2u);
}

// Every section is optional: leaving them all out is neither an exception nor a reported problem.
TEST(ProductDBLoader, OnlyRootGivesAnEmptyDatabaseWithoutMessages) {
    const ProductDB db = Load("<Root/>");
    EXPECT_EQ(db.ErrorText(), "\n");
    EXPECT_TRUE(db.GetTypes().empty());
    EXPECT_TRUE(db.GetVariations().empty());
    EXPECT_TRUE(db.GetColors().empty());
}

TEST(ProductDBLoader, FileAndRootFaultsThrow) {
    EXPECT_THROW(LoadProductDB("no/such/catalogue.xml"), valkor::FileNotFoundException);
    // The file exists and is well-formed, so the only fault left is the name of its root element.
    const TempFile file("catalogue.xml", "<Catalogue/>");
    try {
        LoadProductDB(file.Path());
        // Reached only if the load did not throw. FAIL records the failure and leaves the test, so
        // the handler below is not needed for that case.
        FAIL() << "no exception";
    } catch (const valkor::ValkorException& e) {
        // The message ends with the path as it was passed in, so the expected text has to be put
        // together at run time.
        EXPECT_EQ(e.what(), "Xml object Root not found in " + file.Path());
    }
}

TEST(ProductDBLoader, DuplicateVocabularyEntriesKeepTheFirst) {
    // Both sections repeat an identifier with a different name, so the names checked below tell
    // which of the two entries was kept.
    const ProductDB db = LoadVariation(
        "<color_ID>C1</color_ID><layout_ID>L1</layout_ID>",
        R"(<Layouts><Layout id="L1" displayName="Első"/><Layout id="L1" displayName="Második"/></Layouts>)"
        R"(<Colors><Color id="C1" displayName="Piros"/><Color id="C1" displayName="Bordó"/></Colors>)" +
            kTypes + kFamilies + kProducts);
    // One line for each refused entry, layouts before colours, then the closing newline. The load
    // continues after both.
    EXPECT_EQ(db.ErrorText(),
              "Duplicate layout definition: L1\nDuplicate color definition: C1\n\n");
    ASSERT_EQ(db.GetColors().size(), 1u);
    ASSERT_EQ(db.GetLayouts().size(), 1u);
    // The reference resolves to the first definition, so the later one neither replaces it nor
    // stays in the list.
    EXPECT_EQ(db.GetVariations()[0]->color->name, L"Piros");
    EXPECT_EQ(db.GetVariations()[0]->layout->name, L"Első");
}

// A reference that is missing or empty is silent, while one that names an unknown entry is
// reported; in both cases the variation keeps an empty colour or layout.
TEST(ProductDBLoader, ColourAndLayoutReferences) {
    struct Case {
        const char* body;
        const wchar_t* colorName;
        const wchar_t* layoutName;
        const char* errors;
    };
    // The first row resolves both references. The next two show that absent and empty elements
    // mean the same. In the fourth, "c1" does not match "C1" because identifiers are
    // case-sensitive, and the last names an unknown layout.
    const Case cases[] = {
        {"<color_ID>C2</color_ID><layout_ID>L1</layout_ID>", L"Barna", L"Futókötés", "\n"},
        {"", L"", L"", "\n"},
        {"<color_ID/><layout_ID></layout_ID>", L"", L"", "\n"},
        {"<color_ID>c1</color_ID>", L"", L"", "Undefined Color c1 referenced in variation V1\n\n"},
        {"<layout_ID>Lx</layout_ID>", L"", L"",
         "Undefined Layout Lx referenced in variation V1\n\n"},
    };
    for (const auto& c : cases) {
        const ProductDB db =
            LoadVariation(c.body, kLayouts + kColors + kTypes + kFamilies + kProducts);
        const ProductVariation& v = *db.GetVariations()[0];
        // The colour and layout can be dereferenced even when nothing resolved; they then have an
        // empty name, so code reading a variation sees no null here.
        EXPECT_EQ(v.color->name, c.colorName) << c.body;
        EXPECT_EQ(v.layout->name, c.layoutName) << c.body;
        EXPECT_EQ(db.ErrorText(), c.errors) << c.body;
    }
}

// References are resolved from the top down, type, then family, then product, and the first one
// that fails ends the work on that variation.
TEST(ProductDBLoader, UnresolvedTreeReferencesAreReportedAndLeaveTheVariationUnlinked) {
    struct Case {
        const char* type;
        const char* family;
        const char* product;
        const char* errors;
        bool familyUnderType;
    };
    // The first row has three unknown identifiers yet gives one message, for the type. In the
    // third row type and family are known, so F1 is already under T1 when the product fails. The
    // last row's empty type_ID leaves two spaces in the message, because the empty value is
    // printed between its separators.
    const Case cases[] = {
        {"Tx", "Fx", "Px",
         "Undefined product type! type_ID: Tx family_ID: Fx product_ID: Px variation_ID: V1\n\n",
         false},
        {"T1", "Fx", "P1",
         "Undefined product family! type_ID: T1 family_ID: Fx product_ID: P1 variation_ID: V1\n\n",
         false},
        {"T1", "F1", "Px",
         "Undefined Product! type_ID: T1 family_ID: F1 product_ID: Px variation_ID: V1\n\n", true},
        {"", "F1", "P1",
         "Undefined product type! type_ID:  family_ID: F1 product_ID: P1 variation_ID: V1\n\n",
         false},
    };
    for (const auto& c : cases) {
        const ProductDB db = Load(Root(kTypes + kFamilies + kProducts +
                                       Variations(Variation("V1", c.type, c.family, c.product))));
        EXPECT_EQ(db.ErrorText(), c.errors) << c.type << c.family << c.product;
        // The variation stays in the list although it is linked to nothing, so code walking the
        // list must expect a null parent.
        ASSERT_EQ(db.GetVariations().size(), 1u);
        EXPECT_EQ(db.GetVariations()[0]->GetParent(), nullptr);
        EXPECT_TRUE(db.GetProducts()[0]->GetChildren().empty());
        // Only the row with an unknown product links the family, and both directions of that link
        // must agree with the flag.
        EXPECT_EQ(db.GetFamilies()[0]->GetParent() != nullptr, c.familyUnderType);
        EXPECT_EQ(db.GetTypes()[0]->GetChildren().size(), c.familyUnderType ? 1u : 0u);
    }
}

TEST(ProductDBLoader, ContradictingTypesAreReportedAndTheLaterParentWins) {
    // V1 puts F1 under T1, V2 and V3 put it under T2, and all three name the same product.
    const ProductDB db =
        Load(Root(kTypes + kFamilies + kProducts +
                  Variations(Variation("V1", "T1", "F1", "P1") + Variation("V2", "T2", "F1", "P1") +
                             Variation("V3", "T2", "F1", "P1"))));
    // Only V2 is reported. When V3 is handled the family's parent is already T2, so nothing
    // contradicts it any more.
    EXPECT_EQ(db.ErrorText(),
              "Inconsistent references found! type_ID: T2 family_ID: F1 product_ID: P1 "
              "variation_ID: V2\n\n");
    const auto& family = db.GetFamilies()[0];
    // T1 still lists the family after T2 has become its parent. After a contradiction, walking
    // down from the types therefore meets the family twice, while GetParent names only the later
    // type.
    EXPECT_EQ(db.GetTypes()[0]->GetChildren().size(), 1u);
    EXPECT_EQ(db.GetTypes()[1]->GetChildren().size(), 1u);
    EXPECT_EQ(family->GetParent(), db.GetTypes()[1]);
    // Three variations each link P1 to F1, but a child is listed once. The variations themselves
    // are three different objects, so the product has three children.
    EXPECT_EQ(family->GetChildren().size(), 1u);
    EXPECT_EQ(db.GetProducts()[0]->GetChildren().size(), 3u);
}

// Each line of the error text has its record, in the same order, about the element it names.
TEST(ProductDBLoader, ReportsEveryProblemAsARecordBesideItsLine) {
    using Kind = valkor::LoadProblemKind;
    struct Case {
        const char* name;
        std::string xml;
        Kind kind;
        const char* element;  // the name of the element the record is about; "" for none
        // The expected identifiers in their fixed order: the variation first, then what it refers
        // to. An unknown colour gives V1 and the colour, a tree problem gives variation, type,
        // family and product. A duplicate has just its own identifier and a parse error has none.
        std::vector<std::string> ids;
    };
    // Variations in the cases need defined types, families and products, otherwise a second
    // problem would join the one under test.
    const std::string tree = kTypes + kFamilies + kProducts;
    // Each case causes exactly one problem. A bad colour or layout is recorded at its own child
    // element, whereas a tree problem is recorded at the whole ProductVariation, because the
    // references are attributes of that element.
    const Case cases[] = {
        {"DuplicateLayout",
         Root(
             R"(<Layouts><Layout id="L1" displayName="a"/><Layout id="L1" displayName="b"/></Layouts>)"),
         Kind::DuplicateLayout,
         "Layout",
         {"L1"}},
        {"DuplicateColor",
         Root(
             R"(<Colors><Color id="C1" displayName="a"/><Color id="C1" displayName="b"/></Colors>)"),
         Kind::DuplicateColor,
         "Color",
         {"C1"}},
        {"UndefinedColor",
         Root(tree + Variations(Variation("V1", "T1", "F1", "P1",
                                          "<color_ID>kék</color_ID><AttributeResources/>"))),
         Kind::UndefinedColor,
         "color_ID",
         {"V1", "kék"}},
        {"UndefinedLayout",
         Root(tree + Variations(Variation("V1", "T1", "F1", "P1",
                                          "<layout_ID>Lx</layout_ID><AttributeResources/>"))),
         Kind::UndefinedLayout,
         "layout_ID",
         {"V1", "Lx"}},
        {"UndefinedType",
         Root(tree + Variations(Variation("V1", "Tx", "F1", "P1"))),
         Kind::UndefinedProductType,
         "ProductVariation",
         {"V1", "Tx", "F1", "P1"}},
        {"UndefinedFamily",
         Root(tree + Variations(Variation("V1", "T1", "Fx", "P1"))),
         Kind::UndefinedProductFamily,
         "ProductVariation",
         {"V1", "T1", "Fx", "P1"}},
        {"UndefinedProduct",
         Root(tree + Variations(Variation("V1", "T1", "F1", "Px"))),
         Kind::UndefinedProduct,
         "ProductVariation",
         {"V1", "T1", "F1", "Px"}},
        {"Inconsistent",
         Root(tree +
              Variations(Variation("V1", "T1", "F1", "P1") + Variation("V2", "T2", "F1", "P1"))),
         Kind::InconsistentReferences,
         "ProductVariation",
         {"V2", "T2", "F1", "P1"}},
        {"ParseError", "<Root><Colors></Root>", Kind::XmlParseError, "", {}},
    };
    for (const Case& c : cases) {
        // Parses the text directly, with no file on disk; the name given here is what a parse
        // error later reports as its path.
        const valkor::ParsedXmlFile file("catalogue.xml", c.xml);
        valkor::LoadProblemList records;
        const ProductDB db = LoadProductDB(file, &records);
        // The check has to stop the test, because the next line reads the first record. The error
        // text is printed to show which extra or missing problem spoilt the count.
        ASSERT_EQ(records.All().size(), 1u) << c.name << "\n" << db.ErrorText();
        const valkor::LoadProblem& record = records.All()[0];
        // With a single problem, ErrorText is the record's line, that line's newline and the
        // closing newline.
        EXPECT_EQ(record.line + "\n\n", db.ErrorText()) << c.name;
        EXPECT_EQ(record.kind, c.kind) << c.name;
        EXPECT_STREQ(record.element.name(), c.element) << c.name;
        EXPECT_EQ(record.ids, c.ids) << c.name;
        // Malformed XML gives a record and not an exception in this form of the call. There is no
        // element to point at, so the record carries the path and the parser's own offset into the
        // text.
        if (c.kind == Kind::XmlParseError) {
            EXPECT_EQ(record.path, "catalogue.xml");
            EXPECT_EQ(record.offset, file.Result().offset);
        }
    }
}

// The side table lines up with the loaded lists: a vocabulary entry given twice stands once.
TEST(ProductDBLoader, PlacesLineUpWithTheLoadedLists) {
    // L1 and V1 both occur twice, to set the two rules against each other: a repeated layout is
    // dropped, a repeated variation is kept.
    const std::string xml =
        Root(R"(<Layouts><Layout id="L1" displayName="a"/><Layout id="L1" displayName="b"/>)"
             R"(<Layout id="L2" displayName="c"/></Layouts>)" +
             kColors + kTypes + kFamilies + kProducts +
             Variations(Variation("V1", "T1", "F1", "P1") + Variation("V1", "T1", "F1", "P1")));
    // The places are pugixml nodes, which are mere handles into a parsed document, so this object
    // must stay alive for as long as they are read.
    const valkor::ParsedXmlFile file("catalogue.xml", xml);
    ProductDBPlaces places;
    // The record list is optional; null is passed because this test looks only at the places.
    const ProductDB db = LoadProductDB(file, nullptr, &places);
    // Writes each node as identifier, display name and a space, so the layout L1 named "a" becomes
    // "L1a ".
    const auto attributes = [](const std::vector<pugi::xml_node>& nodes, const char* name) {
        std::string result;
        for (const pugi::xml_node& node : nodes) {
            result += std::string(node.attribute(name).value()) +
                      node.attribute("displayName").value() + " ";
        }
        return result;
    };
    // "L1b" is absent: the place belongs to the entry that was kept, and L2 moves up to index 1
    // just as it does in the loaded list.
    EXPECT_EQ(attributes(places.layouts, "id"), "L1a L2c ");
    EXPECT_EQ(attributes(places.colors, "id"), "C1Piros C2Barna ");
    EXPECT_EQ(attributes(places.types, "id"), "T1Falazat T2Kémény ");
    EXPECT_EQ(places.families.size(), db.GetFamilies().size());
    EXPECT_EQ(places.products.size(), db.GetProducts().size());
    ASSERT_EQ(places.variations.size(), 2u);
    // Both variations have the identifier V1 but come from different elements, so index i must
    // lead to the i-th element and not to the first one with that identifier.
    EXPECT_NE(places.variations[0], places.variations[1]);
}

TEST(ProductDBLoader, SameIdentifiersInDifferentClassesDoNotInterfere) {
    // Type, family, product and variation are all called X, so a single identifier table shared by
    // the classes would link the wrong objects or report duplicates.
    const ProductDB db =
        Load(Root(R"(<ProductTypes><ProductType id="X" displayName="Típus"/></ProductTypes>)"
                  R"(<ProductFamilies><Family id="X" displayName="Család"/></ProductFamilies>)"
                  R"(<Products><Product id="X" displayName="Termék"/></Products>)" +
                  Variations(Variation("X", "X", "X", "X"))));
    EXPECT_EQ(db.ErrorText(), "\n");
    EXPECT_EQ(db.GetVariations()[0]->GetParent(), db.GetProducts()[0]);
    EXPECT_EQ(db.GetFamilies()[0]->GetParent(), db.GetTypes()[0]);
}

// Unlike colours and layouts, types may repeat an identifier and both stay in the list. Linking
// and finding then choose differently: the loader attaches the family to the last one, while
// FindProductType returns the first.
TEST(ProductDBLoader, TwoTypesWithOneIdentifierLinkToTheLaterAndFindTheEarlier) {
    const ProductDB db = Load(Root(
        R"(<ProductTypes><ProductType id="T" displayName="Első"/><ProductType id="T" displayName="Második"/></ProductTypes>)" +
        kFamilies + kProducts + Variations(Variation("V1", "T", "F1", "P1"))));
    ASSERT_EQ(db.GetTypes().size(), 2u);
    EXPECT_EQ(db.FindProductType(L"T")->name, L"Első");
    EXPECT_EQ(db.GetFamilies()[0]->GetParent()->name, L"Második");
    // The first type is found by its identifier but has no children, as the family went to the
    // second.
    EXPECT_TRUE(db.GetTypes()[0]->GetChildren().empty());
}

TEST(ProductDBLoader, UsageSwitches) {
    struct Case {
        const char* usages;
        std::vector<int> kinds;
        bool bitmap;
        bool empty;
    };
    // Only the word "true" in any letter case switches a usage on; "1", "yes" and " true" with a
    // leading space do not, so the first row leaves just wall. The second row lists the attributes
    // out of order and still yields ascending indexes. In the last row the second ElementUsages is
    // ignored, so only mesh, index 4, remains.
    const Case cases[] = {
        {R"(<ElementUsages wall="TRUE" fill="1" slab="yes" roof=" true"/>)", {0}, false, false},
        {R"(<ElementUsages skylight="true" mesh="true" fill="true" roof="true" slab="true" object="True" wall="true" empty2DEnabled="TRUE"/>)",
         {0, 1, 2, 3, 4, 5, 6},
         false,
         true},
        {R"(<ElementUsages/>)", {}, false, false},
        {"", {}, false, false},
        {R"(<ElementUsages mesh="true"/><ElementUsages wall="true"/>)", {4}, false, false},
    };
    for (const auto& c : cases) {
        const ProductDB db = LoadVariation(c.usages);
        const ProductVariation& v = *db.GetVariations()[0];
        std::vector<int> kinds;
        for (const auto& usage : v.usages) {
            kinds.push_back(usage->GetIndex());
            // Usages are shared objects, one for each index, so this compares identity and not
            // content.
            EXPECT_EQ(usage, SharedVariationUsage(usage->GetIndex()));
        }
        EXPECT_EQ(kinds, c.kinds) << c.usages;
        EXPECT_EQ(v.bitmap2DEnabled, c.bitmap) << c.usages;
        EXPECT_EQ(v.empty2DEnabled, c.empty) << c.usages;
    }
}

TEST(ProductDBLoader, AttributeResourceNames) {
    struct Case {
        const char* resources;
        AttributeIds expected;
    };
    // The expected values follow the member order gsmObject, fill2D, imageFill2D,
    // buildingMaterial, surfaceMaterial, composites. Composites are split at commas without
    // trimming and keep empty pieces, so " A , B," gives " A ", " B" and "". If "false" occurs
    // anywhere in the composite text, in any letter case, the whole list is empty. The other names
    // are cleared only when they equal "false" exactly apart from case, so "falsey" and " false"
    // survive.
    const Case cases[] = {
        {"<composite>A,B</composite>", {L"", L"", L"", L"", L"", {L"A", L"B"}}},
        {"<composite>A,,B</composite>", {L"", L"", L"", L"", L"", {L"A", L"", L"B"}}},
        {"<composite> A , B,</composite>", {L"", L"", L"", L"", L"", {L" A ", L" B", L""}}},
        {"<composite>A,notFaLSe,B</composite>", {}},
        {"<composite></composite>", {}},
        {"<bitmap2d>False</bitmap2d><fill2d>FALSE</fill2d><gsmObject>falsey</gsmObject>"
         "<surfaceMaterial> false</surfaceMaterial><buildingMaterial>false</buildingMaterial>",
         {L"falsey", L"", L"", L"", L" false", {}}},
    };
    for (const auto& c : cases) {
        // No types are defined, so the load also reports an undefined type; attribute names are
        // read regardless of that.
        const ProductDB db = Load(Root(Variations(Variation(
            "V1", "T1", "F1", "P1",
            std::string("<AttributeResources>") + c.resources + "</AttributeResources>"))));
        const AttributeIds& ids = db.GetVariations()[0]->attributeIds;
        EXPECT_EQ(ids.gsmObject, c.expected.gsmObject) << c.resources;
        EXPECT_EQ(ids.fill2D, c.expected.fill2D) << c.resources;
        EXPECT_EQ(ids.imageFill2D, c.expected.imageFill2D) << c.resources;
        EXPECT_EQ(ids.buildingMaterial, c.expected.buildingMaterial) << c.resources;
        EXPECT_EQ(ids.surfaceMaterial, c.expected.surfaceMaterial) << c.resources;
        EXPECT_EQ(ids.composites, c.expected.composites) << c.resources;
    }
}

TEST(ProductDBLoader, ThicknessReadsTheLeadingNumber) {
    struct Case {
        const char* body;
        double thickness;
    };
    // Leading spaces are skipped and text after the number is ignored, so "2.5cm" gives 2.5. Text
    // without a leading number gives 0 and no exception, the same as a missing element.
    const Case cases[] = {{"<thickness>2.5cm</thickness>", 2.5},
                          {"<thickness> 12</thickness>", 12.0},
                          {"<thickness>vastag</thickness>", 0.0},
                          {"", 0.0}};
    for (const auto& c : cases) {
        const ProductDB db = LoadVariation(c.body);
        EXPECT_DOUBLE_EQ(db.GetVariations()[0]->thickness, c.thickness) << c.body;
    }
}

// These values have no default, so their absence ends the load with an exception and no database
// is returned, in contrast to unresolved references.
TEST(ProductDBLoader, MissingRequiredValuesAbortTheLoad) {
    struct Case {
        std::string xml;
        const char* message;
    };
    // The messages name the query and the type it was to yield, and the two spaces after "No" are
    // part of the text. In the third case a valid product comes first, showing that one faulty
    // entry is enough to abort. The last case passes an empty body, which removes the default
    // AttributeResources.
    const Case cases[] = {
        {Root(R"(<ProductTypes><ProductType id="T1"/></ProductTypes>)"),
         "Xml ImportError: No  result for query: @displayName(looking for std::wstring)"},
        {Root(R"(<Layouts><Layout displayName="x"/></Layouts>)"),
         "Xml ImportError: No  result for query: @id(looking for std::wstring)"},
        {Root(
             R"(<Products><Product id="P" displayName="x"/><Product displayName="y"/></Products>)"),
         "Xml ImportError: No  result for query: @id(looking for std::wstring)"},
        {Root(Variations(
             R"(<ProductVariation variation_ID="V" family_ID="F" product_ID="P"><AttributeResources/></ProductVariation>)")),
         "Xml ImportError: No  result for query: @type_ID(looking for std::wstring)"},
        {Root(kTypes + kFamilies + kProducts + Variations(Variation("V1", "T1", "F1", "P1", ""))),
         "Xml ImportError: No  result for query: AttributeResources(looking for "
         "brenk::AttributeIds)"},
    };
    for (const auto& c : cases) {
        try {
            Load(c.xml);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.xml;
        } catch (const valkor::importers::PugiXmlImportException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.xml;
        }
    }
}

}  // namespace
}  // namespace bpm::testing
