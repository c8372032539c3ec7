/*
 * Checks the arithmetic of the figures without a catalogue: layers of materials go into
 * ComputeFigures, and resistance, masses and the list of missing values come out. Expected results
 * are worked by hand from three base materials, which single cases alter to remove or change a
 * value. Further tests add the surface resistances of each heat flow to get the U-value, and check
 * how numbers and whole structures are written as text. The same plaster and insulation pair runs
 * through several tests, so its resistance of 2.51875 recurs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "figures/Figures.hpp"
#include "figures/FiguresText.hpp"

namespace bpm::testing {
namespace {

using namespace brenk::figures;

// The values stand in the order name, conductivity, density, heat capacity, embodied energy,
// embodied carbon. The last three are per kilogram, which is why the figures made from them also
// need the density.
MaterialValues Plaster() {
    return {"Plaster", 0.8, 1600.0, 1000.0, 1.3, 0.2};
}

MaterialValues Eps() {
    return {"Brenk EPS", 0.04, 20.0, 1500.0, 90.0, 3.0};
}

MaterialValues Block() {
    return {"Block", 0.12, 700.0, 1000.0, 2.5, 0.24};
}

// Takes the material by value, so the change touches a copy and a case can state just the value in
// which it differs from its base material.
template <class Change>
MaterialValues With(MaterialValues material, Change change) {
    change(material);
    return material;
}

// The cases fill this by position, so the order of the members matters. An empty optional means
// that the figure must be absent, which is different from a figure of zero.
struct Expected {
    std::optional<double> resistance;
    std::optional<double> arealMass;
    std::optional<double> heatCapacity;
    std::optional<double> embodiedEnergy;
    std::optional<double> embodiedCarbon;
    std::vector<std::string> missing;
};

struct StructureCase {
    const char* name;
    std::vector<LayerInput> layers;
    Expected expected;
};

// GoogleTest builds the test's name from this text, so case names must be unique and made of
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<StructureCase>& info) {
    return info.param.name;
}

class StructureFigures : public ::testing::TestWithParam<StructureCase> {};

// Compares presence before value, so the optionals are read only when both hold a number. The
// tolerance is relative for large figures and absolute for small ones: 525 may differ by 5.25e-7,
// while a figure below 1 may differ by 1e-9.
void ExpectNear(const char* what, const std::optional<double>& actual,
                const std::optional<double>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9 * std::max(1.0, std::abs(*expected))) << what;
    }
}

// A figure is a sum over the layers and is left open as soon as one layer lacks a value it needs.
// Resistance needs conductivity; the areal mass needs density; heat capacity, energy and carbon
// need density and their own value. So a missing density opens four figures and leaves the
// resistance, while a missing conductivity opens the resistance alone.
TEST_P(StructureFigures, AreTheSumsOverTheLayers) {
    const StructureCase& c = GetParam();
    const Figures figures = ComputeFigures({"Wall", c.layers});
    ExpectNear("resistance", figures.resistance, c.expected.resistance);
    ExpectNear("areal mass", figures.arealMass, c.expected.arealMass);
    ExpectNear("heat capacity", figures.heatCapacity, c.expected.heatCapacity);
    ExpectNear("embodied energy", figures.embodiedEnergy, c.expected.embodiedEnergy);
    ExpectNear("embodied carbon", figures.embodiedCarbon, c.expected.embodiedCarbon);
    // The order of the messages counts, and a gap is named once even if its material occurs twice.
    // A layer of thickness 0 reports nothing, a layer without material is named by its position,
    // counted from 1, and a structure without layers by its own name.
    EXPECT_EQ(figures.missing, c.expected.missing);
    EXPECT_EQ(figures.name, "Wall");
    // Layers are kept even when they add nothing or lack a material, so the output can still list
    // them.
    ASSERT_EQ(figures.layers.size(), c.layers.size());
    // The U-value is there exactly when the resistance is.
    for (const HeatFlow flow : kHeatFlows) {
        EXPECT_EQ(figures.UValue(flow).has_value(), c.expected.resistance.has_value());
    }
}

// Worked by hand: plaster 0.015 m is R 0.01875, 24 kg/m² (24 kJ/m²K, 31.2 MJ, 4.8 kg CO2e);
// EPS 0.1 m is R 2.5, 2 kg/m² (3 kJ/m²K, 180 MJ, 6 kg CO2e); block 0.3 m is R 2.5, 210 kg/m².
INSTANTIATE_TEST_SUITE_P(
    HandWorked, StructureFigures,
    ::testing::Values(
        StructureCase{
            "SingleBasicMaterial", {{Block(), 0.3}}, {2.5, 210.0, 210.0, 525.0, 50.4, {}}},
        StructureCase{"PlasterOnInsulation",
                      {{Plaster(), 0.015}, {Eps(), 0.1}},
                      {2.51875, 26.0, 27.0, 211.2, 10.8, {}}},
        StructureCase{
            "MissingConductivityLeavesOnlyTheResistanceOpen",
            {{Plaster(), 0.015},
             {With(Eps(), [](auto& m) { m.thermalConductivity.reset(); }), 0.1}},
            {std::nullopt, 26.0, 27.0, 211.2, 10.8, {"Brenk EPS: no thermal conductivity"}}},
        StructureCase{"ConductivityNotAboveZeroIsMissing",
                      {{With(Eps(), [](auto& m) { m.thermalConductivity = 0.0; }), 0.1},
                       {With(Block(), [](auto& m) { m.thermalConductivity = -0.1; }), 0.3}},
                      {std::nullopt,
                       212.0,
                       213.0,
                       705.0,
                       56.4,
                       {"Brenk EPS: no thermal conductivity", "Block: no thermal conductivity"}}},
        StructureCase{"MissingDensityLeavesEveryMassFigureOpen",
                      {{Plaster(), 0.015}, {With(Eps(), [](auto& m) { m.density.reset(); }), 0.1}},
                      {2.51875,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       {"Brenk EPS: no density"}}},
        StructureCase{"MissingHeatCapacityAndEmbodiedValues",
                      {{With(Plaster(),
                             [](auto& m) {
                                 // The plaster loses two values and the insulation one, so three
                                 // figures stay open although the other layer could supply its
                                 // share. Resistance and mass are untouched at 2.51875 and 26, and
                                 // the messages follow the layers from first to last.
                                 m.heatCapacity.reset();
                                 m.embodiedEnergy.reset();
                             }),
                        0.015},
                       {With(Eps(), [](auto& m) { m.embodiedCarbon.reset(); }), 0.1}},
                      {2.51875,
                       26.0,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       {"Plaster: no heat capacity", "Plaster: no embodied energy",
                        "Brenk EPS: no embodied carbon"}}},
        StructureCase{"StoredCarbonCountsBelowZero",
                      {{With(Block(), [](auto& m) { m.embodiedCarbon = -1.0; }), 0.3}},
                      {2.5, 210.0, 210.0, 525.0, -210.0, {}}},
        StructureCase{
            "ALackingMaterialTwiceIsNamedOnce",
            {{With(Eps(), [](auto& m) { m.thermalConductivity.reset(); }), 0.05},
             {Block(), 0.3},
             {With(Eps(), [](auto& m) { m.thermalConductivity.reset(); }), 0.05}},
            {std::nullopt, 212.0, 213.0, 705.0, 56.4, {"Brenk EPS: no thermal conductivity"}}},
        StructureCase{
            "ALayerOfNoThicknessNeedsNothing",
            {{Block(), 0.3}, {With(MaterialValues(), [](auto& m) { m.name = "Foil"; }), 0.0}},
            {2.5, 210.0, 210.0, 525.0, 50.4, {}}},
        StructureCase{"ALayerWithoutMaterialLeavesEverythingOpen",
                      {{Block(), 0.3}, {std::nullopt, 0.02}},
                      {std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       {"layer 2: no building material"}}},
        StructureCase{"ANegativeThicknessLeavesEverythingOpen",
                      {{Block(), -0.3}},
                      {std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       {"Block: no thickness"}}},
        StructureCase{"NoLayers",
                      {},
                      {std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       std::nullopt,
                       {"Wall: no layers"}}}),
    CaseName);

// The inside surface resistance is the part that varies with the direction; the outside one is
// 0.04 in all three cases and is therefore written into the test.
struct FlowCase {
    HeatFlow flow;
    const char* name;
    double inside;
};

class HeatFlows : public ::testing::TestWithParam<FlowCase> {};

// The total is inside surface, layers and outside surface in series, and the U-value is its
// reciprocal. For horizontal flow this is 0.13 + 2.51875 + 0.04 = 2.68875, a U-value of about
// 0.372.
TEST_P(HeatFlows, AddTheirSurfaceResistancesToTheLayers) {
    const FlowCase& c = GetParam();
    EXPECT_EQ(HeatFlowName(c.flow), c.name);
    const SurfaceResistances surfaces = SurfaceResistancesOf(c.flow);
    EXPECT_DOUBLE_EQ(surfaces.inside, c.inside);
    EXPECT_DOUBLE_EQ(surfaces.outside, 0.04);
    const Figures figures = ComputeFigures({"Wall", {{Plaster(), 0.015}, {Eps(), 0.1}}});
    EXPECT_DOUBLE_EQ(*figures.TotalResistance(c.flow), c.inside + 2.51875 + 0.04);
    EXPECT_DOUBLE_EQ(*figures.UValue(c.flow), 1.0 / (c.inside + 2.51875 + 0.04));
}

// The smallest inside resistance belongs to upward flow and the largest to downward flow, so the
// same layers give U-values of about 0.376 and 0.366.
INSTANTIATE_TEST_SUITE_P(ThreeDirections, HeatFlows,
                         ::testing::Values(FlowCase{HeatFlow::Horizontal, "horizontal", 0.13},
                                           FlowCase{HeatFlow::Upward, "upward", 0.10},
                                           FlowCase{HeatFlow::Downward, "downward", 0.17}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableNumber, RoundsToSignificantDigitsWithoutExponent) {
    const std::vector<std::pair<std::optional<double>, std::string>> cases = {
        {0.038, "0.038"},   {1600.0, "1600"},    {0.28463, "0.285"},
        {2.51875, "2.52"},  {0.0, "0"},          {-210.0, "-210"},
        {999.7, "1000"},    {1.0e7, "10000000"}, {-0.00001, "-0.00001"},
        {std::nullopt, "-"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ReadableNumber(value), text) << text;
    }
}

// The lines come in a fixed order: thickness, one line per layer, then resistance with U-values,
// two more lines, and the missing values at the end if there are any.
TEST(FiguresLines, GiveTheUsagesFlowOrAllThreeAndWhatIsMissing) {
    const Figures figures = ComputeFigures(
        {"Wall",
         {{Plaster(), 0.015}, {With(Eps(), [](auto& m) { m.thermalConductivity.reset(); }), 0.1}}});
    const std::vector<std::string> lines = FiguresLines(figures);
    // Must hold before lines are read by index. With two layers the count is 1 + 2 + 3 + 1 = 7.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "thickness 0.115 m, 2 layers");
    // The second layer stands at index 2. Its unknown conductivity is a dash, while its density
    // and heat capacity are still shown.
    EXPECT_EQ(lines[2], "  0.1 m Brenk EPS (λ -, ρ 20 kg/m³, c 1500 J/kgK)");
    EXPECT_EQ(lines[3], "R -, U - horizontal, - upward, - downward");
    EXPECT_EQ(lines[6], "missing: Brenk EPS: no thermal conductivity");

    const Figures whole = ComputeFigures({"Wall", {{Plaster(), 0.015}, {Eps(), 0.1}}});
    // Naming a flow reduces the line to that direction: 1 / (0.10 + 2.51875 + 0.04) is about
    // 0.376. The second call names none, and with nothing missing the last line falls away,
    // leaving six.
    EXPECT_EQ(FiguresLines(whole, HeatFlow::Upward)[3], "R 2.52 m²K/W, U 0.376 W/m²K (upward)");
    EXPECT_EQ(FiguresLines(whole).size(), 6u);
}

}  // namespace
}  // namespace bpm::testing
