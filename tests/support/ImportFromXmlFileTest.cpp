/*
 * Loads small XML files through ImportFromXmlFile and checks the database that comes back, the
 * text it collected and the exceptions thrown. A load finds the root element by its query and
 * hands it, with a context, to the database's constructor, which pulls items through the context's
 * Read. Problems met on the way end up in the database's ErrorText: a parse error first, then the
 * reader's lines, then one closing line break. The item texts steer ItemDatabase: "bad" reports a
 * line and goes on, "throw" aborts the load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FileNotFoundException.hpp"
#include "support/HasErrorStream.hpp"
#include "support/ImportCategory.hpp"
#include "support/ImportContext.hpp"
#include "support/ImportFromXmlFile.hpp"
#include "support/LoadTrace.hpp"
#include "support/ValkorException.hpp"
#include "support/XmlQuery.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

// Holds just the node's text, enough to tell which items arrived and in what order.
struct Item {
    std::string text;
};

// Reports the text "bad" as a problem but still keeps the item, so a test can place an error line
// without ending the load: `<Item Id='4'>bad</Item>` yields "Bad item: 4" and an entry in the
// list.
class ItemContext : public ImportContext<ItemContext, Item, std::int32_t, ImportCategory> {
public:
    // The item must already exist, as Read only fills it in. The key falls back to NullKey() when
    // the node has no Id attribute.
    void Read(const pugi::xml_node& node, std::shared_ptr<Item>& item, std::int32_t& key) {
        item->text = node.text().get();
        key = importers::ReadOptional<std::int32_t>(node, "@Id", NullKey());
        if (item->text == "bad") {
            ErrorStream() << "Bad item: " << key << std::endl;
        }
    }
};

// A type of its own, so that catching it shows the exception came from ItemDatabase and was not
// translated on the way.
class ThrowingItemError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Keeps the items it read; an item "throw" aborts the load. `registered` watches the context's
// registry from outside, to see it let go after the load.
class ItemDatabase : public HasErrorStream {
public:
    ItemDatabase(ItemContext& context, const pugi::xml_node& root) {
        for (const pugi::xml_node& node : root.children("Item")) {
            // Checked before the import, so the throwing item adds no error line itself, while the
            // items ahead of it have already been read and may have reported theirs.
            if (std::string(node.text().get()) == "throw") {
                throw ThrowingItemError("item says throw");
            }
            // Copies the text out of the shared item, so the list stays usable after the context
            // has let its items go.
            items.push_back(context.ImportElement<Item>(node)->text);
        }
        // Only an item with Id 1 sets the weak_ptr. An unset weak_ptr counts as expired too, so a
        // test of the registry's end needs that Id in its file.
        if (const auto first = context.Find<Item>(1)) {
            registered = first;
        }
    }

    std::vector<std::string> items;
    std::weak_ptr<Item> registered;
};

// Needs a value that a structurally broken file lacks.
class RequiringDatabase : public HasErrorStream {
public:
    // ReadRequired throws from the member initializer when Name is absent, so no object comes into
    // being. The context is not used.
    RequiringDatabase(ItemContext&, const pugi::xml_node& root)
        : name(importers::ReadRequired<std::string>(root, "Name")) {}

    std::string name;
};

// Runs the whole way from file to database with the types above. The default query fits files
// whose items sit under Data/Items.
ItemDatabase Load(const std::string& path, const char* rootQuery = "Data/Items") {
    return ImportFromXmlFile<ItemDatabase, ItemContext>(path, rootQuery);
}

TEST(ImportFromXmlFileTest, AWellFormedFileIsReadAndLeavesOneLineBreak) {
    const TempFile file("items.xml",
                        "<?xml version='1.0' encoding='UTF-8'?>\n<Data><Items>"
                        "<Item Id='1'>one</Item><Item Id='2'>two</Item></Items></Data>");
    const ItemDatabase database = Load(file.Path());
    EXPECT_EQ(database.items, (std::vector<std::string>{"one", "two"}));
    // A load without problems still leaves this line break, so an empty error text is not the sign
    // of success.
    EXPECT_EQ(database.ErrorText(), "\n");
    EXPECT_TRUE(database.registered.expired()) << "the context's registry must be gone";
}

TEST(ImportFromXmlFileTest, TheReadersProblemsComeBeforeTheMergeLineBreak) {
    const TempFile file(
        "items.xml", "<Data><Items><Item Id='4'>bad</Item><Item Id='5'>bad</Item></Items></Data>");
    // The reader ends each of its two lines itself; the second "\n" at the end is the closing
    // break.
    EXPECT_EQ(Load(file.Path()).ErrorText(), "Bad item: 4\nBad item: 5\n\n");
}

TEST(ImportFromXmlFileTest, AMissingFileThrowsFileNotFoundWithThePath) {
    const TempFile file("present.xml", "<Data/>");
    // The try block allows the message to be compared as well as the type. FAIL returns from the
    // test if Load comes back normally.
    try {
        Load(file.MissingPath());
        FAIL() << "nothing thrown";
    } catch (const FileNotFoundException& exception) {
        EXPECT_EQ(exception.what(), "File not found: " + file.MissingPath());
    }
}

// None of them is opened: a FIFO would block the open until a writer came.
TEST(ImportFromXmlFileTest, AFolderADeviceAFifoOrALinkToOneIsNamedAsNoRegularFile) {
    const TempFile file("present.xml", "<Data/>");
    const std::filesystem::path folder = std::filesystem::path(file.Path()).parent_path();
    const std::string fifo = (folder / "fifo.xml").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (folder / "link.xml").string();
    // The link leads to the folder that holds it, so following it ends at a folder. The message
    // must name the link's own path, not its target.
    std::filesystem::create_directory_symlink(folder, link);
    for (const std::string& path : {folder.string(), std::string("/dev/null"), fifo, link}) {
        try {
            Load(path);
            // ADD_FAILURE records the failure and carries on, unlike FAIL, so the remaining paths
            // are still tried.
            ADD_FAILURE() << "nothing thrown for " << path;
        } catch (const FileNotFoundException& exception) {
            // Handlers are tried in order, so a not-found error fails here and cannot pass for the
            // one expected below.
            ADD_FAILURE() << path << ": " << exception.what();
        } catch (const ValkorException& exception) {
            EXPECT_EQ(exception.what(), "not a regular file: " + path);
        }
    }
}

// Reading it whole would only end in a failed allocation; the file is sparse, so it costs no disk.
TEST(ImportFromXmlFileTest, AFileOverOneGibibyteIsRefusedWithItsSize) {
    const TempFile file("huge.xml", "<Data/>");
    // One byte past the limit tests the boundary: the limit is 1073741824 bytes, and the message
    // below must give 1073741825.
    std::filesystem::resize_file(file.Path(), kLargestDataFile + 1);
    try {
        Load(file.Path());
        FAIL() << "nothing thrown";
    } catch (const FileNotFoundException& exception) {
        FAIL() << exception.what();
    } catch (const ValkorException& exception) {
        EXPECT_EQ(exception.what(), "too large to read: " + std::string(file.Path()) +
                                        " holds 1073741825 bytes, over the 1 GiB a data file "
                                        "may hold");
    }
}

TEST(ImportFromXmlFileTest, ATraceLearnsTheFailedFileAndEveryLineCollectedBeforeTheFailure) {
    const TempFile first("first.xml", "<Data><Items><Item Id='4'>bad</Item></Items></Data>");
    const TempFile second("second.xml",
                          "<Data><Items><Item Id='5'>bad</Item><Item>throw</Item></Items></Data>");
    // Has to exist before the loads it watches. Its lines add up over both loads, the successful
    // one included, while the failed file stays empty until a load throws.
    const LoadTrace trace;
    Load(first.Path());
    EXPECT_EQ(trace.FailedFile(), "");
    EXPECT_THROW(Load(second.Path()), ThrowingItemError);
    EXPECT_EQ(trace.FailedFile(), second.Path());
    EXPECT_EQ(trace.CollectedLines(), "Bad item: 4\nBad item: 5\n");

    // Only the innermost trace records, and none once it has gone.
    {
        const LoadTrace inner;
        // Reports "Bad item: 4" once more, which must reach the inner trace alone; the outer one
        // keeps its two earlier lines.
        Load(first.Path());
        EXPECT_EQ(inner.CollectedLines(), "Bad item: 4\n");
    }
    EXPECT_EQ(trace.CollectedLines(), "Bad item: 4\nBad item: 5\n");
}

TEST(ImportFromXmlFileTest, AFileWithoutTheRootElementThrows) {
    struct Case {
        const char* bytes;
        const char* rootQuery;
    };
    // The first two inputs hold no element at all and the third lacks Items. In the last the query
    // does match, but an attribute, which cannot serve as root. The message must be the same in
    // each case, with the query and the path filled in.
    const Case cases[] = {
        {"hello", "Data/Items"},
        {"", "Data/Items"},
        {"<Data><Other/></Data>", "Data/Items"},
        {"<Data Items='attribute'/>", "Data/@Items"},
    };
    for (const Case& c : cases) {
        const TempFile file("broken.xml", c.bytes);
        try {
            Load(file.Path(), c.rootQuery);
            ADD_FAILURE() << "nothing thrown for " << c.bytes;
        } catch (const ValkorException& exception) {
            EXPECT_EQ(exception.what(),
                      std::string("Xml object ") + c.rootQuery + " not found in " + file.Path());
        }
    }
}

TEST(ImportFromXmlFileTest, ATruncatedFileIsReadAsFarAsTheParserGotAndSaysSoFirst) {
    const std::string bytes =
        "<Data><Items><Item Id='1'>one</Item><Item Id='7'>bad</Item><Item Id='3'>th";
    const TempFile file("cut.xml", bytes);

    pugi::xml_document reference;
    // Parses the same bytes directly, so the expected description and offset come from pugixml
    // itself and need no change if its wording does.
    const pugi::xml_parse_result expected = reference.load_buffer(bytes.data(), bytes.size());
    ASSERT_FALSE(expected);

    const ItemDatabase database = Load(file.Path());
    // At least two, because whether the cut third item survives depends on how far the parser got.
    // ASSERT stops the test before the indexing below could run past the end.
    ASSERT_GE(database.items.size(), 2u);
    EXPECT_EQ(database.items[0], "one");
    EXPECT_EQ(database.items[1], "bad");
    EXPECT_EQ(database.ErrorText(), std::string("Xml parse error: ") + expected.description() +
                                        " at offset " + std::to_string(expected.offset) + " in " +
                                        file.Path() + "\nBad item: 7\n\n");
}

TEST(ImportFromXmlFileTest, AnExceptionWhileReadingPropagatesUnchanged) {
    const TempFile file("throws.xml",
                        "<Data><Items><Item>one</Item><Item>throw</Item></Items></Data>");
    try {
        Load(file.Path());
        FAIL() << "nothing thrown";
    } catch (const ThrowingItemError& exception) {
        EXPECT_STREQ(exception.what(), "item says throw");
    }

    const TempFile missingValue("missing.xml", "<Data><Items/></Data>");
    // The extra parentheses keep the comma between the template arguments from splitting the macro
    // argument. Data exists here, so the root is found and the load fails on the absent Name.
    EXPECT_THROW((ImportFromXmlFile<RequiringDatabase, ItemContext>(missingValue.Path(), "Data")),
                 importers::PugiXmlImportException);
}

TEST(ImportFromXmlFileTest, DetectsTheEncodingAndAcceptsAnAccentedPath) {
    // "<Data><Items><Item>é</Item></Items></Data>" in UTF-16 little-endian with a byte order mark.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"<Data><Items><Item>\u00E9</Item></Items></Data>")) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    const TempFile file("\xC3\xA1rv\xC3\xADz.xml", bytes);
    const ItemDatabase database = Load(file.Path());
    EXPECT_EQ(database.items, std::vector<std::string>{"\xC3\xA9"});
    EXPECT_EQ(database.ErrorText(), "\n");
}

TEST(ImportFromXmlFileTest, AFileParsedOnceServesSeveralReadersLikeTheFileItself) {
    // The stray "<" after the root element makes the parse fail, yet the elements before it can
    // still be read.
    const TempFile file("items.xml", "<Data><Items><Item Id='4'>bad</Item></Items></Data>\n<");
    const ParsedXmlFile parsed(file.Path());
    EXPECT_EQ(parsed.Path(), file.Path());
    EXPECT_FALSE(parsed.Result());
    const ItemDatabase once = ImportFromParsedXml<ItemDatabase, ItemContext>(parsed, "Data/Items");
    const ItemDatabase again = ImportFromParsedXml<ItemDatabase, ItemContext>(parsed, "Data/Items");
    EXPECT_EQ(once.ErrorText(), Load(file.Path()).ErrorText());
    // Equal texts show that the first reader neither used up nor added to what the parsed file
    // reports.
    EXPECT_EQ(again.ErrorText(), once.ErrorText());
    EXPECT_EQ(again.items, std::vector<std::string>{"bad"});
    // The element's name stands where the file has it.
    EXPECT_EQ(parsed.Document().child("Data").child("Items").offset_debug(), 7);
}

TEST(ImportFromXmlFileTest, APositionIsTheLineAndByteColumnOfTheFileAsRead) {
    // The parse writes over the line break that ends "<b"; the lines were counted before.
    const std::string xml = "<a>\r\n  <b\nx='1'/>\n\xC3\xA9<c/></a>";
    const ParsedXmlFile kept("f.xml", xml, ParsedXmlFile::Lines::Keep);
    const pugi::xml_node a = kept.Document().child("a");
    struct Case {
        pugi::xml_node node;
        int line;
        int column;
    };
    for (const Case& c : {Case{a, 1, 2}, Case{a.child("b"), 2, 4}, Case{a.child("c"), 4, 4},
                          Case{pugi::xml_node(), 0, 0}}) {
        const ParsedXmlFile::Position position = kept.PositionOf(c.node);
        EXPECT_EQ(position.line, c.line) << c.node.name();
        EXPECT_EQ(position.column, c.column) << c.node.name();
    }
    EXPECT_EQ(kept.PositionOf(-1).line, 0);
    const ParsedXmlFile forgotten("f.xml", xml);
    EXPECT_EQ(forgotten.PositionOf(forgotten.Document().child("a")).line, 0);
}

}  // namespace
}  // namespace bpm::testing
