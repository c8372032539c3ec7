/*
 * Starts a program with posix_spawn, waits for it to end and returns its exit code and output. The
 * child writes both streams to files in a scratch folder, which are read back once waitpid has
 * reported its end. A failed start or wait is thrown as std::runtime_error.
 */
#include "tests/common/ProgramRun.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

// POSIX leaves this declaration to the program.
extern char** environ;

namespace bpm::testing {

namespace {

// posix_spawn's file actions, released on every way out.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    // The stream `descriptor` of the child writes to the file.
    void WriteTo(int descriptor, const std::filesystem::path& file) {
        posix_spawn_file_actions_addopen(&actions, descriptor, file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }

    const posix_spawn_file_actions_t* Get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions;
};

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const TempFolder scratch;
    // Files rather than pipes: a program that fills one stream while the other is read cannot
    // block.
    FileActions actions;
    actions.WriteTo(STDOUT_FILENO, scratch / "stdout");
    actions.WriteTo(STDERR_FILENO, scratch / "stderr");

    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must not change until the spawn.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn returns the error code itself and does not report it through errno.
    if (const int error =
            posix_spawn(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
        error != 0) {
        throw std::runtime_error("Cannot run " + program + ": " + std::strerror(error));
    }
    int status = 0;
    // A signal to this process can interrupt the wait, which then simply starts again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("Cannot wait for " + program + ": " + std::strerror(errno));
        }
    }
    ProgramResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadWholeFile(scratch / "stdout");
    result.err = ReadWholeFile(scratch / "stderr");
    return result;
}

}  // namespace bpm::testing
