// The dry run of brenk-pm validate: every selection the dialog offers is created into a fresh
// simulated project, and what went wrong is reported once per distinct finding, at the first
// variation that showed it.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/ValidateFixture.hpp"
#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/DryRun.hpp"
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::ProblemKind;

// The dry run's problems as "line: message".
std::vector<std::string> DryRunLines(const brenk::validate::Validation& validation) {
    std::vector<std::string> lines;
    for (const auto& problem : ProblemsOf(validation, ProblemKind::DryRun)) {
        lines.push_back(std::to_string(problem.location.line) + ": " + problem.message);
    }
    return lines;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(ValidateDryRun, CreatesEverySelectionTheDialogOffers) {
    ValidateFixture fixture;
    // Wall, slab and fill with the vector or the empty symbol, and the object with none.
    ValidateFixture::Replace(fixture.products, "bitmap2DEnabled=\"true\"",
                             "empty2DEnabled=\"true\"");
    ValidateFixture::Replace(fixture.products, "<bitmap2d>Kép", "<bitmap2d>false");
    const auto validation = fixture.Validate(true);
    EXPECT_EQ(validation.dryRun.selections, 7U);
    // A fill without a 2D symbol creating nothing is the add-on's design, not a finding.
    EXPECT_TRUE(validation.problems.All().empty()) << Describe(validation);
}

// Its workers share the loaded catalogue, so no create may write into it: not the GUIDs of the
// attributes it creates, nor the names the attribute file lacks.
TEST(ValidateDryRun, LeavesTheLoadedCatalogueAsItWas) {
    ValidateFixture fixture;
    ValidateFixture::Replace(fixture.products, "<fill2d>Vonalas", "<fill2d>Nincs");
    const brenk::validate::Catalogue catalogue(fixture.Write());
    const valkor::ac::AttributeDatabase& attributes = catalogue.Startup().attributes;
    const std::string errorsBefore = attributes.ErrorText();
    brenk::validate::ProblemList problems;
    const auto summary = brenk::validate::RunDryRun(catalogue, {}, problems);

    EXPECT_EQ(summary.selections, 7U);
    EXPECT_EQ(attributes.ErrorText(), errorsBefore);
    std::vector<std::shared_ptr<valkor::ac::Attribute>> all(attributes.Fills().begin(),
                                                            attributes.Fills().end());
    all.insert(all.end(), attributes.SurfaceMaterials().begin(),
               attributes.SurfaceMaterials().end());
    all.insert(all.end(), attributes.BuildingMaterials().begin(),
               attributes.BuildingMaterials().end());
    all.insert(all.end(), attributes.Composites().begin(), attributes.Composites().end());
    ASSERT_FALSE(all.empty());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i]->guid.is_nil()) << "attribute " << i;
    }
}

TEST(ValidateDryRun, AnExceptionOfTheCreateIsReportedWithItsSelection) {
    ValidateFixture fixture;
    ValidateFixture::Replace(fixture.attributes,
                             "<SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>\n"
                             "    <SkinFaceLine>",
                             "<SkinFaceLine>");
    const auto lines = DryRunLines(fixture.Validate(true));
    const int line = ValidateFixture::LineOf(fixture.products, "variation_ID=\"p30-1\"");
    ASSERT_EQ(lines.size(), 1U) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0],
              std::to_string(line) +
                  ": creating it threw: boost::size(a.LineComponents()) != c.nComps + "
                  "1 (creating p30-1 as wall with the vector 2D symbol; 5 more selections "
                  "show it)");
}

