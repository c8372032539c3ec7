#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace valkor {

// A file that a run reads or writes, with the words that name it in a message ("--out", "the
// loaded module").
struct RunFile {
    std::string role;
    std::filesystem::path path;
    // An input folder: every file inside it is an input too.
    bool folder = false;
    // For an input: the role of the one output that may name the same file (a project saved over
    // the one it started from).
    std::string rewrittenBy;
};

// An output that is one of the run's inputs or another of its outputs.
class OverlappingRunFiles : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The entries of a folder, each an input of the role given, folders among them with all they
// hold: what a module or a catalogue finds beside itself. An unreadable folder gives none.
std::vector<RunFile> FolderEntries(const std::filesystem::path& folder, const std::string& role);

// Throws OverlappingRunFiles, naming both files, for the first output that is the same file as an
// input (or lies inside an input folder) or as an output before it. Paths are compared resolved:
// relative names against the working folder, symbolic links followed, and hard links to one file
// seen as the same.
void RefuseOverlappingRunFiles(const std::vector<RunFile>& inputs,
                               const std::vector<RunFile>& outputs);

}  // namespace valkor
