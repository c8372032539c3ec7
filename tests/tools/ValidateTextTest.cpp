// The text rules of brenk-pm validate's checks: names folded for comparison.
#include <gtest/gtest.h>

#include <string>

#include "tools/brenk_pm/validate/NameChecks.hpp"

namespace bpm::testing {
namespace {

TEST(FoldedName, LeavesOutCaseAccentsAndSpacingOnly) {
    using brenk::validate::FoldedName;
    // Capitals become small, é becomes e and the blanks go, but the comma stays: punctuation still
    // tells names apart.
    EXPECT_EQ(FoldedName("Tégla 30, Piros"), "tegla30,piros");
    // Two blanks in a row and a no-break space vanish like a single blank, and the long Hungarian
    // vowels ő and ű fold to o and u.
    EXPECT_EQ(FoldedName("ŐSZI  ÁRVÍZTŰRŐ\u00a0tükörfúrógép"), "osziarvizturotukorfurogep");
    // A letter with a combining accent is the letter.
    EXPECT_EQ(FoldedName("Te\u0301gla"), "tegla");
    // Œ is made small but not split into "oe", and ß does not become "ss": these are letters of
    // their own, not accented ones.
    EXPECT_EQ(FoldedName("Œuvre ß"), "œuvreß");
    // Digits survive the folding, so products that differ in size alone stay different.
    EXPECT_NE(FoldedName("Tégla 30"), FoldedName("Tégla 38"));
}

}  // namespace
}  // namespace bpm::testing
