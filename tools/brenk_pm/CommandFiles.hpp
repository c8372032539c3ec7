#pragma once

#include <optional>
#include <string>

namespace brenk::tools {

// The files a command over a catalogue folder reads and writes.
struct CommandFiles {
    std::string dataFolder;                 // everything in it is read
    std::optional<std::string> project;     // read; --save may name it too
    std::optional<std::string> save;        // written
    std::optional<std::string> screenshot;  // written
};

// Throws valkor::OverlappingRunFiles, naming both, before anything runs, when an output is a
// file of the data folder (the module, a data file, an icon), the project (unless it is the
// save), or the other output.
void RefuseOutputsOverInputs(const CommandFiles& files);

}  // namespace brenk::tools
