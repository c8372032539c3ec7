/*
 * Checks the helpers that find a node or attribute of a pugixml tree by a query and convert its
 * text to a C++ type. Simple paths are compared with pugixml's own XPath engine on a document full
 * of awkward shapes, while the other tests read small documents and fix the conversions, the
 * defaults and the exact exception texts. Nodes are only handles into their document, so each test
 * keeps the xml_document alive while it uses them.
 */
#include <gtest/gtest.h>
#include <utf8.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>

#include "support/PugiXmlImportException.hpp"
#include "support/XmlQuery.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::importers;

pugi::xml_document Parse(const char* text, unsigned int options = pugi::parse_default) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text, options);
    // EXPECT rather than ASSERT, because an ASSERT can only leave a function that returns void. A
    // failed parse is reported and whatever was read is still returned.
    EXPECT_TRUE(result) << result.description();
    return document;
}

// Runs `action` and returns the what() text of the exception E it throws; fails otherwise.
template <class E, class Action>
std::string WhatOf(Action&& action) {
    // The handler for E stands first, since the one for std::exception would otherwise catch every
    // E derived from it. Both failing paths return an empty string, so the caller's comparison
    // with a message fails as well.
    try {
        action();
    } catch (const E& exception) {
        return exception.what();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "unexpected exception: " << other.what();
        return {};
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

// Shapes on which a hand-written walk can disagree with the XPath engine: the first match of an
// earlier step that has no match of the next step, repeated names, attributes before and after
// children, comments, processing instructions and CDATA between elements, prefixed names, names
// with '.', '-' and '_', an xmlns attribute (not an attribute for XPath), and names that begin
// with a sought name or with which a sought name begins, before the sought one.
constexpr const char* kTrickyDocument = R"(<?xml version="1.0"?>
<!-- leading comment -->
<?leading pi?>
<root xmlns="urn:default" version="2">
  <a i="0" idx="0" id="1" x="first"><c>no b here</c></a>
  <!-- between -->
  <?between data?>
  <a id="2"><b n="1">two-one</b><!-- c --><b n="2">two-two</b><b/></a>
  <a id="3"><b n="3"><![CDATA[cdata <b>]]></b><c><b>nested</b></c></a>
  <x:b xmlns:x="urn:x">prefixed</x:b>
  <bb>longer</bb><b>direct</b>
  <Nam>shorter</Nam><NameX>longer</NameX><Name>First</Name><?pi?><Name>Second</Name>
  <d><e><g>no f</g></e></d>
  <d><e/><e><f attr="v">deep</f></e><e><f attr="w">later</f></e></d>
  <n.1 a-b="dash" _u="under"><_x>underscore</_x></n.1>
  <text>element named text</text>
  <a-b>dash</a-b><div>operator name</div>
</root>)";

// Hits and misses are mixed on purpose: "a/b" must get past an <a> without <b>, "d/e/f" past a
// whole <d> without <f>, and "Names" or "a/@ids" only extend names that exist. Paths starting with
// "root" match from the document alone.
const char* const kSimpleQueries[] = {
    "root",   "a",          "b",    "c",        "a/b",           "a/b/@n",     "a/@id",
    "a/@x",   "a/@missing", "a/c",  "a/c/b",    "a/b/c",         "d/e/f",      "d/e/f/@attr",
    "d/e/g",  "d/f",        "Name", "name",     "missing",       "a/missing",  "@version",
    "@xmlns", "@none",      "n.1",  "n.1/@a-b", "n.1/@_u",       "n.1/_x",     "text",
    "x:b",    "a-b",        "div",  "root/a/b", "root/@version", "root/a/c/b", "a/@i",
    "a/@idx", "bb",         "Nam",  "NameX",    "Names",         "a/@ids",
};

void ExpectSameAsXPath(const pugi::xml_node& context) {
    for (const char* query : kSimpleQueries) {
        const pugi::xpath_node walked = detail::SelectFirst(context, query);
        const pugi::xpath_node reference = context.select_node(query);
        // Two xpath_node values are equal when they refer to the same node and the same attribute,
        // so another element with equal text does not pass. Two empty results are equal too, which
        // covers the queries without a match.
        EXPECT_TRUE(walked == reference)
            << "query \"" << query << "\" from <" << context.name() << "> walked to <"
            << walked.node().name() << "> @" << walked.attribute().name() << ", XPath chose <"
            << reference.node().name() << "> @" << reference.attribute().name();
    }
}

TEST(XmlQueryTest, SimplePathsSelectWhatTheXPathEngineSelects) {
    // By default pugixml drops comments and processing instructions. The second round keeps them
    // as nodes between the elements, so the walk has to step over them.
    for (unsigned int options :
         {pugi::parse_default, pugi::parse_default | pugi::parse_comments | pugi::parse_pi}) {
        const pugi::xml_document document = Parse(kTrickyDocument, options);
        ExpectSameAsXPath(document);
        const pugi::xml_node root = document.child("root");
        ExpectSameAsXPath(root);
        // In the second round these children include comments and processing instructions, which
        // gives contexts that have no children of their own.
        for (const pugi::xml_node& child : root.children()) {
            ExpectSameAsXPath(child);
        }
    }
}

TEST(XmlQueryTest, SimplePathsFindTheFirstMatchInDocumentOrder) {
    const pugi::xml_document document = Parse(kTrickyDocument);
    const pugi::xml_node root = document.child("root");
    // The first <a> has no <b>, so the result comes from the second <a>; stopping at the first
    // match of each step would find nothing.
    EXPECT_EQ(ReadRequired<std::string>(root, "a/b"), "two-one");
    EXPECT_EQ(ReadRequired<std::int32_t>(root, "a/b/@n"), 1);
    // The first <c> under an <a> holds only text. The search has to go on to the <c> in the third
    // <a>.
    EXPECT_EQ(ReadRequired<std::string>(root, "a/c/b"), "nested");
    // The first <d> leads only to <g>, and the first <e> of the second <d> is empty, so the match
    // sits in the <e> after it.
    EXPECT_EQ(ReadRequired<std::string>(root, "d/e/f"), "deep");
    EXPECT_EQ(ReadRequired<std::string>(root, "d/e/f/@attr"), "v");
    EXPECT_EQ(ReadRequired<std::string>(root, "Name"), "First");
    EXPECT_EQ(ReadRequired<std::string>(root, "b"), "direct");
}

TEST(XmlQueryTest, ComplexQueriesGoThroughTheXPathEngine) {
    const pugi::xml_document document = Parse(R"(<Fills>
        <Fill><FillType>VectorFill</FillType><Name>Vector</Name></Fill>
        <Fill><FillType>SymbolFill</FillType><Name>Symbol one</Name></Fill>
        <Fill><FillType>SymbolFill</FillType><Name>Symbol two</Name></Fill>
        <Value>  12.5mm</Value>
      </Fills>)");
    const pugi::xml_node fills = document.child("Fills");

    // The type argument has no say in which node is chosen here; it shows up in the "looking for"
    // part of the exception text below.
    const pugi::xml_node symbol =
        SelectRequired<std::string>(fills, "Fill[FillType/text()='SymbolFill']").node();
    EXPECT_EQ(ChildText(symbol, "Name"), std::string("Symbol one"));
    EXPECT_EQ(ReadRequired<std::string>(fills, "Fill[FillType/text()='SymbolFill']/Name"),
              "Symbol one");
    // XPath counts from one, so Fill[2] is the first of the two symbol fills.
    EXPECT_EQ(ReadRequired<std::string>(fills, "Fill[2]/Name"), "Symbol one");
    EXPECT_EQ(ReadRequired<std::string>(fills, "Fill[last()]/Name"), "Symbol two");
    EXPECT_EQ(ReadRequired<std::string>(fills, "//Name"), "Vector");
    // Leading blanks are skipped and the number ends at the first character that does not belong
    // to it: "  12.5mm" gives 12.5.
    EXPECT_DOUBLE_EQ(ReadRequired<double>(fills.child("Value"), "text()"), 12.5);
    EXPECT_EQ(ReadOptional<std::string>(fills, "Fill[FillType='None']/Name", "none"), "none");
    EXPECT_EQ(WhatOf<PugiXmlImportException>(
                  [&] { SelectRequired<std::string>(fills, "Fill[FillType/text()='Solid']"); }),
              "Xml ImportError: No  result for query: Fill[FillType/text()='Solid'](looking for "
              "std::string)");
}

TEST(XmlQueryTest, ValueOfTakesTheFirstTextChildOrTheAttributeValue) {
    // Comments are kept in this document, so the first child of <commented> is a comment and the 3
    // is found only by looking further for text.
    const pugi::xml_document document =
        Parse(R"(<v><cm> 2.5cm</cm><commented><!--c-->3</commented><at n="7"/>)"
              R"(<mixed><i>skipped</i>after</mixed><cdata><![CDATA[<x>]]></cdata><empty/>)"
              R"(<holder><child>deep</child></holder></v>)",
              pugi::parse_default | pugi::parse_comments);
    const pugi::xml_node v = document.child("v");

    EXPECT_DOUBLE_EQ(ReadRequired<double>(v, "cm"), 2.5);
    EXPECT_EQ(ReadRequired<std::int32_t>(v, "commented"), 3);
    EXPECT_EQ(ReadRequired<std::int16_t>(v, "at/@n"), 7);
    EXPECT_EQ(ReadRequired<long>(v, "at/@n"), 7L);
    // The element before the text is passed over, and its own text "skipped" is not mixed in.
    EXPECT_EQ(ReadRequired<std::string>(v, "mixed"), "after");
    EXPECT_EQ(ReadRequired<std::string>(v, "cdata"), "<x>");
    // An element without text still counts as found: strings come out empty and numbers as 0, with
    // no exception. Only a query without a match throws.
    EXPECT_EQ(ReadRequired<std::string>(v, "empty"), "");
    EXPECT_EQ(ReadRequired<std::wstring>(v, "empty"), L"");
    EXPECT_EQ(ReadRequired<std::int32_t>(v, "empty"), 0);
    // Text counts only as a direct child; "deep" belongs to the nested element and is not
    // collected.
    EXPECT_EQ(ReadRequired<std::string>(v, "holder"), "");
    // Here the node passed in is itself the CDATA node, so its own value is the result.
    EXPECT_EQ(ValueOf<std::string>(v.child("cdata").first_child()), "<x>");
}

TEST(XmlQueryTest, WideStringsAreConvertedStrictly) {
    pugi::xml_document document;
    const char bytes[] = "<v><ok>\xC3\xA9gal\xC3\xA1</ok><bad>\xC3</bad></v>";
    // One is subtracted to leave out the terminating zero, and the encoding is named so that
    // pugixml does not guess it from the bytes.
    ASSERT_TRUE(
        document.load_buffer(bytes, sizeof(bytes) - 1, pugi::parse_default, pugi::encoding_utf8));
    const pugi::xml_node v = document.child("v");
    EXPECT_EQ(ReadRequired<std::wstring>(v, "ok"), L"\u00E9gal\u00E1");
    // 0xC3 opens a two-byte UTF-8 sequence, but '<' follows it. A narrow string passes the byte
    // through as it is, while the wide string has to decode it and throws.
    EXPECT_EQ(ReadRequired<std::string>(v, "bad"), "\xC3");
    EXPECT_THROW(ReadRequired<std::wstring>(v, "bad"), utf8::exception);
}

TEST(XmlQueryTest, MissingValuesAndEmptyNodesThrowWithTheirMessages) {
    const pugi::xml_document document = Parse("<Fill Name='a'><Pos><X>1</X></Pos></Fill>");
    const pugi::xml_node fill = document.child("Fill");

    EXPECT_EQ(WhatOf<PugiXmlImportException>([&] { SelectRequired<std::int32_t>(fill, "@Idx"); }),
              "Xml ImportError: No  result for query: @Idx(looking for " +
                  ImportTypeName<std::int32_t>() + ")");
    // Name exists as an attribute only. Without the '@' the query looks for elements, so nothing
    // matches.
    EXPECT_EQ(WhatOf<PugiXmlImportException>([&] { ReadRequired<std::wstring>(fill, "Name"); }),
              "Xml ImportError: No  result for query: Name(looking for std::wstring)");
    EXPECT_EQ(WhatOf<PugiXmlImportException>([&] { ValueOf<double>(pugi::xpath_node()); }),
              "Xml ImportError: Empty node! Maybe empty query result?");
    EXPECT_EQ(WhatOf<PugiXmlImportException>([&] { ValueOf<glm::dvec2>(pugi::xpath_node()); }),
              "Xml ImportError: Empty node! Maybe empty query result?");
    // Pos and its X are found, so the message names the inner query that failed, Y, together with
    // the type of the whole record rather than that of one coordinate.
    EXPECT_EQ(WhatOf<PugiXmlImportException>([&] { ReadRequired<glm::dvec2>(fill, "Pos"); }),
              "Xml ImportError: No  result for query: Y(looking for glm::dvec2)");
    EXPECT_TRUE(SelectRequired<std::int32_t>(fill, "@Name").attribute());
}

TEST(XmlQueryTest, RecordTypesAreNotReadFromAttributes) {
    const pugi::xml_document document = Parse("<P a='1'><X>1.5</X><Y>-2</Y></P>");
    const pugi::xml_node p = document.child("P");

    EXPECT_EQ(ValueOf<glm::dvec2>(pugi::xpath_node(p)), glm::dvec2(1.5, -2.0));
    EXPECT_EQ(ReadRequired<glm::dvec2>(document, "P"), glm::dvec2(1.5, -2.0));

    using NotImportable = NotImportableFromXmlAttributeException<glm::dvec2>;
    // Being derived from the general import exception, it also reaches handlers written for that
    // one.
    static_assert(std::is_base_of_v<PugiXmlImportException, NotImportable>);
    EXPECT_EQ(WhatOf<NotImportable>([&] { ReadRequired<glm::dvec2>(p, "@a"); }),
              "Xml ImportError: glm::dvec2 is not importable from xml_attribute!");
    // The attribute does exist, so the default does not apply; it replaces a missing match and
    // does not cover up a value that cannot be read.
    EXPECT_THROW(ReadOptional<glm::dvec2>(p, "@a", glm::dvec2(0.0)), NotImportable);
}

TEST(XmlQueryTest, ReadOptionalGivesTheDefaultOnlyWhenNothingMatches) {
    const pugi::xml_document document = Parse("<v a='4'><n>5</n><e/><bad>\xC3</bad></v>");
    const pugi::xml_node v = document.child("v");
    EXPECT_EQ(ReadOptional<std::int32_t>(v, "n", -1), 5);
    EXPECT_EQ(ReadOptional<std::int32_t>(v, "@a", -1), 4);
    EXPECT_EQ(ReadOptional<std::int32_t>(v, "missing", -1), -1);
    EXPECT_EQ(ReadOptional<std::int32_t>(v, "@missing", -1), -1);
    // <e/> matches, so its empty text wins over the default.
    EXPECT_EQ(ReadOptional<std::string>(v, "e", "default"), "");
    EXPECT_EQ(ReadOptional<glm::dvec2>(v, "missing", glm::dvec2(3.0, 4.0)), glm::dvec2(3.0, 4.0));
    // A null context node behaves like a query without a match instead of failing.
    EXPECT_EQ(ReadOptional<std::int32_t>(pugi::xml_node(), "n", -1), -1);
    EXPECT_THROW(ReadOptional<std::wstring>(v, "bad", L""), utf8::exception);
}

TEST(XmlQueryTest, ReadOptionalBoolIsTrueOnlyForTrueInAnyCase) {
    const pugi::xml_document document =
        Parse("<v flag='TRUE'><a>True</a><b>yes</b><c>1</c><d/><e> true</e><f>false</f></v>");
    const pugi::xml_node v = document.child("v");
    struct Case {
        const char* query;
        bool expected;
    };
    // Text is compared without trimming, so " true" in <e> is false, and neither "yes" nor "1"
    // counts as true. A missing element or attribute is false too.
    const Case cases[] = {{"@flag", true}, {"a", true},        {"b", false},
                          {"c", false},    {"d", false},       {"e", false},
                          {"f", false},    {"missing", false}, {"@none", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ReadOptionalBool(v, c.query), c.expected) << c.query;
    }
}

TEST(XmlQueryTest, ChildTextLooksAtDirectChildrenByExactName) {
    const pugi::xml_document document = Parse(
        "<v><Name>first</Name><Name>second</Name><Deep><Inner>x</Inner></Deep>"
        "<Cdata><![CDATA[c]]></Cdata><Empty/></v>");
    const pugi::xml_node v = document.child("v");
    EXPECT_STREQ(ChildText(v, "Name"), "first");
    EXPECT_STREQ(ChildText(v, "name"), "");
    EXPECT_STREQ(ChildText(v, "Inner"), "");
    // The argument is one element name and not a path, so the slash finds nothing although Deep
    // and Inner both exist.
    EXPECT_STREQ(ChildText(v, "Deep/Inner"), "");
    EXPECT_STREQ(ChildText(v, "Deep"), "");
    EXPECT_STREQ(ChildText(v, "Cdata"), "c");
    EXPECT_STREQ(ChildText(v, "Empty"), "");
    // A missing child gives an empty string and not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(ChildText(v, "Missing"), "");
    EXPECT_STREQ(ChildText(pugi::xml_node(), "Name"), "");
}

}  // namespace
}  // namespace bpm::testing
