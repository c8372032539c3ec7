/*
 * Checks the two-way link between a parent and its children: AddChild lists the child once, in
 * insertion order, and points the child back to the parent. The parent holds its children strongly
 * and a child holds its parent weakly, so the pair forms no ownership cycle. Adding a child to a
 * second parent does not take it out of the first one's list, so the lists and the link can
 * disagree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HasChildren.hpp"
#include "support/HasParent.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

// Leaf names Family in its base class before Family is defined, so the declaration has to come
// first.
class Family;

class Leaf : public HasParent<Family> {
public:
    explicit Leaf(int id = 0) : id(id) {}
    int id;
};

// Because of enable_shared_from_this, a family has to be owned by a shared_ptr before it can hand
// out pointers to itself; the tests create each one with make_shared.
class Family : public std::enable_shared_from_this<Family>, public HasChildren<Family, Leaf> {};

std::vector<std::shared_ptr<Leaf>> MakeLeaves(int count) {
    std::vector<std::shared_ptr<Leaf>> leaves;
    for (int i = 0; i < count; ++i) {
        leaves.push_back(std::make_shared<Leaf>(i));
    }
    return leaves;
}

TEST(TreeLinksTest, NewElementsHaveNoParentAndNoChildren) {
    const auto family = std::make_shared<Family>();
    const Leaf leaf;
    EXPECT_TRUE(family->GetChildren().empty());
    EXPECT_EQ(leaf.GetParent(), nullptr);
}

TEST(TreeLinksTest, ChildrenKeepInsertionOrderAndPointToTheirParent) {
    const auto family = std::make_shared<Family>();
    const auto leaves = MakeLeaves(3);
    for (const auto& leaf : leaves) {
        EXPECT_TRUE(family->AddChild(leaf));
    }
    EXPECT_EQ(family->GetChildren(), leaves);
    for (const auto& leaf : leaves) {
        EXPECT_EQ(leaf->GetParent(), family);
    }
}

// The membership test switches to an index past a threshold; both regimes must give the same
// answers, including for children added after the index exists.
class AddChildTest : public ::testing::TestWithParam<int> {};

TEST_P(AddChildTest, SameChildTwiceIsListedOnce) {
    const auto family = std::make_shared<Family>();
    const auto leaves = MakeLeaves(GetParam());
    for (const auto& leaf : leaves) {
        ASSERT_TRUE(family->AddChild(leaf));
    }
    for (const auto& leaf : leaves) {
        // All children are in the list by now, so the repeats are checked at its full length.
        EXPECT_FALSE(family->AddChild(leaf)) << leaf->id;
    }
    // This child arrives after the repeat checks, so at the longer lengths it tests that a later
    // addition is both accepted and recognized.
    const auto late = std::make_shared<Leaf>(-1);
    EXPECT_TRUE(family->AddChild(late));
    EXPECT_FALSE(family->AddChild(late));

    auto expected = leaves;
    expected.push_back(late);
    EXPECT_EQ(family->GetChildren(), expected);
}

TEST_P(AddChildTest, AMovedChildIsListedByBothParentsAndLinksToTheLast) {
    const auto first = std::make_shared<Family>();
    const auto second = std::make_shared<Family>();
    const auto leaves = MakeLeaves(GetParam());
    for (const auto& leaf : leaves) {
        ASSERT_TRUE(first->AddChild(leaf));
        ASSERT_TRUE(second->AddChild(leaf));
    }
    EXPECT_EQ(first->GetChildren(), leaves);
    EXPECT_EQ(second->GetChildren(), leaves);
    for (const auto& leaf : leaves) {
        // The link follows the last successful AddChild, although both parents still list the
        // leaf.
        EXPECT_EQ(leaf->GetParent(), second);
    }
    // Back to the first one: already listed there, so nothing changes, the link included.
    EXPECT_FALSE(first->AddChild(leaves.back()));
    EXPECT_EQ(leaves.back()->GetParent(), second);
}

// The lengths run from a single child to 40, with the neighbours 16 and 17 among them. The
// generator ends the test names with text such as "17Children".
INSTANTIATE_TEST_SUITE_P(ShortAndIndexedLists, AddChildTest, ::testing::Values(1, 5, 16, 17, 40),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Children";
                         });

TEST(TreeLinksTest, TheParentOwnsItsChildrenAndTheChildOnlyObservesIt) {
    auto family = std::make_shared<Family>();
    const std::weak_ptr<Family> watched = family;
    auto leaf = std::make_shared<Leaf>();
    const std::weak_ptr<Leaf> watchedLeaf = leaf;
    family->AddChild(leaf);

    // The family lists the leaf and the leaf links back, so a strong back link would keep the
    // family alive here.
    family.reset();
    EXPECT_TRUE(watched.expired()) << "a child must not keep its parent alive";
    EXPECT_EQ(leaf->GetParent(), nullptr);

    auto owner = std::make_shared<Family>();
    owner->AddChild(leaf);
    // From here on the list of the new parent is the leaf's only owner, so the leaf lives exactly
    // as long as that parent.
    leaf.reset();
    EXPECT_FALSE(watchedLeaf.expired());
    owner.reset();
    EXPECT_TRUE(watchedLeaf.expired());
}

TEST(TreeLinksTest, ANullChildIsListedOnceAndLinksNothing) {
    const auto family = std::make_shared<Family>();
    // Null is treated like any other child in the list, so the second attempt is a repeat; there
    // is just no object to link.
    EXPECT_TRUE(family->AddChild(nullptr));
    EXPECT_FALSE(family->AddChild(nullptr));
    EXPECT_EQ(family->GetChildren().size(), 1u);
}

}  // namespace
}  // namespace bpm::testing
