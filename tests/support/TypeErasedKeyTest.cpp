/*
 * Exercises a key that holds either a glm::dvec2 behind a type-erased interface or nothing at all.
 * The tests fix its hash rule, its equality, and what copying and moving leave on both sides.
 * Equality and hash are checked side by side, because an unordered container finds a key only when
 * equal keys also hash alike.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <limits>
#include <typeindex>
#include <unordered_set>
#include <utility>

#include "support/TypeErasedKey.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

struct KeyHash {
    std::size_t operator()(const TypeErasedKey& key) const { return key.Hash(); }
};

// The hash_combine rule spelled out independently on 64 bits.
std::uint64_t Combine(std::uint64_t seed, std::uint64_t value) {
    // With seed 0 both shifts vanish, so Combine(0, 0) is the bare constant 0x9E3779B9; larger
    // sums wrap, as unsigned arithmetic does.
    return seed ^ (value + 0x9E3779B9ull + (seed << 6) + (seed >> 2));
}

TEST(TypeErasedKeyTest, VectorHashFollowsTheCombineRule) {
    const glm::dvec2 value(3.5, -2.0);
    const std::uint64_t v =
        Combine(Combine(0, std::bit_cast<std::uint64_t>(3.5)), std::bit_cast<std::uint64_t>(-2.0));
    const std::uint64_t t = std::hash<std::type_index>{}(std::type_index(typeid(glm::dvec2)));
    // The type's hash is folded in before the value's hash. The rule is not symmetric, so swapping
    // the two steps would give another number.
    EXPECT_EQ(TypeErasedKey(value).Hash(), Combine(Combine(0, t), v));
    EXPECT_EQ(HashCombine(0, 0), 0x9E3779B9u);
}

TEST(TypeErasedKeyTest, PositiveAndNegativeZeroAreOneKey) {
    const TypeErasedKey positive(glm::dvec2(0.0, 1.0));
    const TypeErasedKey negative(glm::dvec2(-0.0, 1.0));
    // The two zeros compare equal but differ in their sign bit, so a hash of the raw bits would
    // separate equal keys.
    EXPECT_TRUE(positive == negative);
    EXPECT_EQ(positive.Hash(), negative.Hash());
    EXPECT_EQ(HashDouble(-0.0), HashDouble(0.0));

    std::unordered_set<TypeErasedKey, KeyHash> keys;
    keys.insert(positive);
    EXPECT_EQ(keys.count(negative), 1u);
}

TEST(TypeErasedKeyTest, VectorKeysCompareByBothComponents) {
    const TypeErasedKey key(glm::dvec2(16.0, 32.0));
    EXPECT_TRUE(key == TypeErasedKey(glm::dvec2(16.0, 32.0)));
    EXPECT_FALSE(key == TypeErasedKey(glm::dvec2(32.0, 16.0)));
    EXPECT_FALSE(key == TypeErasedKey(glm::dvec2(16.0, 32.5)));
    EXPECT_NE(key.Hash(), TypeErasedKey(glm::dvec2(32.0, 16.0)).Hash());
}

TEST(TypeErasedKeyTest, ANaNComponentNeverMatchesEvenItself) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TypeErasedKey key(glm::dvec2(nan, 1.0));
    // NaN is unequal to itself, so equality must compare the values even when both sides are the
    // same object.
    EXPECT_FALSE(key == key);
    EXPECT_FALSE(key == TypeErasedKey(glm::dvec2(nan, 1.0)));
    EXPECT_FALSE(TypeErasedKey(glm::dvec2(1.0, nan)) == TypeErasedKey(glm::dvec2(1.0, nan)));
}

TEST(TypeErasedKeyTest, EmptyKeysEqualEachOtherNeverAVectorAndHashToZero) {
    const TypeErasedKey empty;
    const TypeErasedKey vector(glm::dvec2(0.0, 0.0));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(vector.IsEmpty());
    EXPECT_TRUE(empty == TypeErasedKey());
    EXPECT_FALSE(empty == vector);
    EXPECT_FALSE(vector == empty);
    EXPECT_EQ(empty.Hash(), 0u);
}

TEST(TypeErasedKeyTest, CopiesCloneTheValue) {
    const TypeErasedKey original(glm::dvec2(24.0, 48.0));
    const TypeErasedKey copy(original);
    EXPECT_TRUE(copy == original);
    // Different addresses show that the copy holds an object of its own.
    EXPECT_NE(&copy.GetConcept(), &original.GetConcept());

    TypeErasedKey assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);
    EXPECT_EQ(assigned.Hash(), original.Hash());

    TypeErasedKey self(glm::dvec2(1.0, 2.0));
    const TypeErasedKey& alias = self;
    // Assigning from itself must not release the value before it has been cloned.
    self = alias;
    EXPECT_TRUE(self == TypeErasedKey(glm::dvec2(1.0, 2.0)));

    TypeErasedKey emptied(glm::dvec2(1.0, 2.0));
    emptied = TypeErasedKey();
    EXPECT_TRUE(emptied.IsEmpty());
}

TEST(TypeErasedKeyTest, MovesTakeTheValueAndLeaveAnEmptyKey) {
    TypeErasedKey source(glm::dvec2(24.0, 48.0));
    const TypeErasedKey moved(std::move(source));
    EXPECT_TRUE(moved == TypeErasedKey(glm::dvec2(24.0, 48.0)));
    EXPECT_TRUE(source.IsEmpty());  // NOLINT(bugprone-use-after-move): the state is the contract
    EXPECT_EQ(source.Hash(), 0u);

    // The target's old value must not turn up in the source.
    TypeErasedKey other(glm::dvec2(5.0, 6.0));
    TypeErasedKey target(glm::dvec2(7.0, 8.0));
    target = std::move(other);
    EXPECT_TRUE(target == TypeErasedKey(glm::dvec2(5.0, 6.0)));
    EXPECT_TRUE(other.IsEmpty());  // NOLINT(bugprone-use-after-move)

    TypeErasedKey& alias = target;
    // Moving a key onto itself has to keep the value, although a move otherwise empties its
    // source.
    target = std::move(alias);
    EXPECT_TRUE(target == TypeErasedKey(glm::dvec2(5.0, 6.0)));
}

}  // namespace
}  // namespace bpm::testing
