/*
 * Runs a program as a child process and waits for it to end. RunProgram first describes the
 * child's streams and signals in small owning objects, then spawns it, waits, and reads back the
 * files its output went to. Those objects and the temporary folder clean up after themselves, also
 * when an exception leaves the function.
 */
#include "tests/common/ProgramRun.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

// Handed to posix_spawn, so a variable the test has set reaches the program.
extern char** environ;

namespace bpm::testing {

namespace {

// posix_spawn's file actions, released on every way out.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    // The stream `descriptor` of the child writes to the file.
    void WriteTo(int descriptor, const std::filesystem::path& file) {
        // Nothing is opened here: the action is recorded and carried out in the child. A file that
        // exists is emptied, a new one is readable and writable by its owner alone.
        posix_spawn_file_actions_addopen(&actions, descriptor, file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }

    // The stream `descriptor` of the child is the given one of the parent's.
    void Duplicate(int from, int descriptor) {
        // The actions run in the order they were added, so the descriptor is copied before the
        // original is closed.
        posix_spawn_file_actions_adddup2(&actions, from, descriptor);
        posix_spawn_file_actions_addclose(&actions, from);
    }

    const posix_spawn_file_actions_t* Get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions;
};

// A child that starts with SIGPIPE's default action, whatever the test ignores.
class SpawnAttributes {
public:
    // A signal that is ignored stays ignored in a program that is started, so a test that ignores
    // SIGPIPE would otherwise hide what the program does on a broken pipe.
    SpawnAttributes() {
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without this flag posix_spawn does not look at the signal set above.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &attributes; }

private:
    posix_spawnattr_t attributes;
};

// The writing end of a pipe nobody reads: its reading end is closed at once.
class ClosedPipe {
public:
    ClosedPipe() {
        int ends[2];
        if (::pipe(ends) != 0) {
            throw std::runtime_error(std::string("Cannot make a pipe: ") + std::strerror(errno));
        }
        ::close(ends[0]);
        // With the reading end gone, a write to this end raises SIGPIPE or, where that is ignored,
        // fails with EPIPE.
        writing = ends[1];
    }
    ~ClosedPipe() { ::close(writing); }
    ClosedPipe(const ClosedPipe&) = delete;
    ClosedPipe& operator=(const ClosedPipe&) = delete;

    int Writing() const { return writing; }

private:
    int writing = -1;
};

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const OutputTarget& output) {
    // Declared first and so destroyed last; the output files are read before it goes.
    const TempFolder scratch;
    // Files rather than pipes: a program that fills one stream while the other is read cannot
    // block.
    FileActions actions;
    // Declared outside the switch because the writing end must still be open when the child is
    // spawned.
    std::optional<ClosedPipe> pipe;
    switch (output.kind) {
        case OutputTarget::Kind::Collected:
            actions.WriteTo(STDOUT_FILENO, scratch / "stdout");
            break;
        case OutputTarget::Kind::File:
            actions.WriteTo(STDOUT_FILENO, output.file);
            break;
        case OutputTarget::Kind::ClosedPipe:
            pipe.emplace();
            actions.Duplicate(pipe->Writing(), STDOUT_FILENO);
            break;
    }
    // Standard error is collected whatever the target of standard output is.
    actions.WriteTo(STDERR_FILENO, scratch / "stderr");
    const SpawnAttributes attributes;

    // By convention the first argument is the program itself.
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // The pointers lead into `words`, which must not change or go away before the spawn.
        // posix_spawn takes non-const pointers, hence data() on a non-const string.
        argv.push_back(word.data());
    }
    // The list has no count; the null pointer ends it.
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno, so strerror gets
    // `error`.
    if (const int error = posix_spawn(&child, program.c_str(), actions.Get(), attributes.Get(),
                                      argv.data(), environ);
        error != 0) {
        throw std::runtime_error("Cannot run " + program + ": " + std::strerror(error));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal that arrives during the wait interrupts it without the child having ended; the
        // loop then waits again.
        if (errno != EINTR) {
            throw std::runtime_error("Cannot wait for " + program + ": " + std::strerror(errno));
        }
    }
    ProgramResult result;
    // The exit code is defined only for a child that exited by itself. One that was ended by a
    // signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // For the other targets no such file was made, and `out` stays empty.
    if (output.kind == OutputTarget::Kind::Collected) {
        result.out = ReadWholeFile(scratch / "stdout");
    }
    result.err = ReadWholeFile(scratch / "stderr");
    return result;
}

}  // namespace bpm::testing
