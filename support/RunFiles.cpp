/*
 * Guards a run against overwriting its own files. Paths are first brought to a comparable form,
 * then compared by spelling, by inode and by folder containment. The final check walks the outputs
 * in order, holding each against the inputs and then against the outputs before it, and throws at
 * the first clash.
 */
#include "support/RunFiles.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

namespace valkor {

namespace {

namespace fs = std::filesystem;

// The weakly canonical form also works for an output that does not exist yet: the existing leading
// part is resolved and the rest is appended. If that fails, a purely textual normalisation stands
// in.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::absolute(path, error).lexically_normal() : resolved;
}

// Both name one existing file: one inode, reached through any kind of link.
bool SameInode(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    // A path that does not exist fails the first or second stat and so matches nothing here.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path resolvedFolder = Resolved(folder);
    const fs::path resolvedPath = Resolved(path);
    // Whole path components are compared, not characters: /a/in contains /a/in/x.xml but not
    // /a/input/x.xml. The folder itself does not count as inside, since something must remain
    // after its last component.
    const auto [end, rest] = std::mismatch(resolvedFolder.begin(), resolvedFolder.end(),
                                           resolvedPath.begin(), resolvedPath.end());
    return end == resolvedFolder.end() && rest != resolvedPath.end();
}

bool Same(const fs::path& a, const fs::path& b) {
    return Resolved(a) == Resolved(b) || SameInode(a, b);
}

std::string Named(const RunFile& file) {
    return file.role + " " + file.path.string();
}

}  // namespace

std::vector<RunFile> FolderEntries(const fs::path& folder, const std::string& role) {
    std::vector<RunFile> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back({role, entry->path(), entry->is_directory(error), ""});
    }
    return entries;
}

void RefuseOverlappingRunFiles(const std::vector<RunFile>& inputs,
                               const std::vector<RunFile>& outputs) {
    for (auto output = outputs.begin(); output != outputs.end(); ++output) {
        for (const RunFile& input : inputs) {
            // The exemption covers this one pair only; the same output is still checked against
            // the other inputs.
            if (input.rewrittenBy == output->role && Same(input.path, output->path)) {
                continue;
            }
            if (Same(input.path, output->path)) {
                throw OverlappingRunFiles(Named(*output) + " is the same file as " + Named(input) +
                                          ": a run never writes over what it reads");
            }
            if (input.folder && Inside(output->path, input.path)) {
                throw OverlappingRunFiles(Named(*output) + " lies in " + Named(input) +
                                          ": a run never writes over what it reads");
            }
        }
        for (auto earlier = outputs.begin(); earlier != output; ++earlier) {
            if (Same(earlier->path, output->path)) {
                throw OverlappingRunFiles(Named(*output) + " is the same file as " +
                                          Named(*earlier) + ": one output would replace the other");
            }
        }
    }
}

}  // namespace valkor
