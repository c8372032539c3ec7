#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "controller/CatalogueStartup.hpp"
#include "platform/archicad_sim/Session.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

// The add-on module as the build puts it into its ready folder, beside its data files.
std::filesystem::path BuiltAddOn();

// The seed of the sessions' GUIDs, so that two sessions that do the same agree.
inline constexpr std::uint64_t kSessionSeed = 9;

// An add-on folder of links: the built module and the ready folder's data files, but for the
// ones left out.
class LinkedAddOnFolder {
public:
    explicit LinkedAddOnFolder(std::initializer_list<const char*> leftOut = {});

    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path Module() const;

private:
    TempFolder folder;
};

// The sample catalogue as the add-on in the ready folder reads it; loaded once.
const brenk::CatalogueStartup& Catalogue();

// One create from the dialog: the variation (of the catalogue above), the kind of the usage it
// becomes and the 2D symbol chosen: the vector radio, the second radio, or none when the
// variation shows neither.
enum class SymbolChoice { Vector, Second, None };
struct CreateChoice {
    std::shared_ptr<brenk::ProductVariation> variation;
    int usageKind = 0;
    SymbolChoice symbol = SymbolChoice::None;
};

// The script lines that open the product manager and create the choice as a user would: the
// category button, the family, the product, the variation and the usage picked by position (with
// the filters neutral), the symbol's radio clicked, then the create button.
std::vector<std::string> CreateScript(const CreateChoice& choice);

// The same creates made with the add-on's controller in this process, on a host seeded as the
// sessions are, its module in the ready folder, starting from `project` (or an empty one) with the
// library activated: the project they leave (ProjectToJson).
nlohmann::ordered_json CreateInProcess(const std::vector<CreateChoice>& choices,
                                       const std::optional<std::filesystem::path>& project);

// What a played session left: its document (SessionDocument), the script's error, the host's
// calls, what the add-on wrote to standard output and what its entry points answered.
struct PlayedSession {
    nlohmann::ordered_json document;
    std::optional<std::string> error;
    std::vector<std::string> calls;  // HostCall::ToString, in order
    std::string console;
    platform::sim::EntryResults results;
    std::string addOnName;
    std::string addOnDescription;

    const nlohmann::ordered_json& Reports() const { return document["report"]; }
    const nlohmann::ordered_json& Project() const { return document["project"]; }
    // How many calls of the operation (by its logged name) the host received.
    std::size_t CountOf(const std::string& operation) const;
};

// Sessions of the built add-on on a host whose special folder is a fresh folder of the test.
class AddOnSessionTest : public ::testing::Test {
protected:
    AddOnSessionTest();

    // Options for the built module, seeded GUIDs.
    static platform::sim::SessionOptions Options();
    // Plays the script's lines in a session made with `options`.
    static PlayedSession Play(const std::vector<std::string>& script,
                              const platform::sim::SessionOptions& options = Options());

    // The selection file in the special folder, empty when there is none.
    std::string SelectionFile() const;

    TempFolder special;
    ScopedEnvironmentVariable specialVariable;
};

}  // namespace bpm::testing
