/*
 * Checks how loading an attribute file fails and what the exceptions say. A missing required
 * value, a malformed fill pattern, broken UTF-8, an absent file and an absent root element each
 * have to end the load with an exception instead of leaving a partly filled database. Most cases
 * start from a valid XML text and damage one place in it, so the exception can be traced to that
 * place. Messages are compared in full, which makes their wording and spacing part of the tested
 * behaviour.
 */
#include <gtest/gtest.h>
#include <utf8.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "attributes/LoadAttributeDatabase.hpp"
#include "support/FileNotFoundException.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/ValkorException.hpp"
#include "support/XmlQuery.hpp"
#include "tests/attributes/AttributeXml.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

using namespace attribute_xml;

// One valid file with a single required value taken out, together with the two parts of the
// message that depend on the case.
struct MissingValueCase {
    const char* description;
    std::string xml;
    // The query as the reader issues it, relative to the element being read: "@Idx" for an
    // attribute, "Green" for a child element.
    const char* query;
    // Filled from ImportTypeName, so the cases do not repeat the type texts as literals.
    std::string typeName;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the description in its
// output instead of the raw contents of the struct.
void PrintTo(const MissingValueCase& c, std::ostream* os) {
    *os << c.description;
}

class MissingRequiredValue : public ::testing::TestWithParam<MissingValueCase> {};

TEST_P(MissingRequiredValue, EndsTheLoadNamingQueryAndType) {
    try {
        Load(GetParam().xml);
        FAIL() << "the load went through";
    } catch (const importers::PugiXmlImportException& e) {
        // The two blanks after "No" and the missing blank before the bracket belong to the
        // message.
        EXPECT_EQ(std::string(e.what()), std::string("Xml ImportError: No  result for query: ") +
                                             GetParam().query + "(looking for " +
                                             GetParam().typeName + ")");
    }
}

using importers::ImportTypeName;

// A coordinate pair is reported with the name of the missing component but the type of the whole
// pair: without XSpace the message names XSpace and glm::dvec2, and an offset that has X but no Y
// names Y. The descriptions become part of the test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Values, MissingRequiredValue,
    ::testing::Values(
        MissingValueCase{"FillName",
                         File(Group("Fill Types", Replace(SymbolFill(1, "S"), "Name=\"S\"", ""))),
                         "@Name", ImportTypeName<std::wstring>()},
        MissingValueCase{"MaterialIdx",
                         File(Group("Surfaces", Replace(Material(1, "M", 0), "Idx=\"1\"", ""))),
                         "@Idx", ImportTypeName<std::int32_t>()},
        MissingValueCase{
            "XSpaceNamesTheCoordinate",
            File(Group("Fill Types", Replace(VectorFill(1, "V"), "<XSpace>1</XSpace>", ""))),
            "XSpace", ImportTypeName<glm::dvec2>()},
        MissingValueCase{
            "YSpaceNamesTheCoordinate",
            File(Group("Fill Types", Replace(VectorFill(1, "V"), "<YSpace>1</YSpace>", ""))),
            "YSpace", ImportTypeName<glm::dvec2>()},
        MissingValueCase{
            "LineOffset",
            File(Group("Fill Types",
                       VectorFill(1, "V",
                                  "<VectorFillData>" +
                                      Replace(OffsetedLine(""), "<Offset><X>1</X><Y>2</Y></Offset>",
                                              "<Offset><X>1</X></Offset>") +
                                      "</VectorFillData>"))),
            "Y", ImportTypeName<glm::dvec2>()},
        MissingValueCase{
            "ColourComponent",
            File(Group("Surfaces", Replace(Material(1, "M", 0), "<Green>65535</Green>", ""))),
            "Green", ImportTypeName<double>()},
        MissingValueCase{"BuildingMaterialId",
                         File(Group("Building Materials",
                                    Replace(BuildingMaterial(1, "B", 0, 0), "<ID>B-ID</ID>", ""))),
                         "ID", ImportTypeName<std::wstring>()},
        MissingValueCase{
            "SkinThickness",
            File(Group("Composite Structures",
                       Composite(1, "C",
                                 Replace(Skin(1), "<FillThickness>0.1</FillThickness>", "")))),
            "FillThickness", ImportTypeName<double>()},
        MissingValueCase{
            "LineComponentPen",
            File(Group("Composite Structures", Composite(1, "C",
                                                         "<SkinFaceLine><LineType>1</LineType>"
                                                         "</SkinFaceLine>"))),
            "Pen", ImportTypeName<std::int32_t>()}),
    [](const ::testing::TestParamInfo<MissingValueCase>& info) { return info.param.description; });

