/*
 * Runs the built add-on module in the simulated host and checks its exports, its start-up and its
 * menu handler. Most tests pass a script and session options to Play and compare the recorded
 * reports, menus, calls and results. Start-up leaves six reports, two for each of
 * CheckEnvironment, RegisterInterface and Initialize, so later checks count or index from there.
 * Failures are injected through the options, to show that one refused registration does not stop
 * the next step. The last test builds a Session itself and calls the handler directly, because it
 * needs command numbers that were never registered.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/archicad_sim/FailureInjection.hpp"
#include "platform/archicad_sim/Session.hpp"
#include "platform/archicad_sim/SessionDocument.hpp"
#include "platform/dg/Application.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tests/common/CapturedStream.hpp"

namespace bpm::testing {
namespace {

using ::testing::ElementsAre;
using Json = nlohmann::ordered_json;

// Builds a report with the members in the order text, alert. Ordered JSON objects compare member
// by member in sequence, so another order here would make equal reports differ.
Json Report(const std::string& text, bool alert = false) {
    return {{"text", text}, {"alert", alert}};
}

// Copies the JSON array into a vector so that ElementsAre can match it, which also pins the number
// and order of the reports.
std::vector<Json> Texts(const Json& reports) {
    return {reports.begin(), reports.end()};
}

using EntryPointTest = AddOnSessionTest;

// The built module exports its two dispatch functions with C linkage and nothing of what it
// links, so that the host's own copies can neither bind to nor replace the module's.
TEST(AddOnModuleTest, ExportsItsTwoDispatchFunctionsAlone) {
    // RTLD_NOW resolves the module's undefined functions at load, so a missing one fails here and
    // not at a later call. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
    // afterwards.
    void* module = dlopen(BuiltAddOn().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "GetExportedFuncAddrs"), nullptr);
    EXPECT_NE(dlsym(module, "SetImportedFuncAddrs"), nullptr);
    // dlsym looks a symbol up by its stored name, so the C++ functions are given in their mangled
    // form. CheckEnvironment stands unmangled, as a C linkage name would be.
    for (const char* hidden :
         {"_ZN8platform11CurrentHostEv", "_ZN5brenk9resources13CompiledImageEv",
          "_ZN5brenk16BrenkApplication8InstanceEv", "CheckEnvironment"}) {
        EXPECT_EQ(dlsym(module, hidden), nullptr) << hidden;
    }
    dlclose(module);
    EXPECT_EQ(BuiltAddOn().filename(), "BrenkProductManager.apx");
}

TEST_F(EntryPointTest, EachEntryPointReportsItsErrorTextBeforeItsProgressText) {
    const PlayedSession played = Play({});
    EXPECT_THAT(
        Texts(played.Reports()),
        ElementsAre(Report(""), Report("CheckEnvironment()\nAddon name: _Brenk Product Manager\n"),
                    Report(""), Report("RegisterInterface()\n"), Report(""),
                    Report("Initialize()\n")));
    // The comparison is sensitive to order, both of the menus and of the members within each, so
    // the literal must follow the document's own order.
    EXPECT_EQ(
        played.document["menus"],
        Json::parse(R"([{"id": 31666, "menu": "Brenk Termékek", "command": "Brenk Termékkezelő"},
                              {"id": 31668, "menu": "Brenk Termékek",
                               "command": "Felhasználói kézikönyv megnyitása..."}])"));
    EXPECT_EQ(played.results.checkEnvironment, 1);
    EXPECT_EQ(played.results.registerInterface, 0);
    EXPECT_EQ(played.results.initialize, 0);
    EXPECT_EQ(played.addOnName, "_Brenk Product Manager");
    EXPECT_EQ(played.addOnDescription, "Brenk Product Manager");
    EXPECT_EQ(played.CountOf("RegisterMenu"), 2u);
    EXPECT_EQ(played.CountOf("InstallMenuHandler"), 2u);
    EXPECT_EQ(played.console, "") << "the entry points' output reaches the report window only";
}

// CheckEnvironment answers 0 here, so the session stops after its two reports. The script still
// asks for menu 31666, which shows that the command cannot be reached.
TEST_F(EntryPointTest, AHostThatIsNotArchiCADGetsNoRegistrationAndNoCommands) {
    platform::sim::SessionOptions options = Options();
    options.serverApplication = 2;
    const PlayedSession played = Play({"menu 31666"}, options);
    EXPECT_THAT(Texts(played.Reports()),
                ElementsAre(Report("APIAddon_DontRegister\n"), Report("CheckEnvironment()\n")));
    EXPECT_EQ(played.results.checkEnvironment, 0);
    // An empty optional means that RegisterInterface was not called at all, which differs from a
    // call that returned 0.
    EXPECT_EQ(played.results.registerInterface, std::nullopt);
    EXPECT_TRUE(played.document["menus"].empty());
    EXPECT_EQ(played.CountOf("RegisterMenu"), 0u);
    EXPECT_EQ(played.error,
              "line 1: menu 31666: the add-on registered no such command (registered: none)");
}

struct FailedRegistration {
    std::string name;
    // Each entry is an operation name, optionally "=" and an error code, then optionally "@" and
    // the number of the call that fails. Without "@" both calls fail, as in BothMenus.
    std::vector<std::string> failures;
    std::string registrationErrors;
    std::string installationErrors;
    // Follows the second registration: a failure of the first menu alone still gives 0, while a
    // failure of the second gives its error code.
    GSErrCode registerResult;
    std::vector<int> menus;  // registered, in order
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// parameter's raw bytes.
void PrintTo(const FailedRegistration& value, std::ostream* out) {
    *out << value.name;
}

class FailedRegistrationTest : public AddOnSessionTest,
                               public ::testing::WithParamInterface<FailedRegistration> {};

// A failed registration or installation is a line of the error text; the steps after it go on.
TEST_P(FailedRegistrationTest, IsReportedAndTheOtherStepsGoOn) {
    const FailedRegistration& expected = GetParam();
    platform::sim::SessionOptions options = Options();
    for (const std::string& failure : expected.failures) {
        options.failures.push_back(platform::sim::ParseFailureInjection(failure));
    }
    const PlayedSession played = Play({}, options);
    // Must be an ASSERT, since the lines below index reports 2 to 5.
    ASSERT_EQ(played.Reports().size(), 6u);
    EXPECT_EQ(played.Reports()[2], Report(expected.registrationErrors));
    EXPECT_EQ(played.Reports()[3], Report("RegisterInterface()\n"));
    EXPECT_EQ(played.Reports()[4], Report(expected.installationErrors));
    EXPECT_EQ(played.Reports()[5], Report("Initialize()\n"));
    EXPECT_EQ(played.results.registerInterface, expected.registerResult);
    // Initialize returns 0 even when a handler is refused; the failure shows in the error text
    // alone.
    EXPECT_EQ(played.results.initialize, 0);
    std::vector<int> menus;
    for (const Json& menu : played.document["menus"]) {
        menus.push_back(menu["id"].get<int>());
    }
    EXPECT_EQ(menus, expected.menus);
}

// The code an injection gives when it names none, so "RegisterMenu@2" makes RegisterInterface
// return this value.
constexpr GSErrCode kGeneral = platform::ErrGeneral;

// For example, "RegisterMenu@1" refuses 31666: report 2 names para 1, report 4 names para 1 again
// because the handler has no menu to attach to, and only 31668 remains registered.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRegistrationTest,
    ::testing::Values(
        // An unregistered menu cannot take a handler either.
        FailedRegistration{"FirstMenu",
                           {"RegisterMenu@1"},
                           "ACAPI_Register_Menu para 1\n",
                           "ACAPI_Install_MenuHandler para 1\n",
                           0,
                           {31668}},
        FailedRegistration{"SecondMenu",
                           {"RegisterMenu@2"},
                           "ACAPI_Register_Menu para 2\n",
                           "ACAPI_Install_MenuHandler para 2\n",
                           kGeneral,
                           {31666}},
        FailedRegistration{"BothMenus",
                           {"RegisterMenu"},
                           "ACAPI_Register_Menu para 1\nACAPI_Register_Menu para 2\n",
                           "ACAPI_Install_MenuHandler para 1\nACAPI_Install_MenuHandler para 2\n",
                           kGeneral,
                           {}},
        FailedRegistration{"FirstHandler",
                           {"InstallMenuHandler@1"},
                           "",
                           "ACAPI_Install_MenuHandler para 1\n",
                           0,
                           {31666, 31668}},
        FailedRegistration{"SecondHandler",
                           {"InstallMenuHandler=ErrNotFound@2"},
                           "",
                           "ACAPI_Install_MenuHandler para 2\n",
                           0,
                           {31666, 31668}},
        FailedRegistration{"BothHandlers",
                           {"InstallMenuHandler"},
                           "",
                           "ACAPI_Install_MenuHandler para 1\nACAPI_Install_MenuHandler para 2\n",
                           0,
                           {31666, 31668}}),
    [](const ::testing::TestParamInfo<FailedRegistration>& info) { return info.param.name; });

// Only the first installation fails, so 31666 is registered but has no handler. Choosing it is no
// script error, and the script goes on to 31668.
TEST_F(EntryPointTest, ACommandWithoutHandlerDoesNothing) {
    platform::sim::SessionOptions options = Options();
    options.failures.push_back(platform::sim::ParseFailureInjection("InstallMenuHandler@1"));
    const PlayedSession played = Play({"menu 31666", "menu 31668"}, options);
    EXPECT_EQ(played.error, std::nullopt);
    EXPECT_EQ(played.Reports().size(), 6u) << "the product manager did not run";
    EXPECT_EQ(played.document["shell"].size(), 1u) << "the manual's handler is installed";
}

// The host calls the handler only with the commands it was installed for; any other number
// must leave the project, the reports, the shell and the console alone.
TEST_F(EntryPointTest, TheMenuHandlerAnswersZeroAndDoesNothingForACommandNotItsOwn) {
    // The timer below needs a Qt application to exist before it can be started.
    DG::EnsureApplication();
    platform::sim::Session session(Options());
    const API_MenuHandler handler = session.Host().Environment().MenuHandler(31666);
    ASSERT_NE(handler, nullptr);
    // These baselines are taken after start-up, so the comparisons at the end see only what the
    // handler calls add.
    const std::size_t calls = session.Host().Log().Calls().size();
    const std::size_t reports = session.Host().Environment().Reports().size();
    const Json project = platform::ProjectToJson(session.Host().Project());
    const CapturedStream console(std::cout);
    // Should the handler open the product manager after all, its dialog is closed from the modal
    // loop, so that the test fails instead of waiting.
    int dialogs = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(window) != nullptr && window->isVisible()) {
                ++dialogs;
                window->close();
            }
        }
    });
    // An interval of 0 fires on each pass of an event loop. The handler calls below run no loop
    // unless a dialog opens one, so in a passing run the closer does not fire during them.
    closer.start(0);
    // The numbers include 31667, which lies between the two registered commands, the negated 31666
    // and the largest 16-bit value. The explicit type gives the list a single element type and
    // avoids narrowing in the command's braces.
    for (const std::int16_t number :
         {std::int16_t{0}, std::int16_t{1}, std::int16_t{31000}, std::int16_t{31667},
          std::int16_t{32500}, std::int16_t{-1}, std::int16_t{-31666}, std::int16_t{32767}}) {
        for (const std::int16_t item : {std::int16_t{1}, std::int16_t{2}}) {
            const API_MenuCommand command{number, item};
            EXPECT_EQ(handler(&command), NoError) << number;
        }
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(session.Host().Log().Calls().size(), calls);
    EXPECT_EQ(session.Host().Environment().Reports().size(), reports);
    EXPECT_EQ(platform::ProjectToJson(session.Host().Project()), project);
    EXPECT_EQ(platform::sim::SessionDocument(session, Json::array())["shell"], Json::array());
    EXPECT_EQ(console.Text(), "");
}

}  // namespace
}  // namespace bpm::testing
