/*
 * Checks double dispatch on attributes: Accept must call the one Visit overload that fits the
 * object's real kind and pass that same object. A recording visitor notes a slot number and an
 * address per call, and a table of kinds gives the expected slot and type name. The same
 * parameterised suite also checks the state of a freshly made attribute, and a separate test
 * covers an object that no shared pointer owns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "attributes/AttributeVisitor.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

// Records which slot was called with which object.
class RecordingVisitor : public AttributeVisitor {
public:
    // The pointer is kept only to compare identity. It does not own the attribute, so it may be
    // compared but not followed once the attribute is gone.
    struct Call {
        int slot;
        const Attribute* attribute;
    };

    // The slot numbers are labels that must agree with the KindCase table below; they need not be
    // consecutive, and 3 and 4 do not occur.
    void Visit(const std::shared_ptr<CompositeAttribute>& a) override { Record(0, a.get()); }
    void Visit(const std::shared_ptr<BuildingMaterialAttribute>& a) override { Record(1, a.get()); }
    void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& a) override { Record(2, a.get()); }
    void Visit(const std::shared_ptr<ImageFillAttribute>& a) override { Record(5, a.get()); }
    void Visit(const std::shared_ptr<SymbolFillAttribute>& a) override { Record(6, a.get()); }
    void Visit(const std::shared_ptr<VectorFillAttribute>& a) override { Record(7, a.get()); }

    std::vector<Call> calls;

private:
    void Record(int slot, const Attribute* attribute) { calls.push_back({slot, attribute}); }
};

// Holds a factory and not an object, so each test gets a fresh attribute that no other test has
// touched.
struct KindCase {
    const char* kind;
    std::function<std::shared_ptr<Attribute>()> make;
    int slot;
    const char* typeName;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.kind;
}

class AttributeKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(AttributeKinds, AcceptCallsOnlyTheSlotOfTheKindWithTheSameObject) {
    const std::shared_ptr<Attribute> attribute = GetParam().make();
    RecordingVisitor visitor;

    attribute->Accept(visitor);

    ASSERT_EQ(visitor.calls.size(), 1u);
    EXPECT_EQ(visitor.calls[0].slot, GetParam().slot);
    // Equal addresses show that the visitor received the object itself and not a copy.
    EXPECT_EQ(visitor.calls[0].attribute, attribute.get());
}

// Composites, building materials and surfaces all answer with the general "Attribute"; each fill
// kind has a name of its own.
TEST_P(AttributeKinds, TypeNameNamesOnlyTheFillKinds) {
    EXPECT_EQ(GetParam().make()->TypeName(), GetParam().typeName);
}

TEST_P(AttributeKinds, StartEmptyWithTheZeroGuid) {
    const std::shared_ptr<Attribute> attribute = GetParam().make();
    EXPECT_TRUE(attribute->name.empty());
    EXPECT_TRUE(attribute->guid.is_nil());
}

// The lambda returns a shared_ptr<T>, which std::function converts to the base pointer. Creating
// the object with make_shared matters, because Accept throws for an object without a shared owner.
template <class T>
std::function<std::shared_ptr<Attribute>()> Maker() {
    return [] { return std::make_shared<T>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AttributeKinds,
    ::testing::Values(
        KindCase{"Composite", Maker<CompositeAttribute>(), 0, "Attribute"},
        KindCase{"BuildingMaterial", Maker<BuildingMaterialAttribute>(), 1, "Attribute"},
        KindCase{"SurfaceMaterial", Maker<SurfaceMaterialAttribute>(), 2, "Attribute"},
        KindCase{"ImageFill", Maker<ImageFillAttribute>(), 5, "ImageFill"},
        KindCase{"SymbolFill", Maker<SymbolFillAttribute>(), 6, "SymbolFill"},
        KindCase{"VectorFill", Maker<VectorFillAttribute>(), 7, "VectorFill"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

TEST(AttributeAccept, ThrowsForAnObjectNotOwnedBySharedPointer) {
    // The fill lives on the stack, so no shared_ptr can be obtained from it. The exception must
    // come before any Visit call, which the empty call list confirms.
    VectorFillAttribute fill;
    RecordingVisitor visitor;
    EXPECT_THROW(fill.Accept(visitor), std::bad_weak_ptr);
    EXPECT_TRUE(visitor.calls.empty());
}

}  // namespace
}  // namespace bpm::testing