// A text replacement applied to a valid vector fill; an empty "to" removes the text altogether.
struct PatternCase {
    const char* description;
    const char* from;
    const char* to;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.description;
}

class InvalidPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(InvalidPattern, EndsTheLoadNamingTheFill) {
    // Index 12 and a name with non-ASCII characters show that the message identifies the fill and
    // gives its name back as UTF-8.
    const std::string fill = Replace(VectorFill(12, "Tégla 45°"), GetParam().from, GetParam().to);
    try {
        Load(File(Group("Fill Types", fill)));
        FAIL() << "the load went through";
    } catch (const ValkorException& e) {
        // All cases share this message, whether the pattern is absent, has the wrong length or
        // contains a wrong character.
        EXPECT_EQ(std::string(e.what()),
                  "Invalid Pattern in fill Idx=12 Name=Tégla 45°: 16 hexadecimal digits expected");
    }
}

// Short has 15 digits. NotHexadecimal has the right length of 16 but contains a Z. LeadingBlank
// has 16 valid digits after a blank, so it shows that the text is not trimmed before the check.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidPattern,
    ::testing::Values(PatternCase{"Missing", "<Pattern>FF00FF00FF00FF00</Pattern>", ""},
                      PatternCase{"Empty", "<Pattern>FF00FF00FF00FF00</Pattern>", "<Pattern/>"},
                      PatternCase{"Short", "FF00FF00FF00FF00", "FF00FF00FF00FF0"},
                      PatternCase{"VeryShort", "FF00FF00FF00FF00", "F"},
                      PatternCase{"NotHexadecimal", "FF00FF00FF00FF00", "FF00FF00FF00FFZ0"},
                      PatternCase{"LeadingBlank", "FF00FF00FF00FF00", " FF00FF00FF00FF00"}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return info.param.description; });

// C3 opens a two-byte sequence and E2 82 are the first two bytes of a three-byte one; both break
// off early. The exception of the UTF-8 library reaches the caller under its own type.
TEST(AttributeLoadFailure, MalformedUtf8InAWideTextEndsTheLoad) {
    EXPECT_THROW(Load(File(Group("Fill Types", SymbolFill(1, "\xC3")))), utf8::exception);
    EXPECT_THROW(Load(File(Group("Surfaces", Material(1, "M", 0, "<Name>\xE2\x82</Name>")))),
                 utf8::exception);
}

TEST(AttributeLoadFailure, MissingFileThrowsFileNotFound) {
    const std::string path = ::testing::TempDir() + "/no_such_attribute_file.xml";
    try {
        LoadAttributeDatabase(path);
        FAIL() << "the load went through";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "File not found: " + path);
    }
}

TEST(AttributeLoadFailure, FileWithoutTheRootThrows) {
    // The contents are plain text, the outer element without the inner one, and the inner element
    // without the outer one. All three lead to the same message, which names the whole path and
    // the file.
    for (const char* content : {"hello", "<AttributeFile/>", "<RegisteredAttributes/>"}) {
        const TempFile file("attributes.xml", content);
        try {
            LoadAttributeDatabase(file.Path());
            FAIL() << "the load went through for " << content;
        } catch (const FileNotFoundException&) {
            // Handlers are tried in order, so a wrong report of a missing file is caught here
            // before the ValkorException handler can see it.
            FAIL() << "the file exists";
        } catch (const ValkorException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Xml object AttributeFile/RegisteredAttributes not found in " + file.Path());
        }
    }
}

}  // namespace
}  // namespace bpm::testing
