#pragma once

#include <optional>
#include <string>

namespace brenk::tools {

// What `brenk-pm create` is asked to do: the catalogue folder, the simulated project to start
// from and to save, the selection as the dialog would make it, and the 2D symbol.
struct CreateRequest {
    std::string dataFolder;
    std::optional<std::string> projectFile;
    std::optional<std::string> saveFile;
    std::string type;
    std::string family;
    std::string product;
    std::string variation;
    std::string usage;  // wall, slab, roof, fill, mesh, object or skylight
    // vector, bitmap or none (also the second radio's empty symbol); none given: what the dialog
    // selects for the variation.
    std::optional<std::string> symbol;
};

// Builds the controller on the folder inside a simulated ArchiCAD, selects as the dialog would,
// creates, and prints {"report", "project"} as JSON. A selection the catalogue does not hold, or
// that the dialog could not make (a family not in the type, a product not in the family, a 2D
// symbol the variation does not offer), throws std::invalid_argument before anything is created.
// Returns the exit status of the report's text.
int RunCreate(const CreateRequest& request);

}  // namespace brenk::tools
