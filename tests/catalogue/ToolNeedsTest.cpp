/*
 * Checks how PlanToolDefaults turns a variation, a tool usage and a symbol mode into a plan of
 * indexes and shortfalls. A fake look-up answers with fixed indexes and logs each question, so the
 * tests can compare which names were asked for, and in what order, as well as the outcome.
 * Describe and Joined flatten the plan and the log into short texts, which lets each case state
 * its expectation as plain strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/ToolNeeds.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;
using S = ToolShortfall;

// Finds the names it was given, each at an index of its own, and records what it was asked.
class FakeLookUp : public ToolNeedsLookUp {
public:
    // In the initialiser the bare name means the parameter, so the argument is moved into the
    // member of the same name.
    explicit FakeLookUp(std::set<std::wstring> present) : present(std::move(present)) {}

    std::int16_t LookUpFillIndex(const std::wstring& name) override {
        // The bitmap fill "I" gets an index of its own, so a plan shows which of the two fills was
        // taken: 12 for "I", 11 for another.
        return Ask("fill", name, name == L"I" ? 12 : 11);
    }
    std::int16_t LookUpSurfaceMaterialIndex(const std::wstring& name) override {
        return Ask("surface", name, 21);
    }
    std::int16_t LookUpBuildingMaterialIndex(const std::wstring& name) override {
        return Ask("building", name, 31);
    }
    std::int16_t LookUpCompositeIndex(const std::wstring& name) override {
        return Ask("composite", name, 41);
    }
    std::int32_t LibraryPartIndex(const std::wstring& name) override {
        const std::int16_t found = Ask("part", name, 51);
        // A missing library part is 0, whereas the other look-ups answer -1, so the result of Ask
        // is converted here.
        return found > 0 ? found : 0;
    }

    std::vector<std::string> asked;

private:
    std::int16_t Ask(const char* kind, const std::wstring& name, std::int16_t index) {
        // Logged before the name is checked, so questions that find nothing appear too. The name
        // is narrowed character by character, which is enough for the one-letter ASCII names used
        // here.
        asked.push_back(std::string(kind) + ":" + std::string(name.begin(), name.end()));
        return present.count(name) != 0 ? index : -1;
    }

    std::set<std::wstring> present;
};

// With Until the planning ends at the first shortfall; with Every it goes on and collects them
// all.
constexpr auto Until = ToolLookUps::UntilShortfall;
constexpr auto Every = ToolLookUps::Every;

const char* WordOf(ToolShortfall shortfall) {
    switch (shortfall) {
        case S::NoSurfaceMaterial:
            return "surface";
        case S::NoStructure:
            return "structure";
        case S::NoThickness:
            return "thickness";
        case S::NoBuildingMaterial:
            return "building";
        case S::NoSymbolChosen:
            return "symbol";
        case S::NoSymbolFill:
            return "symbol fill";
        case S::NoLibraryPart:
            return "part";
    }
    // Reached only for a value outside the cases above; there is no default label, so compilers
    // that warn about unhandled enumerators can still do so.
    return "?";
}

// "lacks A, B; " for the shortfalls, then the plan's values that are not 0.
std::string Describe(const ToolPlan& plan) {
    std::string text;
    for (const ToolShortfall shortfall : plan.shortfalls) {
        text += (text.empty() ? "lacks " : ", ") + std::string(WordOf(shortfall));
    }
    if (!text.empty()) {
        text += ";";
    }
    // A value of 0 counts as not set and is left out, while -1, a name that was looked up and not
    // found, is printed. Fractions are cut off. A plan lacking thickness with structure 31 and
    // fill 11 becomes "lacks thickness; structure 31 fill 11".
    const auto value = [&text](const char* name, double number) {
        if (number != 0) {
            text += (text.empty() ? "" : " ") + std::string(name) + " " +
                    std::to_string(static_cast<int>(number));
        }
    };
    // One index serves both kinds of structure, so the flag decides the word, and a composite
    // cannot pass for a building material.
    value(plan.isComposite ? "composite" : "structure", plan.structureIndex);
    value("thickness", plan.thickness);
    value("surface", plan.surfaceMaterialIndex);
    value("fill", plan.fillIndex);
    value("part", plan.libraryPartIndex);
    return text;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list) {
        text += (text.empty() ? "" : " ") + item;
    }
    return text;
}

ProductVariation Variation(double thickness, bool unnamedFill) {
    ProductVariation variation;
    variation.thickness = thickness;
    AttributeIds& ids = variation.attributeIds;
    // Only the vector fill can be left unnamed; the bitmap fill always has its name. All names are
    // single letters so that a case can list the present ones in one string.
    ids.fill2D = unnamedFill ? L"" : L"F";
    ids.imageFill2D = L"I";
    ids.surfaceMaterial = L"S";
    ids.buildingMaterial = L"B";
    ids.composites = {L"C", L"D"};
    ids.gsmObject = L"G";
    return variation;
}

struct Case {
    const char* name;
    int usage;
    // As the case names show, 0 is no symbol, 1 the vector symbol and 2 the bitmap symbol.
    int mode;
    const wchar_t* present;  // which of the names F I S B C G the look-up finds
    double thickness;
    ToolLookUps lookUps;
    // The expected questions in order, joined by spaces, each written as kind, colon and name.
    const char* asked;
    const char* plan;
};

// The order of questions differs by tool and is part of what is checked: slab and roof ask for
// fill, surface, then structure, but mesh asks for fill, building material, then surface. With
// Until, the log also shows that nothing is asked after the first shortfall.
TEST(PlanToolDefaults, DecidesEachToolsDefaultsInTheAddOnsOrder) {
    using namespace usage_kind;
    // A composite is tried only if the building material is not found: with B present and
    // thickness 0 the wall lacks thickness and C is not asked for. A structure from a composite
    // carries no thickness. Mesh has no composite to fall back on. A slab without a symbol gets
    // fill -1 and no shortfall, whereas the fill tool without one lacks its symbol. Usage 9
    // matches no tool and gives an empty plan.
    const std::vector<Case> cases = {
        {"wall from the building material", Wall, 0, L"FISBCG", 30, Until, "building:B",
         "structure 31 thickness 30"},
        {"wall from the first composite", Wall, 1, L"C", 30, Until, "building:B composite:C",
         "composite 41"},
        {"wall: a building material without thickness takes no composite", Wall, 0, L"FISBCG", 0,
         Until, "building:B", "lacks thickness;"},
        {"wall without structure", Wall, 0, L"", 30, Until, "building:B composite:C",
         "lacks structure;"},
        {"slab stops at the surface material", Slab, 1, L"B", 30, Until, "surface:S",
         "lacks surface; surface -1"},
        {"slab, every need", Slab, 1, L"", 30, Every, "surface:S building:B composite:C",
         "lacks surface, structure; surface -1"},
        {"slab with the bitmap symbol", Slab, 2, L"FISBCG", 30, Until,
         "fill:I surface:S building:B", "structure 31 thickness 30 surface 21 fill 12"},
        {"slab without a symbol", Slab, 0, L"FISBCG", 30, Until, "surface:S building:B",
         "structure 31 thickness 30 surface 21 fill -1"},
        {"roof with the vector symbol", Roof, 1, L"FISBCG", 30, Until,
         "fill:F surface:S building:B", "structure 31 thickness 30 surface 21 fill 11"},
        {"roof with the bitmap symbol has no fill", Roof, 2, L"FISBCG", 30, Until,
         "surface:S building:B", "structure 31 thickness 30 surface 21"},
        {"fill without a symbol", Fill, 0, L"FISBCG", 30, Until, "", "lacks symbol;"},
        {"fill with a missing vector fill", Fill, 1, L"", 30, Until, "fill:F",
         "lacks symbol fill; fill -1"},
        {"fill with the bitmap symbol", Fill, 2, L"FISBCG", 30, Until, "fill:I", "fill 12"},
        {"mesh", Mesh, 1, L"FISBCG", 12, Until, "fill:F building:B surface:S",
         "structure 31 thickness 12 surface 21 fill 11"},
        {"mesh without thickness stops before the surface", Mesh, 1, L"FISBCG", 0, Until,
         "fill:F building:B", "lacks thickness; structure 31 fill 11"},
        {"mesh, every need", Mesh, 0, L"", 12, Every, "building:B surface:S",
         "lacks building, surface; structure -1 thickness 12 surface -1"},
        {"object", Object, 1, L"FISBCG", 0, Until, "part:G", "part 51"},
        {"skylight without its part", Skylight, 0, L"", 0, Until, "part:G", "lacks part;"},
        {"no such usage", 9, 1, L"FISBCG", 30, Until, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::wstring> present;
        // Splits the string into one-letter names, so "BC" makes B and C present.
        for (const wchar_t* name = c.present; *name != L'\0'; ++name) {
            present.insert(std::wstring(1, *name));
        }
        // A new look-up for each case, so the log starts empty.
        FakeLookUp lookUp(present);
        const ToolPlan plan =
            PlanToolDefaults(Variation(c.thickness, false), c.usage, c.mode, lookUp, c.lookUps);
        EXPECT_EQ(plan.usage, c.usage);
        EXPECT_EQ(Joined(lookUp.asked), c.asked);
        EXPECT_EQ(Describe(plan), c.plan);
        // The plan can be set exactly when it has no shortfalls, which also holds for the empty
        // plan of an unknown usage.
        EXPECT_EQ(plan.Settable(), plan.shortfalls.empty());
        // The variation here has all its fills named. A fill that is named but not found, as in
        // the missing vector fill case, must not raise this flag.
        EXPECT_FALSE(plan.symbolFillUnnamed);
    }
}

TEST(PlanToolDefaults, TellsWhenTheChosenSymbolsFillIsNotNamed) {
    using namespace usage_kind;
    struct Unnamed {
        int usage;
        int mode;
        // True only where the chosen symbol uses the vector fill, which is the one left blank
        // here. Mode 0 chooses no symbol, and a wall has no symbol fill, so neither sets it.
        bool unnamed;
    };
    // The slab's vector symbol has no fill of its own; the roof's bitmap symbol none at all.
    for (const Unnamed& c : std::vector<Unnamed>{{Roof, 1, true},
                                                 {Roof, 2, false},
                                                 {Slab, 1, false},
                                                 {Fill, 1, true},
                                                 {Mesh, 1, true},
                                                 {Mesh, 0, false},
                                                 {Wall, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.usage) + " mode " + std::to_string(c.mode));
        // All the names are present, so the empty fill name is the only thing wrong with the
        // variation.
        FakeLookUp lookUp({L"F", L"I", L"S", L"B", L"C", L"G"});
        EXPECT_EQ(PlanToolDefaults(Variation(30, true), c.usage, c.mode, lookUp).symbolFillUnnamed,
                  c.unnamed);
    }
}

}  // namespace
}  // namespace bpm::testing