TEST(ValidateDryRun, ReportLinesToolsLeftUnsetAndRefusedAttributesAreFindings) {
    ValidateFixture fixture;
    // A texture name the host cannot hold, a wall and a slab without thickness, and a cut fill
    // without a name, which the host refuses.
    ValidateFixture::Replace(fixture.attributes, "<TextureName>tegla",
                             "<TextureName>" + std::string(300, 't'));
    ValidateFixture::Replace(fixture.products, "<thickness>30", "<thickness>0");
    ValidateFixture::Replace(fixture.attributes, "<CutFill>1", "<CutFill>3");
    ValidateFixture::Replace(fixture.attributes,
                             "  </Attributes>\n  <Attributes Type=\"Surfaces\">",
                             "   <Fill Idx=\"3\" Name=\"\"><FillType>SymbolFill</FillType>"
                             "<Pattern>FF00FF00FF00FF00</Pattern><Angle>0</Angle><XSpace>1</XSpace>"
                             "<YSpace>1</YSpace><C1><X>0</X><Y>0</Y></C1><C2><X>1</X><Y>1</Y></C2>"
                             "</Fill>\n  </Attributes>\n  <Attributes Type=\"Surfaces\">");
    const auto lines = DryRunLines(fixture.Validate(true));
    EXPECT_TRUE(AnyContains(lines, "the report says: Texture name too long for the host"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(AnyContains(lines, "the wall tool's defaults were not set"));
    EXPECT_TRUE(AnyContains(lines, "the slab tool's defaults were not set"));
    EXPECT_TRUE(AnyContains(lines, "the host refused CreateAttribute(type=fill name=) -> "));
    EXPECT_FALSE(AnyContains(lines, "the report says: Host refused to "))
        << "the host's log alone tells of a refusal";
}

TEST(ValidateDryRun, TwoAttributesOfOneNameInOneCreateOverwriteEachOther) {
    ValidateFixture fixture;
    // The skin's building material has the name of the variation's own one.
    ValidateFixture::Replace(fixture.attributes, "<BuildingMaterialIndex>1",
                             "<BuildingMaterialIndex>2");
    ValidateFixture::Replace(
        fixture.attributes, "  </Attributes>\n  <Attributes Type=\"Composite",
        "   <BuildingMaterial Idx=\"2\" Name=\"Tégla\"><ID>BRK-2</ID>"
        "<ConnPriority>1</ConnPriority><CutFill>0</CutFill>"
        "<CutFillPen>1</CutFillPen><CutFillBackgroundPen>1</CutFillBackgroundPen>"
        "<CutMaterial>0</CutMaterial><ThermalConductivity>1</ThermalConductivity>"
        "<Density>1</Density><HeatCapacity>1</HeatCapacity></BuildingMaterial>\n"
        "  </Attributes>\n  <Attributes Type=\"Composite");
    const auto lines = DryRunLines(fixture.Validate(true));
    EXPECT_TRUE(AnyContains(lines,
                            "two attributes of the create have one kind and name "
                            "(type=buildingMaterial name=Tégla): the second overwrote the "
                            "first"))
        << ::testing::PrintToString(lines);
}

TEST(ValidateDryRun, TheReportDoesNotDependOnTheNumberOfWorkers) {
    ValidateFixture fixture;
    ValidateFixture::Replace(fixture.products, "<thickness>30", "<thickness>0");
    ValidateFixture::Replace(fixture.products, "<gsmObject>Kemeny_20", "<gsmObject>Kemeny_99");
    const std::string one = Describe(fixture.Validate(true, 1));
    EXPECT_NE(one.find("dry-run"), std::string::npos) << one;
    EXPECT_EQ(Describe(fixture.Validate(true, 3)), one);
}

// --jobs defaults to the cores the process may run on, which its CPU affinity narrows (as a
// job scheduler or taskset does), not to every core of the machine.
TEST(ValidateJobs, TheDefaultIsTheCoresOfTheAffinity) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpus.push_back(cpu);
        }
    }
    ASSERT_FALSE(cpus.empty());
    const unsigned unpinned = brenk::validate::AvailableCores();
    EXPECT_GE(unpinned, 1U);
    EXPECT_LE(unpinned, cpus.size());
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}}) {
        if (count > cpus.size()) {
            continue;
        }
        unsigned cores = 0;
        // On a thread of its own, so that the test's affinity stays as it was.
        std::thread([&] {
            cpu_set_t pinned;
            CPU_ZERO(&pinned);
            for (std::size_t i = 0; i < count; ++i) {
                CPU_SET(cpus[i], &pinned);
            }
            if (::sched_setaffinity(0, sizeof pinned, &pinned) == 0) {
                cores = brenk::validate::AvailableCores();
            }
        }).join();
        EXPECT_EQ(cores, std::min<unsigned>(static_cast<unsigned>(count), unpinned)) << count;
    }
}

}  // namespace
}  // namespace bpm::testing
