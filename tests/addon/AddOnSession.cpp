#include "tests/addon/AddOnSession.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/ApplicationController.hpp"
#include "platform/archicad_sim/ScriptRunner.hpp"
#include "platform/archicad_sim/SessionDocument.hpp"
#include "platform/dg/Application.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "tests/common/CapturedStream.hpp"

namespace bpm::testing {

namespace {

// Names in leftOut have to match these exactly, case included; one that is not listed here has no
// effect.
constexpr const char* kFolderEntries[] = {"brenk_attributes.xml", "Brenk_product_DB_Current.xml",
                                          "Brenk_2014.lib", "Icons",
                                          "Brenk_Dezovared_Vevirovoro.pdf"};

}  // namespace

// The module's folder also supplies the catalogue, the library and the entries to link, so the
// module can't be moved without them.
std::filesystem::path BuiltAddOn() {
    return BPM_ADDON_MODULE;
}

// Links stand in for copies, so a write through one of them changes the file in the build folder
// itself.
LinkedAddOnFolder::LinkedAddOnFolder(std::initializer_list<const char*> leftOut) {
    const std::filesystem::path ready = BuiltAddOn().parent_path();
    std::filesystem::create_symlink(BuiltAddOn(), Module());
    for (const char* entry : kFolderEntries) {
        const bool left = std::find_if(leftOut.begin(), leftOut.end(), [entry](const char* name) {
                              return std::string_view(name) == entry;
                          }) != leftOut.end();
        // create_symlink accepts a target that doesn't exist, so without this check an absent
        // entry would become a dangling link.
        if (!left && std::filesystem::exists(ready / entry)) {
            std::filesystem::create_symlink(ready / entry, folder / entry);
        }
    }
}

std::filesystem::path LinkedAddOnFolder::Module() const {
    return folder / BuiltAddOn().filename().string();
}

// Loaded on the first call and then shared by later ones, so elements taken from it stay valid and
// comparable between calls.
const brenk::CatalogueStartup& Catalogue() {
    static const brenk::CatalogueStartup catalogue(BuiltAddOn().parent_path().string());
    return catalogue;
}

namespace {

// The position (from 1) of the element among its siblings.
template <class List, class Element>
std::size_t Position(const List& list, const Element& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) {
        throw std::logic_error("not among its parent's children");
    }
    return static_cast<std::size_t>(found - list.begin()) + 1;
}

// The kind is compared with the usage's own index, which need not equal its place in the list;
// CreateScript therefore passes the result through Position.
std::shared_ptr<brenk::VariationUsage> UsageOf(const brenk::ProductVariation& variation, int kind) {
    for (const auto& usage : variation.usages) {
        if (usage->GetIndex() == kind) {
            return usage;
        }
    }
    throw std::logic_error("the variation offers no usage of that kind");
}

// Matches by id rather than by pointer, so that a choice's element can be traded for the one
// reached through the controller. The first match wins, and none throws.
template <class Element, class Children>
std::shared_ptr<Element> ById(const Children& children, const std::wstring& id) {
    for (const auto& child : children) {
        if (child->id == id) {
            return child;
        }
    }
    throw std::logic_error("no such element");
}

}  // namespace

std::vector<std::string> CreateScript(const CreateChoice& choice) {
    const brenk::ProductVariation& variation = *choice.variation;
    const auto product = variation.GetParent();
    const auto family = product->GetParent();
    const auto type = family->GetParent();
    const std::size_t category = Position(Catalogue().productDB.GetTypes(), type);
    const auto pick = [](int item, std::size_t entry) {
        return "pick " + std::to_string(item) + " " + std::to_string(entry);
    };
    // Runs from the coarsest choice to the finest, each entry counted from 1 among its parent's
    // children. The first category gives "click 6" (5 + 1), and its second family gives "pick 12
    // 2".
    std::vector<std::string> lines{
        "menu 31666",
        "click " + std::to_string(5 + category),
        pick(12, Position(type->GetChildren(), family)),
        pick(13, Position(family->GetChildren(), product)),
        pick(18, Position(product->GetChildren(), choice.variation)),
        pick(20, Position(variation.usages, UsageOf(variation, choice.usageKind))),
    };
    // Another symbol choice adds no line, matching the two false arguments that CreateInProcess
    // passes to Create.
    if (choice.symbol == SymbolChoice::Vector) {
        lines.emplace_back("click 21");
    } else if (choice.symbol == SymbolChoice::Second) {
        lines.emplace_back("click 22");
    }
    lines.emplace_back("click 1");
    return lines;
}

