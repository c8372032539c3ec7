/*
 * Exercises a registry that creates elements from XML nodes and finds them again by class and key.
 * ImportElement calls the context's Read overload for the class, which fills the element and hands
 * back its key; the element is then registered under its own class, while wider classes are
 * registered by Read itself. The contexts below differ in key type and in how they tell classes
 * apart, so that key comparison, empty elements and the cast in Find can be tested separately.
 * Each test builds its own context, so no registrations carry over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "support/ImportCategory.hpp"
#include "support/ImportContext.hpp"
#include "support/XmlQuery.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

// A small model: every attribute is registered under Attribute, fills also under their own class.
struct Attribute {
    virtual ~Attribute() = default;
    std::int32_t index = 0;
    std::string name;
};
struct Fill : Attribute {};
struct Surface : Attribute {};

class TestContext : public ImportContext<TestContext, Attribute, std::int32_t, ImportCategory> {
public:
    // The reader registers the fill under Attribute only. The entry under Fill comes from
    // ImportElement, which uses the key returned here.
    void Read(const pugi::xml_node& node, std::shared_ptr<Fill>& fill, std::int32_t& key) {
        ReadCommon(node, *fill, key);
        Register<Attribute>(fill, key);
    }
    void Read(const pugi::xml_node& node, std::shared_ptr<Surface>& surface, std::int32_t& key) {
        // A reader may refuse a node by emptying the pointer. ImportElement then returns null and
        // registers nothing, and the check below keeps the emptied pointer from being
        // dereferenced.
        if (node.attribute("skip")) {
            surface.reset();
        }
        if (surface) {
            ReadCommon(node, *surface, key);
        }
    }

private:
    static void ReadCommon(const pugi::xml_node& node, Attribute& attribute, std::int32_t& key) {
        // A node without Idx gets the null key, so the element is still read and returned but
        // cannot be looked up.
        attribute.index = importers::ReadOptional<std::int32_t>(node, "@Idx", NullKey());
        attribute.name = importers::ChildText(node, "Name");
        key = attribute.index;
    }
};

class NamedContext : public ImportContext<NamedContext, Attribute, std::wstring, ImportCategory> {
public:
    void Read(const pugi::xml_node& node, std::shared_ptr<Fill>& fill, std::wstring& key) {
        fill->name = importers::ChildText(node, "Name");
        // A missing Name gives the empty string, which is the null key for wide string keys.
        key = importers::ReadOptional<std::wstring>(node, "Name", L"");
    }
};

pugi::xml_document Parse(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    return document;
}

TEST(ImportCategoryTest, NamesExactlyOneClass) {
    EXPECT_TRUE(ImportCategory::Of<Fill>() == ImportCategory::Of<Fill>());
    EXPECT_FALSE(ImportCategory::Of<Fill>() == ImportCategory::Of<Attribute>());
    EXPECT_FALSE(ImportCategory::Of<Fill>() == ImportCategory::Of<Surface>());
    // The hash is taken from the type's name, so it agrees with hashing that name directly as a
    // string_view.
    EXPECT_EQ(ImportCategory::Of<Fill>().Hash(),
              std::hash<std::string_view>{}(typeid(Fill).name()));
    EXPECT_EQ(std::hash<ImportCategory>{}(ImportCategory::Of<Fill>()),
              ImportCategory::Of<Fill>().Hash());
}

TEST(ImportContextTest, NullKeys) {
    EXPECT_EQ(TestContext::NullKey(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(NamedContext::NullKey(), L"");
}

TEST(ImportContextTest, ImportElementReadsAndRegistersUnderEveryCategoryTheReaderNames) {
    const auto document = Parse("<Fill Idx='3'><Name>Brick</Name></Fill>");
    TestContext context;
    const std::shared_ptr<Fill> fill = context.ImportElement<Fill>(document.child("Fill"));

    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->index, 3);
    EXPECT_EQ(fill->name, "Brick");
    EXPECT_EQ(context.Find<Fill>(3), fill);
    EXPECT_EQ(context.Find<Attribute>(3), fill);
    // The same key under a class that was never registered finds nothing: index 3 belongs to Fill
    // and Attribute here, not to Surface.
    EXPECT_EQ(context.Find<Surface>(3), nullptr);
    EXPECT_EQ(context.Find<Fill>(4), nullptr);
    EXPECT_EQ(context.ErrorText(), "");
}

TEST(ImportContextTest, AKeyOfAnotherCategoryIsNotFound) {
    const auto document = Parse("<Surface Idx='8'/>");
    TestContext context;
    const auto surface = context.ImportElement<Surface>(document.child("Surface"));
    EXPECT_EQ(context.Find<Surface>(8), surface);
    // The Surface reader makes no extra registration, so its base class does not find it, although
    // a Surface is an Attribute.
    EXPECT_EQ(context.Find<Attribute>(8), nullptr);
    EXPECT_EQ(context.Find<Fill>(8), nullptr);
}

TEST(ImportContextTest, ASecondRegistrationReplacesTheFirstSilently) {
    TestContext context;
    auto first = std::make_shared<Fill>();
    const std::weak_ptr<Fill> watchFirst = first;
    const auto second = std::make_shared<Fill>();
    context.Register<Fill>(first, 5);
    context.Register<Fill>(second, 5);
    EXPECT_EQ(context.Find<Fill>(5), second);
    // The count was 2 while the registry held the element. After the replacement only the local
    // pointer is left, and the weak pointer does not count.
    EXPECT_EQ(first.use_count(), 1) << "the registry lets go of the replaced element";
    EXPECT_FALSE(watchFirst.expired());
    EXPECT_EQ(context.ErrorText(), "");
}

TEST(ImportContextTest, TheNullKeyAndEmptyElementsRegisterNothing) {
    // The two nodes cover both ways to stay unregistered: the fill has no index, while the surface
    // has the valid index 2 but is dropped by its reader.
    const auto document =
        Parse("<r><Fill><Name>no index</Name></Fill><Surface Idx='2' skip='1'/></r>");
    TestContext context;
    const auto fill = context.ImportElement<Fill>(document.child("r").child("Fill"));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->name, "no index");
    EXPECT_EQ(context.Find<Fill>(TestContext::NullKey()), nullptr);
    EXPECT_EQ(context.Find<Attribute>(TestContext::NullKey()), nullptr);

    EXPECT_EQ(context.ImportElement<Surface>(document.child("r").child("Surface")), nullptr);
    // A null pointer under a usable key must leave no entry either.
    context.Register<Surface>(nullptr, 2);
    EXPECT_EQ(context.Find<Surface>(2), nullptr);

    NamedContext named;
    const auto nameless = Parse("<Fill/>");
    named.ImportElement<Fill>(nameless.child("Fill"));
    EXPECT_EQ(named.Find<Fill>(L""), nullptr);
}

TEST(ImportContextTest, WideKeysCompareCodeUnitsExactly) {
    // The name arrives as UTF-8 bytes and is looked up as wide text, so the key has been converted
    // by then. The lookups below show that neither case nor accents are folded.
    const auto document = Parse("<r><Fill><Name>T\xC3\xA9gla</Name></Fill></r>");
    NamedContext context;
    const auto fill = context.ImportElement<Fill>(document.child("r").child("Fill"));
    EXPECT_EQ(context.Find<Fill>(L"T\u00E9gla"), fill);
    EXPECT_EQ(context.Find<Fill>(L"T\u00C9gla"), nullptr);
    EXPECT_EQ(context.Find<Fill>(L"Tegla"), nullptr);
}

// A category that puts every class in one bucket, so that only the checked cast of Find tells
// the classes apart.
struct OneCategory {
    template <class T>
    static OneCategory Of() {
        return {};
    }
    friend bool operator==(const OneCategory&, const OneCategory&) { return true; }
};

}  // namespace
}  // namespace bpm::testing

// A specialization of std::hash cannot be declared inside bpm::testing, so that namespace is
// closed here and reopened below. It has to precede the context that uses OneCategory as its
// category.
template <>
struct std::hash<bpm::testing::OneCategory> {
    // Equal objects must have equal hashes, and since all OneCategory objects compare equal, a
    // constant is the right value.
    std::size_t operator()(const bpm::testing::OneCategory&) const noexcept { return 1; }
};

namespace bpm::testing {
namespace {

using namespace valkor;

class SharedCategoryContext
    : public ImportContext<SharedCategoryContext, Attribute, std::int32_t, OneCategory> {};

TEST(ImportContextTest, FindGivesEmptyWhenTheRegisteredElementIsNotOfTheClassAsked) {
    SharedCategoryContext context;
    const auto surface = std::make_shared<Surface>();
    context.Register<Surface>(surface, 1);
    EXPECT_EQ(context.Find<Surface>(1), surface);
    // With one shared category, key 1 leads to the same entry whichever class is asked for. The
    // cast to Attribute succeeds because Surface derives from it; Fill is a sibling, so the cast
    // below gives null.
    EXPECT_EQ(context.Find<Attribute>(1), surface);
    EXPECT_EQ(context.Find<Fill>(1), nullptr);
}

}  // namespace
}  // namespace bpm::testing
