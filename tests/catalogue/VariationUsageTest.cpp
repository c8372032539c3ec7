/*
 * Checks that each kind of VariationUsage has its own index and name and passes a variation on to
 * the matching operation of a VariationUsageImplementation. Accept is given a recorder that
 * overrides the seven operations and notes which one was reached, with which variation and mode.
 * The instances from SharedVariationUsage are then compared with freshly made ones, and kinds
 * outside the range must throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "catalogue/VariationUsageImplementation.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

// Records which operation was called, with what.
class RecordingImplementation : public VariationUsageImplementation {
public:
    // Keeps the variation's address, not a copy, so that a test can prove the very same object was
    // passed on. The variation must outlive the record.
    struct Call {
        std::string operation;
        const ProductVariation* variation;
        int mode;
    };
    std::vector<Call> calls;

    void VisitWall(const ProductVariation& v, int mode) override {
        calls.push_back({"Wall", &v, mode});
    }
    void VisitSlab(const ProductVariation& v, int mode) override {
        calls.push_back({"Slab", &v, mode});
    }
    void VisitRoof(const ProductVariation& v, int mode) override {
        calls.push_back({"Roof", &v, mode});
    }
    void VisitFill(const ProductVariation& v, int mode) override {
        calls.push_back({"Fill", &v, mode});
    }
    void VisitMesh(const ProductVariation& v, int mode) override {
        calls.push_back({"Mesh", &v, mode});
    }
    void VisitObject(const ProductVariation& v, int mode) override {
        calls.push_back({"Object", &v, mode});
    }
    void VisitSkylight(const ProductVariation& v, int mode) override {
        calls.push_back({"Skylight", &v, mode});
    }
};

struct UsageCase {
    std::shared_ptr<VariationUsage> usage;
    int index;
    const wchar_t* name;
    const char* operation;
};

TEST(VariationUsage, EachKindHasItsIndexNameAndOperation) {
    const UsageCase cases[] = {
        {std::make_shared<WallUsage>(), 0, L"ArchiCAD Fal eszkozkent", "Wall"},
        {std::make_shared<SlabUsage>(), 1, L"ArchiCAD Fodem eszkozkent", "Slab"},
        {std::make_shared<RoofUsage>(), 2, L"ArchiCAD Teto eszkozkent", "Roof"},
        {std::make_shared<FillUsage>(), 3, L"ArchiCAD Kitoltes eszkozkent", "Fill"},
        {std::make_shared<MeshUsage>(), 4, L"ArchiCAD Terep eszkozkent", "Mesh"},
        {std::make_shared<ObjectUsage>(), 5, L"ArchiCAD Targy eszkozkent", "Object"},
        {std::make_shared<SkylightUsage>(), 6, L"ArchiCAD Tetorendszer eszkozkent", "Skylight"},
    };
    // One default variation serves all rows, as only its address is compared.
    const ProductVariation variation;
    for (const auto& c : cases) {
        EXPECT_EQ(c.usage->GetIndex(), c.index);
        EXPECT_EQ(c.usage->GetName(), c.name);
        // A new recorder for each row, so the count of one below covers this Accept alone.
        RecordingImplementation recorder;
        // The remainder varies the mode over the rows as 0, 1, 2, 0, 1, 2, 0, so a fixed mode
        // inside Accept would be noticed.
        c.usage->Accept(recorder, variation, c.index % 3);
        ASSERT_EQ(recorder.calls.size(), 1u) << c.operation;
        EXPECT_EQ(recorder.calls[0].operation, c.operation);
        EXPECT_EQ(recorder.calls[0].variation, &variation);
        EXPECT_EQ(recorder.calls[0].mode, c.index % 3);

        const auto& shared = SharedVariationUsage(c.index);
        EXPECT_EQ(shared->GetIndex(), c.index);
        // Applied to a reference to a polymorphic class, typeid gives the type of the object
        // behind it; the pointers themselves would compare equal for every kind.
        const VariationUsage& sharedUsage = *shared;
        const VariationUsage& caseUsage = *c.usage;
        EXPECT_EQ(typeid(sharedUsage), typeid(caseUsage));
        // Compares the address of the returned pointer object, so the function has to answer a
        // reference to one stored pointer.
        EXPECT_EQ(&SharedVariationUsage(c.index), &shared) << "one instance per kind";
    }
}

TEST(VariationUsage, BareImplementationDoesNothingAndBadKindsThrow) {
    VariationUsageImplementation bare;
    const ProductVariation variation;
    for (int kind = 0; kind < kVariationUsageKinds; ++kind) {
        EXPECT_NO_THROW(SharedVariationUsage(kind)->Accept(bare, variation, 2));
    }
    // The nearest values outside the valid range, which runs from 0 to kVariationUsageKinds - 1.
    EXPECT_THROW(SharedVariationUsage(-1), std::out_of_range);
    EXPECT_THROW(SharedVariationUsage(kVariationUsageKinds), std::out_of_range);
}

}  // namespace
}  // namespace bpm::testing