// The host is shared by the choices, so the returned project holds the effects of all of them in
// order, on top of the loaded project if one is given.
nlohmann::ordered_json CreateInProcess(const std::vector<CreateChoice>& choices,
                                       const std::optional<std::filesystem::path>& project) {
    platform::SimulatedArchiCAD host(platform::SimulationOptions::Seeded(kSessionSeed));
    if (project) {
        host.LoadProject(*project);
    }
    host.Environment().SetOwnLocation(IO::Location(BuiltAddOn()));
    // Declared after host, so it ends before the host is destroyed; the controllers below are
    // created and used within it.
    const platform::HostScope scope(host);
    const IO::Location library(BuiltAddOn().parent_path() / brenk::kLibraryFileName);
    // A loaded project may already list the library, and adding it again is avoided.
    if (std::ranges::find(host.Project().library.Libraries(), library) ==
        host.Project().library.Libraries().end()) {
        host.AddLibrary(library);
    }
    for (const CreateChoice& choice : choices) {
        const brenk::ProductVariation& wanted = *choice.variation;
        const auto product = wanted.GetParent();
        const auto family = product->GetParent();
        // A fresh controller for each choice keeps one choice's selections from carrying over into
        // the next.
        brenk::ApplicationController controller;
        // The order is fixed: the candidates at each level are the children of what the controller
        // has selected one level above.
        controller.SelectProductType(family->GetParent()->id, false);
        controller.SelectProductFamily(
            ById<brenk::ProductFamily>(controller.GetProductType()->GetChildren(), family->id),
            false);
        controller.SelectProduct(
            ById<brenk::Product>(controller.GetProductFamily()->GetChildren(), product->id));
        const auto variation =
            ById<brenk::ProductVariation>(controller.GetProduct()->GetChildren(), wanted.id);
        controller.SelectVariation(variation);
        controller.SelectUsage(UsageOf(*variation, choice.usageKind));
        controller.Create(choice.symbol == SymbolChoice::Vector,
                          choice.symbol == SymbolChoice::Second);
    }
    return platform::ProjectToJson(host.Project());
}

// The appended "(" makes the whole operation name match: "Open" counts "Open(1)" but not
// "OpenAll(1)".
std::size_t PlayedSession::CountOf(const std::string& operation) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(),
                      [&](const auto& call) { return call.starts_with(operation + "("); }));
}

// Takes its value from special, so special has to be declared before specialVariable in the class.
AddOnSessionTest::AddOnSessionTest()
    : specialVariable(platform::SpecialFolderVariable, special.Path().string()) {}

// Returned by value, so a test can adjust its own copy before handing it to Play.
platform::sim::SessionOptions AddOnSessionTest::Options() {
    platform::sim::SessionOptions options;
    options.addOn = BuiltAddOn();
    options.simulation = platform::SimulationOptions::Seeded(kSessionSeed);
    return options;
}

PlayedSession AddOnSessionTest::Play(const std::vector<std::string>& script,
                                     const platform::sim::SessionOptions& options) {
    DG::EnsureApplication();
    PlayedSession played;
    const CapturedStream console(std::cout);
    platform::sim::Session session(options);
    platform::sim::ScriptRunner runner(session, script);
    runner.Run();
    session.Close();
    played.document = platform::sim::SessionDocument(session, runner.Dialogs());
    if (runner.Error()) {
        played.error = runner.Error()->what();
    }
    for (const platform::HostCall& call : session.Host().Log().Calls()) {
        played.calls.push_back(call.ToString());
    }
    played.console = console.Text();
    // Every session of the tests holds to it: Create makes what the dialog shows.
    for (const auto& report : played.document["report"]) {
        EXPECT_EQ(report["text"].get<std::string>().find("the dialog did not show the selection"),
                  std::string::npos)
            << report["text"];
    }
    played.results = session.Results();
    played.addOnName = session.AddOnEnvironment().addOnName.ToUtf8();
    played.addOnDescription = session.AddOnEnvironment().addOnDescription.ToUtf8();
    return played;
}

// A missing file yields an empty string, the same as an empty file. Binary mode keeps line endings
// as they were written.
std::string AddOnSessionTest::SelectionFile() const {
    std::ifstream file(special / "Graphisoft-Brenk" / "BrenkProductManagerData.xml",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace bpm::testing
