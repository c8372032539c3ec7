/*
 * Tests a reader that fetches typed values from the children of one XML element by name. The cases
 * cover lookups in and out of document order, repeated names, absent values and their messages,
 * and paths through a nested element. One case also compares the reader with the general query
 * function, since both must give the same result.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>

#include "attributes/ChildValueReader.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/XmlQuery.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::detail;

using importers::ImportTypeName;
using importers::PugiXmlImportException;

// The nodes a test works with are handles into this fixture's document, so they are valid only
// while it lives. A second Parse in the same test would replace the document and leave earlier
// nodes dangling.
class ChildValueReaderTest : public ::testing::Test {
protected:
    pugi::xml_node Parse(const char* xml) {
        // An ASSERT cannot be used here, because it returns without a value and this function must
        // return a node.
        EXPECT_TRUE(document.load_string(xml));
        return document.document_element();
    }

    pugi::xml_document document;
};

TEST_F(ChildValueReaderTest, FindsTheFirstChildOfANameInAnyOrder) {
    const pugi::xml_node element =
        Parse("<E><!-- c --><C>3</C>text<B>2</B><A>1</A><B>22</B><?pi?><D>4</D><A>11</A></E>");
    // The requests jump forward, back and past the end: A, D, B, a missing name, then C, which
    // stands before all of them. The later duplicates 22 and 11 must not win, and the comment,
    // text and processing instruction between the children must not disturb the search.
    ChildValueReader values(element);
    EXPECT_EQ(values.Required<int>("A"), 1);
    EXPECT_EQ(values.Required<int>("D"), 4);
    EXPECT_EQ(values.Required<int>("B"), 2);
    EXPECT_EQ(values.Optional<int>("Missing", -1), -1);
    EXPECT_EQ(values.Required<int>("C"), 3);
    EXPECT_STREQ(values.Text("Absent"), "");
}

TEST_F(ChildValueReaderTest, StaysExactWhenManyChildrenArePassedOver) {
    std::string xml = "<E>";
    for (int i = 0; i < 40; ++i) {
        xml += "<N" + std::to_string(i) + ">" + std::to_string(i) + "</N" + std::to_string(i) + ">";
    }
    xml += "<N5>55</N5></E>";
    const pugi::xml_node element = Parse(xml.c_str());
    ChildValueReader values(element);
    // Asking for the last numbered child first passes over all the others, which must still be
    // found afterwards. N5 occurs twice, and the earlier 5 must win over the 55 at the end.
    EXPECT_EQ(values.Required<int>("N39"), 39);
    EXPECT_EQ(values.Required<int>("N5"), 5);
    EXPECT_EQ(values.Required<int>("N0"), 0);
    EXPECT_EQ(values.Required<int>("N20"), 20);
    EXPECT_EQ(values.Optional<int>("N40", -1), -1);
}

TEST_F(ChildValueReaderTest, MissingValuesGiveTheReadersMessages) {
    const pugi::xml_node element = Parse("<E><Inner><A>1</A></Inner><C><X>1</X></C></E>");
    ChildValueReader values(element);
    // The third argument is the path step that the reader puts before a name in its messages,
    // giving "Inner/B".
    ChildValueReader inner(element, values.Find("Inner"), "Inner");
    const std::string prefix = "Xml ImportError: No  result for query: ";
    try {
        // When no exception comes, FAIL records the failure and leaves the test, so the later
        // checks do not run.
        inner.Required<double>("B");
        FAIL();
    } catch (const PugiXmlImportException& e) {
        EXPECT_EQ(std::string(e.what()),
                  prefix + "Inner/B(looking for " + ImportTypeName<double>() + ")");
    }
    try {
        // The value is read as a double, but the message must name the second type, the vector.
        values.Required<double, glm::dvec2>("Space");
        FAIL();
    } catch (const PugiXmlImportException& e) {
        EXPECT_EQ(std::string(e.what()),
                  prefix + "Space(looking for " + ImportTypeName<glm::dvec2>() + ")");
    }
    try {
        // C has an X but no Y; the message names just the missing part, Y, without the C in front.
        values.Coordinate("C");
        FAIL();
    } catch (const PugiXmlImportException& e) {
        EXPECT_EQ(std::string(e.what()),
                  prefix + "Y(looking for " + ImportTypeName<glm::dvec2>() + ")");
    }
}

// "Inner/B" reaches into a later Inner when the first has no B, and so does the reader.
TEST_F(ChildValueReaderTest, PathValuesMissingInTheFirstStepLookFurther) {
    const pugi::xml_node element =
        Parse("<E><Inner><A>1</A></Inner><Inner><A>2</A><B>3</B></Inner></E>");
    ChildValueReader values(element);
    ChildValueReader inner(element, values.Find("Inner"), "Inner");
    // A occurs in both Inner elements and the first one wins, giving 1. B is found only in the
    // second, giving 3, and C is in neither, so the default is returned.
    EXPECT_EQ(inner.Required<int>("A"), 1);
    EXPECT_EQ(inner.Required<int>("B"), 3);
    EXPECT_EQ(inner.Optional<int>("C", -1), -1);

    // A reader can be built on an empty node; it is the request for a required value that throws.
    ChildValueReader none(element, pugi::xml_node(), "Outer");
    EXPECT_THROW(none.Required<int>("A"), PugiXmlImportException);
}

TEST_F(ChildValueReaderTest, CoordinateTakesTheFirstXAndY) {
    // Y stands before X in the first C, and the extra X of 9 and the whole second C must be
    // ignored.
    const pugi::xml_node element =
        Parse("<E><C><Y>2</Y><X>1</X><X>9</X></C><C><X>7</X><Y>8</Y></C></E>");
    ChildValueReader values(element);
    EXPECT_EQ(values.Coordinate("C"), glm::dvec2(1, 2));
    EXPECT_EQ(importers::ReadRequired<glm::dvec2>(element, "C"), glm::dvec2(1, 2));
}

}  // namespace
}  // namespace bpm::testing
