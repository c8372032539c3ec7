/*
 * Runs the create action against the simulated host and checks what it leaves behind: attributes
 * and tool defaults in the project, calls in the host's log, and text appended to the controller's
 * ErrorText(). A test first selects a category, which also selects a family, product, variation
 * and usage below it where they exist, and then narrows the choice if needed. ErrorText() only
 * grows here, so tests note it before the create and compare what follows. The last suite takes
 * its selection from the controller but calls CreateSelection itself, to compare the report with
 * the problem records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/VariationUsage.hpp"
#include "controller/CreateSelection.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"
#include "platform/host/ElementRecords.hpp"
#include "platform/host/UniString.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "support/CreateProblem.hpp"
#include "tests/controller/ControllerFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using platform::AttributeType;
using platform::ElementType;
using platform::HostOperation;

class CreateTest : public ControllerTest {
protected:
    // The project index of an attribute the create action made; 0 when there is none.
    std::int16_t ProjectIndex(AttributeType type, const char* name) const {
        const platform::StoredAttribute* stored =
            host.Project().attributes.Find(type, GS::UniString(name));
        return stored != nullptr ? stored->Index() : 0;
    }

    // Selects the first usage of the current variation whose GetIndex() is the given kind. A
    // variation must already be selected, as it is dereferenced unchecked. Without a match the
    // test is marked failed but runs on with the usage it had.
    void SelectUsageOfKind(int kind) {
        for (const auto& usage : controller->GetVariation()->usages) {
            if (usage->GetIndex() == kind) {
                controller->SelectUsage(usage);
                return;
            }
        }
        ADD_FAILURE() << "the variation has no usage of kind " << kind;
    }
};

TEST_F(CreateTest, ImportsTheAttributesReferencesFirstAndSetsTheWallTool) {
    controller->SelectCategory(0);
    // Taken after the selection, since loading the catalogue may already have written lines of its
    // own.
    const std::string before = controller->ErrorText();
    controller->Create(false, false);

    std::vector<std::string> created;
    for (const platform::HostCall& call : host.Log().CallsOf(HostOperation::CreateAttribute)) {
        created.push_back(call.arguments);
    }
    // Comparing the whole list fixes the order and also rules out a second creation. Each
    // attribute comes after those it refers to: the composite "Fal 30" is last because it needs
    // the building material's index.
    EXPECT_EQ(created, (std::vector<std::string>{"type=fill name=Vonalas", "type=fill name=Kép",
                                                 "type=surfaceMaterial name=Tégla felület",
                                                 "type=buildingMaterial name=Kerámia",
                                                 "type=composite name=Fal 30"}));

    const API_WallDefaults& wall = host.Project().defaults.Of(ElementType::Wall).wall;
    // Although the composite is created too, the wall gets the basic structure and points at the
    // building material.
    EXPECT_EQ(wall.structure, platform::BasicStructure);
    EXPECT_EQ(wall.buildingMaterialIndex, ProjectIndex(AttributeType::BuildingMaterial, "Kerámia"));
    // ProjectIndex gives 0 for a missing attribute, so the equality above would also hold for two
    // zeros; this line excludes that.
    EXPECT_GT(wall.buildingMaterialIndex, 0);
    EXPECT_DOUBLE_EQ(wall.thickness, 0.3);
    EXPECT_EQ(host.Project().toolbox, ElementType::Wall);
    EXPECT_EQ(host.Project().requests,
              (std::vector<platform::InterfaceRequest>{{"SETD", ElementType::Wall}}));
    // A create without problems still appends one newline, the empty line that closes each
    // create's part of the text.
    EXPECT_EQ(controller->ErrorText(), before + "\n") << "the applier had nothing to say";
}

// A controller that creates twice (a tool's session runs several) reports each create's lines
// once.
TEST_F(CreateTest, ASecondCreateAppendsOnlyItsOwnLines) {
    controller->SelectCategory(0);
    controller->SelectProduct(ProductNamed(L"P38"));
    const std::string line =
        "Could not find reference for: Hiányzó! (could be name mismatch or lacking attribute)\n";
    const std::string before = controller->ErrorText();
    controller->Create(true, false);
    // If the first create's report were carried over, this call would append the line twice and
    // the text would hold three of them. Expected are two equal blocks, each the line and the
    // closing empty line.
    controller->Create(true, false);
    EXPECT_EQ(controller->ErrorText(), before + line + "\n" + line + "\n");
}

TEST_F(CreateTest, TheAppliersLinesAreAppendedToTheControllers) {
    controller->SelectCategory(0);
    controller->SelectProduct(ProductNamed(L"P38"));
    const std::string before = controller->ErrorText();
    controller->Create(true, false);
    EXPECT_EQ(controller->ErrorText(),
              before +
                  "Could not find reference for: Hiányzó! (could be name mismatch or lacking "
                  "attribute)\n\n");
    // The unresolved building material stops the create before the tool is touched: no defaults
    // call is made and the toolbox stays unset.
    EXPECT_EQ(host.Log().CountOf(HostOperation::ChangeElementDefaults), 0u);
    EXPECT_FALSE(host.Project().toolbox.has_value());
}

TEST_F(CreateTest, ARefusedToolDefaultsCallIsToldAfterTheAttributes) {
    controller->SelectCategory(0);
    const std::string before = controller->ErrorText();
    // Refuses only the next call of this operation. The attributes are imported before it, so they
    // stay in the project while the defaults, the toolbox and the interface request remain
    // untouched.
    host.Log().FailNext(HostOperation::ChangeElementDefaults, platform::ErrTableFull);
    controller->Create(false, false);

    EXPECT_EQ(controller->ErrorText(),
              before +
                  "Could not set the wall tool's defaults: ChangeElementDefaults failed (error "
                  "code 0x80BB0005)\n\n");
    EXPECT_GT(ProjectIndex(AttributeType::BuildingMaterial, "Kerámia"), 0)
        << "the attributes are created all the same";
    EXPECT_EQ(host.Project().defaults.Of(ElementType::Wall).wall.buildingMaterialIndex, 0);
    EXPECT_FALSE(host.Project().toolbox.has_value());
    EXPECT_TRUE(host.Project().requests.empty());
}

TEST_F(CreateTest, NothingSelectedWritesOneLineAndLeavesTheProjectAlone) {
    const char* const line = "Nothing to create: no variation or no usage is selected\n";
    // This early exit writes just its one line, without the closing empty line that other creates
    // append.
    std::string expected = controller->ErrorText() + line;
    controller->Create(true, true);  // nothing selected at all
    EXPECT_EQ(controller->ErrorText(), expected);

    controller->SelectCategory(0);
    controller->SelectVariation(VariationNamed(L"V30b"));  // a variation without usages
    // Guards the second half of the test: selecting V30b must clear the usage that the category's
    // default selection had set, or the create below would have something to do.
    ASSERT_EQ(controller->GetUsage(), nullptr);
    expected += line;
    controller->Create(false, false);
    EXPECT_EQ(controller->ErrorText(), expected);
    // Covers both attempts: neither reached the host, not even for an attribute.
    EXPECT_TRUE(host.Log().Calls().empty());
}

// One combination of the two flags passed to Create and the slab fill it must lead to. The
// variation matters because V30a has a bitmap symbol and V30c has none.
struct SymbolCase {
    const char* name;
    const wchar_t* variation;
    bool vectorChosen;
    bool bitmapChosen;
    std::uint8_t fillSwitch;     // 0 for no 2D fill
    // When true, the slab holds the index of the fill "Kép" with fillIndexSwitch 0; otherwise the
    // index stays 0 with fillIndexSwitch 1.
    bool imageFillIndexWritten;  // the bitmap symbol
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const SymbolCase& symbol, std::ostream* out) {
    *out << symbol.name;
}

// CreateTest is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CreateSymbolTest : public CreateTest, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(CreateSymbolTest, TheSymbolChoiceBecomesTheSlabsFill) {
    const SymbolCase& symbol = GetParam();
    controller->SelectCategory(0);
    controller->SelectVariation(VariationNamed(symbol.variation));
    // V30a can be a wall or a slab, and the category's default create sets the wall tool, so the
    // slab usage has to be picked explicitly.
    SelectUsageOfKind(1);
    controller->Create(symbol.vectorChosen, symbol.bitmapChosen);

    const API_SlabDefaults& slab = host.Project().defaults.Of(ElementType::Slab).slab;
    EXPECT_EQ(slab.fillSwitch, symbol.fillSwitch);
    if (symbol.imageFillIndexWritten) {
        EXPECT_EQ(slab.fillIndex, ProjectIndex(AttributeType::Fill, "Kép"));
        EXPECT_EQ(slab.fillIndexSwitch, 0);
    } else {
        // A vector fill and no fill look the same in these two fields; only fillSwitch, 1 or 0,
        // tells them apart.
        EXPECT_EQ(slab.fillIndex, 0);
        EXPECT_EQ(slab.fillIndexSwitch, 1);
    }
    EXPECT_EQ(host.Project().toolbox, ElementType::Slab);
}

// The vector flag takes precedence over the bitmap flag. The bitmap flag alone works only if the
// variation has a bitmap symbol: V30a gives fillSwitch 1 with the image's index, V30c gives
// fillSwitch 0, the same as choosing neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, CreateSymbolTest,
    ::testing::Values(SymbolCase{"VectorWins", L"V30a", true, true, 1, false},
                      SymbolCase{"VectorWhateverTheFlags", L"V30c", true, false, 1, false},
                      SymbolCase{"BitmapAllowed", L"V30a", false, true, 1, true},
                      SymbolCase{"BitmapNotAllowed", L"V30c", false, true, 0, false},
                      SymbolCase{"EmptySymbol", L"V30a", false, false, 0, false}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) { return info.param.name; });

struct RecordCase {
    const char* name;
    const wchar_t* product;                // of the first category
    std::optional<HostOperation> failing;  // refused once, with ErrTableFull
    std::vector<valkor::CreateProblemKind> kinds;
    // Compared with the ids of the first problem only, and not at all when no problem was
    // recorded.
    std::vector<std::string> firstIds;
};

void PrintTo(const RecordCase& record, std::ostream* out) {
    *out << record.name;
}

class CreateRecordTest : public CreateTest, public ::testing::WithParamInterface<RecordCase> {};

// The records say line for line what the report says, so that a reader may go by the kind.
TEST_P(CreateRecordTest, EachReportLineIsARecordOfItsKind) {
    const RecordCase& record = GetParam();
    controller->SelectCategory(0);
    controller->SelectProduct(ProductNamed(record.product));
    if (record.failing) {
        host.Log().FailNext(*record.failing, platform::ErrTableFull);
    }
    ApplyVariationUsage applier(&controller->GetAttributes());
    valkor::CreateProblemList own;
    // The applier gets a sink of its own so that the end of the test can show two things: the
    // create diverts the records to its list while it runs, and it puts this sink back afterwards.
    applier.SetProblemSink(&own);
    std::ostringstream missingNames;
    std::ostringstream report;
    valkor::CreateProblemList problems;
    CreateSelection(*controller->GetVariation(), *controller->GetUsage(), 0,
                    controller->GetAttributes(), missingNames, applier, report, &problems);

    std::string lines;
    std::vector<valkor::CreateProblemKind> kinds;
    for (const valkor::CreateProblem& problem : problems.All()) {
        // A record's line carries no newline, while the report ends each line with one.
        lines += problem.line + "\n";
        kinds.push_back(problem.kind);
    }
    EXPECT_EQ(lines, report.str());
    EXPECT_EQ(kinds, record.kinds);
    if (!problems.All().empty()) {
        EXPECT_EQ(problems.All().front().ids, record.firstIds);
    }
    EXPECT_TRUE(own.All().empty()) << "the create's sink stands in for the applier's";
    EXPECT_EQ(applier.ProblemSink(), &own);
}

using enum valkor::CreateProblemKind;

// In RefusedAttribute the one refusal hits the first attribute created, the fill "Vonalas", and
// must yield a single record. A refused tool call names the tool and the host operation as its
// ids.
INSTANTIATE_TEST_SUITE_P(
    Problems, CreateRecordTest,
    ::testing::Values(
        RecordCase{"Clean", L"P30", std::nullopt, {}, {}},
        RecordCase{"MissingReference", L"P38", std::nullopt, {ReferenceNotFound}, {"Hiányzó"}},
        RecordCase{"RefusedToolCall",
                   L"P30",
                   HostOperation::ChangeElementDefaults,
                   {HostRefusedToolCall},
                   {"wall", "ChangeElementDefaults"}},
        RecordCase{"RefusedAttribute",
                   L"P30",
                   HostOperation::CreateAttribute,
                   {HostRefusedAttribute},
                   {"Vonalas"}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
