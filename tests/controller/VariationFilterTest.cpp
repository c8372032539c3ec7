/*
 * Checks the variation filters against one small product. Each filter takes a VariationRange and
 * gives back a range of the elements that pass, so filters chain by applying one to the result of
 * another. The fixture fills a fresh product before each test, All() wraps its children in a
 * range, and Ids() turns a range into a list that compares by value. The lists of ready-made
 * filters start with the neutral one, so Entries() and Order() skip index 0; the first compares
 * content, the second sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductVariation.hpp"
#include "controller/ColorFilter.hpp"
#include "controller/LayoutFilter.hpp"
#include "controller/VariationFilters.hpp"
#include "controller/VariationRange.hpp"
#include "controller/VariatonFilter.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

std::shared_ptr<ProductVariation> Variation(const std::wstring& id, IdNamePair color,
                                            IdNamePair layout) {
    auto variation = std::make_shared<ProductVariation>();
    variation->id = id;
    variation->color = std::move(color);
    variation->layout = std::move(layout);
    return variation;
}

// Dereferences each element unchecked, so it relies on the range never yielding a null pointer.
// Order and repeats are kept, which lets the expectations check both.
std::vector<std::wstring> Ids(const VariationRange& range) {
    std::vector<std::wstring> ids;
    for (const auto& variation : range) {
        ids.push_back(variation->id);
    }
    return ids;
}

// (identifier, name) of every filter after the first, which must be the neutral one.
std::set<std::pair<std::wstring, std::wstring>> Entries(
    const std::vector<std::shared_ptr<VariatonFilter>>& filters) {
    // A set, so expectations need not follow the list's order. Two filters with equal identifier
    // and name would collapse into one entry, which is why the tests also check the list's size.
    std::set<std::pair<std::wstring, std::wstring>> entries;
    for (std::size_t i = 1; i < filters.size(); ++i) {
        if (const auto* color = dynamic_cast<const ColorFilter*>(filters[i].get())) {
            entries.emplace(color->color.id, color->GetName());
        } else if (const auto* layout = dynamic_cast<const LayoutFilter*>(filters[i].get())) {
            entries.emplace(layout->layout.id, layout->GetName());
        } else {
            // A null entry lands here too, since dynamic_cast of a null pointer gives null. The
            // failure is recorded without leaving the loop; gtest's fatal FAIL() needs a function
            // that returns void.
            ADD_FAILURE() << "entry " << i << " is neither a colour nor a layout filter";
        }
    }
    return entries;
}

// A product with colours red/brown and layouts stretcher/cross, in a mixed order; V3's colour
// has the identifier of red under another name, V5 has neither colour nor layout.
class VariationFilters : public ::testing::Test {
protected:
    void SetUp() override {
        // Insertion order matters: the expected lists below count on V1 to V5 staying in this
        // sequence. V1 comes before V3, so C1 is listed as Piros and not as Vörös.
        for (const auto& v :
             {Variation(L"V1", {L"C1", L"Piros"}, {L"L1", L"Futó"}),
              Variation(L"V2", {L"C2", L"Barna"}, {L"L1", L"Futó"}),
              Variation(L"V3", {L"C1", L"Vörös"}, {L"L2", L"Kereszt"}),
              Variation(L"V4", {L"C2", L"Barna"}, {L"L2", L"Kereszt"}), Variation(L"V5", {}, {})}) {
            product->AddChild(v);
        }
    }

    VariationRange All() const { return VariationRange(product->GetChildren()); }

    std::shared_ptr<Product> product = std::make_shared<Product>();
};

TEST_F(VariationFilters, NeutralFilterIsMindAndPassesEverythingInOrder) {
    const auto neutral = std::make_shared<VariatonFilter>();
    EXPECT_EQ(neutral->GetName(), L"mind");
    EXPECT_EQ(Ids(neutral->Apply(All())),
              (std::vector<std::wstring>{L"V1", L"V2", L"V3", L"V4", L"V5"}));
}

TEST_F(VariationFilters, ColourAndLayoutFiltersMatchByIdentifierOnly) {
    struct Case {
        std::shared_ptr<VariatonFilter> filter;
        const wchar_t* name;
        std::vector<std::wstring> passing;
    };
    // Each row isolates one rule. C1 lets V3 through although its name is Vörös; c1 shows that
    // case counts; C9 named Barna finds nothing, though V2 and V4 bear that name; the empty
    // identifier matches V5 alone; a layout filter given C1 ignores the colours that have it.
    const Case cases[] = {
        {std::make_shared<ColorFilter>(IdNamePair{L"C1", L"Piros"}), L"Piros", {L"V1", L"V3"}},
        {std::make_shared<ColorFilter>(IdNamePair{L"c1", L"Piros"}), L"Piros", {}},
        {std::make_shared<ColorFilter>(IdNamePair{L"C9", L"Barna"}), L"Barna", {}},
        {std::make_shared<ColorFilter>(IdNamePair{L"", L""}), L"", {L"V5"}},
        {std::make_shared<LayoutFilter>(IdNamePair{L"L2", L"Kereszt"}), L"Kereszt", {L"V3", L"V4"}},
        {std::make_shared<LayoutFilter>(IdNamePair{L"C1", L"Piros"}), L"Piros", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.filter->GetName(), c.name);
        EXPECT_EQ(Ids(c.filter->Apply(All())), c.passing)
            << static_cast<const void*>(c.filter.get());
    }
}

TEST_F(VariationFilters, TwoFiltersGiveTheSameVariationsInEitherOrder) {
    const auto brown = std::make_shared<ColorFilter>(IdNamePair{L"C2", L"Barna"});
    const auto cross = std::make_shared<LayoutFilter>(IdNamePair{L"L2", L"Kereszt"});
    const std::vector<std::wstring> expected = {L"V4"};
    EXPECT_EQ(Ids(brown->Apply(cross->Apply(All()))), expected);
    EXPECT_EQ(Ids(cross->Apply(brown->Apply(All()))), expected);

    // The range stays usable after the intermediate range object is gone, and can be re-walked.
    const VariationRange filtered = brown->Apply(cross->Apply(All()));
    EXPECT_EQ(Ids(filtered), expected);
    EXPECT_EQ(Ids(filtered), expected);
}

TEST_F(VariationFilters, NullElementsNeverPass) {
    // Nulls stand before and after the one real element, so they must be skipped both at the start
    // of the walk and when looking for the next element.
    const std::vector<std::shared_ptr<ProductVariation>> withNull = {
        nullptr, Variation(L"V1", {}, {}), nullptr};
    EXPECT_EQ(Ids(VariatonFilter().Apply(VariationRange(withNull))),
              (std::vector<std::wstring>{L"V1"}));
}

TEST_F(VariationFilters, CreatedListsStartNeutralAndNameEachIdentifierAfterItsFirstVariation) {
    const auto colors = CreateColorFilters(*product);
    // The neutral filter, C1, C2 and the empty identifier of V5 make four. ASSERT ends the test on
    // a wrong size, before colors[0] is dereferenced.
    ASSERT_EQ(colors.size(), 4u);
    const VariatonFilter& firstColor = *colors[0];
    // typeid on a reference to a polymorphic object gives its dynamic type, so this demands
    // exactly VariatonFilter; a dynamic_cast would also accept a ColorFilter in first place.
    EXPECT_EQ(typeid(firstColor), typeid(VariatonFilter));
    EXPECT_EQ(Entries(colors), (std::set<std::pair<std::wstring, std::wstring>>{
                                   {L"C1", L"Piros"}, {L"C2", L"Barna"}, {L"", L""}}));

    const auto layouts = CreateLayoutFilters(*product);
    ASSERT_EQ(layouts.size(), 4u);
    const VariatonFilter& firstLayout = *layouts[0];
    EXPECT_EQ(typeid(firstLayout), typeid(VariatonFilter));
    EXPECT_EQ(Entries(layouts), (std::set<std::pair<std::wstring, std::wstring>>{
                                    {L"L1", L"Futó"}, {L"L2", L"Kereszt"}, {L"", L""}}));
}

// The names of the entries after the neutral one, in the list's order.
std::vector<std::wstring> Order(const std::vector<std::shared_ptr<VariatonFilter>>& filters) {
    std::vector<std::wstring> names;
    for (std::size_t i = 1; i < filters.size(); ++i) {
        names.push_back(filters[i]->GetName());
    }
    return names;
}

// The catalogue team orders the pop-ups by the order of the catalogue's lists; what a list lacks
// (an unresolved colour) follows in the variations' order, and entries of the list that no
// variation has are left out.
TEST_F(VariationFilters, EntriesFollowTheCataloguesOrderThenTheVariations) {
    const std::vector<IdNamePair> colors = {
        {L"C9", L"Fekete"}, {L"C2", L"Barna"}, {L"C1", L"Piros"}};
    // C9 is dropped since no variation has it, C2 and C1 keep the list's order, and V5's empty
    // identifier, absent from the list, comes last.
    EXPECT_EQ(Order(CreateColorFilters(*product, colors)),
              (std::vector<std::wstring>{L"Barna", L"Piros", L""}));
    const std::vector<IdNamePair> layouts = {{L"L2", L"Kereszt"}, {L"L1", L"Futó"}};
    EXPECT_EQ(Order(CreateLayoutFilters(*product, layouts)),
              (std::vector<std::wstring>{L"Kereszt", L"Futó", L""}));
    // Without the catalogue's lists: the order the variations first name them.
    EXPECT_EQ(Order(CreateColorFilters(*product)),
              (std::vector<std::wstring>{L"Piros", L"Barna", L""}));
    // An identifier the list gives twice is one entry, at its first place.
    EXPECT_EQ(Order(CreateColorFilters(*product, {{L"C1", L"Piros"}, {L"C1", L"Piros"}})),
              (std::vector<std::wstring>{L"Piros", L"Barna", L""}));
}

TEST_F(VariationFilters, ProductWithoutVariationsGetsOnlyTheNeutralEntries) {
    const Product empty;
    const auto colors = CreateColorFilters(empty);
    const auto layouts = CreateLayoutFilters(empty);
    ASSERT_EQ(colors.size(), 1u);
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(colors[0]->GetName(), L"mind");
    EXPECT_EQ(layouts[0]->GetName(), L"mind");
    // Chains both neutral filters over a range without elements, where the walk must end before
    // any variation is read.
    EXPECT_TRUE(
        Ids(colors[0]->Apply(layouts[0]->Apply(VariationRange(empty.GetChildren())))).empty());
}

}  // namespace
}  // namespace bpm::testing
