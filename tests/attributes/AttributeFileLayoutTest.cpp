/*
 * Loads attribute files built from XML snippets and checks how their layout affects the resulting
 * database: child order, repeated children, mixed element kinds, repeated groups and empty files.
 * One test reorders a file and compares both databases as text; another takes its expected fills
 * from XPath queries run on the same XML. The helpers turn lists of attributes into lists of
 * names, so that a failed comparison shows which attribute is missing or out of place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/TextConversion.hpp"
#include "tests/attributes/AttributeXml.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

using namespace attribute_xml;

// Gives entries such as "S1:SymbolFill", so a fill loaded as the wrong kind fails the comparison
// even when its name is right.
std::vector<std::string> NamesAndKinds(const std::vector<std::shared_ptr<FillAttribute>>& fills) {
    std::vector<std::string> result;
    for (const auto& fill : fills) {
        result.push_back(ToUtf8(fill->name) + ":" + fill->TypeName());
    }
    return result;
}

// Keeps the order and any repeats of the list, which matters for a fill that is loaded once for
// each of two kinds.
template <class T>
std::vector<std::string> Names(const std::vector<std::shared_ptr<T>>& attributes) {
    std::vector<std::string> result;
    for (const auto& attribute : attributes) {
        result.push_back(ToUtf8(attribute->name));
    }
    return result;
}

// Every element below the attribute elements gets its children in the opposite order of names,
// children of one name keeping their order.
void ShuffleChildren(pugi::xml_node element) {
    // The handles are copied first because the loop below relinks the children, which would upset
    // a walk over the live list.
    std::vector<pugi::xml_node> children(element.children().begin(), element.children().end());
    // Greater-than sorts the names in descending order. The sort must be stable: skins or lines
    // that share a name carry meaning in their order, and swapping them would change the loaded
    // data.
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
        return std::string_view(a.name()) > std::string_view(b.name());
    });
    for (const pugi::xml_node& child : children) {
        // Each move puts the child at the end, so after the last one the children stand in sorted
        // order. The handle stays valid after the move and is used to go one level deeper.
        element.append_move(child);
        ShuffleChildren(child);
    }
}

std::string Shuffled(const std::string& xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    // The query selects the attribute elements themselves, so groups and attributes keep their
    // places and only the content of each attribute is reordered.
    for (const pugi::xpath_node& attribute :
         document.select_nodes("AttributeFile/RegisteredAttributes/Attributes/*")) {
        ShuffleChildren(attribute.node());
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// Everything the databases hold, as text.
std::string Describe(const AttributeDatabase& database) {
    // Two databases are equal for these tests when their texts are equal, so a field left out here
    // would go unchecked.
    std::ostringstream text;
    for (const auto& fill : database.Fills()) {
        text << *fill << fill->flags << "\n";
    }
    for (const auto& m : database.SurfaceMaterials()) {
        text << *m << m->materialType << "\n";
    }
    // References are written by the name of the attribute they are bound to, and an empty one as
    // "-". Pointers could not be compared between two separate loads.
    for (const auto& m : database.BuildingMaterials()) {
        text << *m << m->cutFillPen << " " << m->cutFillBackgroundPen << " "
             << m->thermalConductivity << " " << m->density << " " << m->heatCapacity << " "
             << m->embodiedEnergy << " " << m->embodiedCarbon << " " << m->showUncutLines << " "
             << m->collisionDetection << " " << (m->cutFill ? ToUtf8(m->cutFill->name) : "-") << " "
             << (m->cutMaterial ? ToUtf8(m->cutMaterial->name) : "-") << "\n";
    }
    for (const auto& c : database.Composites()) {
        text << *c << c->flags << " " << c->totalThickness << "\n";
        // Skins and line components are written in list order, so a change of their order shows up
        // as a difference.
        for (const CompositeSkin& skin : c->Skins()) {
            text << (skin.buildingMaterial ? ToUtf8(skin.buildingMaterial->name) : "-") << " "
                 << skin.thickness << " " << skin.endFacePen << " " << skin.flags << "\n";
        }
        for (const CompositeLineComponent& line : c->LineComponents()) {
            text << line.lineType << " " << line.pen << "\n";
        }
    }
    return text.str();
}

TEST(AttributeFileLayout, OrderOfTheChildElementsDoesNotMatter) {
    // The sample has repeated elements on several levels: two symbol lines, two names in the
    // surface, two skins and two face lines. Their order among themselves must survive the
    // shuffle. The skin with index 7 has no building material to refer to and covers the empty
    // reference.
    const std::string xml = File(
        Group("Fill Types",
              SymbolFill(1, "S",
                         "<Flags>ScaledFill</Flags><SymbolFillData><SFLine><BeginCoord><X>0</X>"
                         "<Y>0.5</Y></BeginCoord><EndCoord><X>1</X><Y>2</Y></EndCoord></SFLine>"
                         "<SFLine><BeginCoord><X>3</X><Y>4</Y></BeginCoord><EndCoord><X>5</X>"
                         "<Y>6</Y></EndCoord></SFLine></SymbolFillData>") +
                  VectorFill(2, "V",
                             "<VectorFillData>" + OffsetedLine(Parts({"1", "2", "3", "4"})) +
                                 "</VectorFillData>") +
                  ImageFill(3, "I")) +
        Group("Surfaces", Material(1, "M", 2, "<Name>A</Name><Name>B</Name>")) +
        Group("Building Materials",
              BuildingMaterial(1, "B", 3, 1,
                               "<ManuFacturer>Brenk</ManuFacturer><Description>D</Description>"
                               "<EmbodiedEnergy>1.5</EmbodiedEnergy>"
                               "<EmbodiedCarbon>2.5</EmbodiedCarbon>"
                               "<ShowUncutLines>true</ShowUncutLines>")) +
        Group("Composite Structures",
              Composite(1, "C",
                        "<Flags>CompositeSlab</Flags>" + Skin(1) + Skin(7, "") +
                            "<SkinFaceLine><LineType>1</LineType><Pen>2</Pen></SkinFaceLine>"
                            "<SkinFaceLine><LineType>3</LineType><Pen>4</Pen></SkinFaceLine>")));
    const std::string shuffled = Shuffled(xml);
    // In descending order YSpace comes before XSpace. This shows that the shuffle took effect;
    // without it the comparison below could pass on two identical files.
    ASSERT_LT(shuffled.find("<YSpace>"), shuffled.find("<XSpace>"));

    EXPECT_EQ(Describe(Load(shuffled)), Describe(Load(xml)));
}

TEST(AttributeFileLayout, RepeatedChildTakesTheFirst) {
    // The second value is inserted directly after the first and differs from it, so the result
    // tells which one was read: 0.25 rather than 0.5, and 5 rather than 6.
    const std::string fill =
        Replace(VectorFill(1, "V"), "<Angle>0</Angle>", "<Angle>0.25</Angle><Angle>0.5</Angle>");
    const std::string material = Replace(Material(1, "M", 0), "<FillColor>5</FillColor>",
                                         "<FillColor>5</FillColor><FillColor>6</FillColor>");
    const AttributeDatabase database =
        Load(File(Group("Fill Types", fill) + Group("Surfaces", material)));
    EXPECT_EQ(database.Fills().at(0)->angle, 0.25);
    EXPECT_EQ(database.SurfaceMaterials().at(0)->fillColor, 5);
}

TEST(AttributeFileLayout, FillGroupYieldsSymbolThenVectorThenImageFills) {
    // The kinds are mixed in the file on purpose. The result is grouped by kind and keeps file
    // order within a kind, so I1 moves from first to last and S2 comes ahead of V1. The solid fill
    // and the surface element are left out.
    const AttributeDatabase database = Load(File(Group(
        "Fill Types", ImageFill(1, "I1") + VectorFill(2, "V1") + Fill("SolidFill", 3, "Solid") +
                          SymbolFill(4, "S1") + VectorFill(5, "V2") + SymbolFill(6, "S2") +
                          Material(7, "NotAFill", 0))));
    EXPECT_EQ(NamesAndKinds(database.Fills()),
              (std::vector<std::string>{"S1:SymbolFill", "S2:SymbolFill", "V1:VectorFill",
                                        "V2:VectorFill", "I1:ImageFill"}));
    // The surface element in the fill group is not picked up as a surface either; the group
    // decides what is looked for.
    EXPECT_TRUE(database.SurfaceMaterials().empty());
}

// The fills are sorted in one pass; the result must be the one of the three XPath queries.
TEST(AttributeFileLayout, FillKindsMatchTheFillTypeQueriesExactly) {
    // Fill F is loaded as an image fill too, so it is given the texture elements.
    const std::string texture =
        "<TextureName>t</TextureName><TextureStatus>0</TextureStatus>"
        "<TextureXSize>1</TextureXSize><TextureYSize>1</TextureYSize>"
        "<TextureRotAng>0</TextureRotAng>";
    // The queries match when any text node directly inside any FillType child equals the kind. So
    // CDATA (B), a second FillType (D) and text after an inner element (I) match. A leading space
    // (C), text split in two by a comment (E), a FillType nested in another element (G) and lower
    // case (H) do not. F matches two kinds.
    const std::string fills = VectorFill(1, "A") + Fill("<![CDATA[SymbolFill]]>", 2, "B") +
                              Fill(" SymbolFill", 3, "C") +
                              Fill("Solid</FillType><FillType>SymbolFill", 4, "D") +
                              Fill("Symbol<!-- split -->Fill", 5, "E") +
                              Fill("SymbolFill</FillType><FillType>ImageFill", 6, "F", texture) +
                              Replace(SymbolFill(7, "G"), "<FillType>SymbolFill</FillType>",
                                      "<Kind><FillType>SymbolFill</FillType></Kind>") +
                              Fill("symbolfill", 8, "H") + Fill("<Inner/>VectorFill", 9, "I");
    // Neither the fill in the group of another type nor the one in the second fill group may
    // appear in the result.
    const std::string xml =
        File(Group("Other", SymbolFill(10, "Elsewhere")) + Group("Fill Types", fills) +
             Group("Fill Types", SymbolFill(11, "SecondGroup")));

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.c_str()));
    // select_node returns the first match in document order, which is the group holding the fills
    // above.
    const pugi::xml_node group =
        document.select_node("AttributeFile/RegisteredAttributes/Attributes[@Type='Fill Types']")
            .node();
    std::vector<std::string> expected;
    // The queries run in the order symbol, vector, image, which gives the order expected of the
    // loader.
    for (const char* query :
         {"Fill[FillType/text()='SymbolFill']", "Fill[FillType/text()='VectorFill']",
          "Fill[FillType/text()='ImageFill']"}) {
        for (const pugi::xpath_node& fill : group.select_nodes(query)) {
            expected.push_back(fill.node().attribute("Name").value());
        }
    }
    ASSERT_EQ(expected, (std::vector<std::string>{"B", "D", "F", "A", "I", "F"}));

    EXPECT_EQ(Names(Load(xml).Fills()), expected);
}

// The side table names, for every loaded attribute, the element it was read from.
TEST(AttributeFileLayout, PlacesNameTheElementOfEveryLoadedAttribute) {
    // SV has two FillType children and is therefore loaded twice, as a symbol fill and as a vector
    // fill.
    const std::string xml = File(Group("Fill Types", VectorFill(1, "V") +
                                                         Fill("SymbolFill</FillType><FillType>"
                                                              "VectorFill",
                                                              2, "SV") +
                                                         SymbolFill(3, "S")) +
                                 Group("Surfaces", Material(4, "M", 0)) +
                                 Group("Building Materials", BuildingMaterial(5, "B", 0, 0)) +
                                 Group("Composite Structures", Composite(6, "C")));
    // The places are pugixml handles that do not own their nodes, so the file has to outlive them.
    const ParsedXmlFile file("attributes.xml", xml);
    AttributePlaces places;
    const AttributeDatabase database = LoadAttributeDatabase(file, nullptr, &places);
    const auto names = [](const std::vector<pugi::xml_node>& nodes) {
        std::vector<std::string> result;
        for (const pugi::xml_node& node : nodes) {
            result.emplace_back(node.attribute("Name").value());
        }
        return result;
    };
    // Entry i of a place list belongs to entry i of the matching database list, so both must give
    // the same names in the same order.
    EXPECT_EQ(names(places.fills), Names(database.Fills()));
    EXPECT_EQ(names(places.fills), (std::vector<std::string>{"SV", "S", "V", "SV"}));
    EXPECT_EQ(names(places.surfaceMaterials), Names(database.SurfaceMaterials()));
    EXPECT_EQ(names(places.buildingMaterials), Names(database.BuildingMaterials()));
    EXPECT_EQ(names(places.composites), (std::vector<std::string>{"C"}));
    // Both entries of SV point to the same element, not just to elements with equal names.
    EXPECT_EQ(places.fills[0], places.fills[3]);
}

TEST(AttributeFileLayout, ReadsOnlyTheNamedElementsOfTheFirstGroupOfAType) {
    // Three things must be skipped: the building material inside the surface group, the second
    // surface group with M2, and the CompositeSlab element. Roof is kept although its flag
    // differs, because the element name decides.
    const AttributeDatabase database = Load(
        File(Group("Surfaces", Material(1, "M1", 0) + BuildingMaterial(2, "NotASurface", 0, 0)) +
             Group("Surfaces", Material(3, "M2", 0)) +
             Group("Composite Structures",
                   Composite(1, "Wall") +
                       "<CompositeSlab Idx=\"2\" Name=\"Slab\"><TotalThickness>1</TotalThickness>"
                       "</CompositeSlab>" +
                       Composite(3, "Roof", "<Flags>CompositeRoof</Flags>"))));
    EXPECT_EQ(Names(database.SurfaceMaterials()), (std::vector<std::string>{"M1"}));
    EXPECT_TRUE(database.BuildingMaterials().empty());
    EXPECT_EQ(Names(database.Composites()), (std::vector<std::string>{"Wall", "Roof"}));
    // A loaded database with nothing to report gives a single line break, not an empty text, so
    // the skipped elements above left no message.
    EXPECT_EQ(database.ErrorText(), "\n");
}

TEST(AttributeFileLayout, FileWithoutGroupsGivesAnEmptyDatabase) {
    // Covers both forms of an empty file: no groups at all, and all four groups present without
    // content.
    for (const std::string& groups :
         {std::string(), Group("Fill Types", "") + Group("Surfaces", "") +
                             Group("Building Materials", "") + Group("Composite Structures", "")}) {
        const AttributeDatabase database = Load(File(groups));
        EXPECT_TRUE(database.Fills().empty());
        EXPECT_TRUE(database.SurfaceMaterials().empty());
        EXPECT_TRUE(database.BuildingMaterials().empty());
        EXPECT_TRUE(database.Composites().empty());
        EXPECT_EQ(database.ErrorText(), "\n");
    }
}

}  // namespace
}  // namespace bpm::testing
