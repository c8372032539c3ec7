/*
 * Gathers a command's inputs and outputs into two lists and has them checked for overlap before
 * anything is written.
 */
#include "tools/brenk_pm/CommandFiles.hpp"

#include <vector>

#include "support/RunFiles.hpp"

namespace brenk::tools {

void RefuseOutputsOverInputs(const CommandFiles& files) {
    std::vector<valkor::RunFile> inputs = valkor::FolderEntries(files.dataFolder, "the data file");
    if (files.project) {
        // The last field names the one output that may be this same file, so a project can be
        // saved over itself.
        inputs.push_back({"--project", *files.project, false, "--save"});
    }
    std::vector<valkor::RunFile> outputs;
    if (files.save) {
        outputs.push_back({"--save", *files.save, false, ""});
    }
    if (files.screenshot) {
        outputs.push_back({"--screenshot", *files.screenshot, false, ""});
    }
    valkor::RefuseOverlappingRunFiles(inputs, outputs);
}

}  // namespace brenk::tools
