#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace bpm::testing {

// Runs `body` in a forked child and answers the status the child exited with: what `body`
// returned, 125 when it threw, -1 when the child did not exit normally. The child leaves with
// _exit(): no destructor and no exit handler runs in it, as after a crash. Only what it left on
// disk comes back.
int ExitStatusOfChild(const std::function<int()>& body);

// The status of a child that stopped at the chosen step.
inline constexpr int kCrashedAtStep = 86;

// Whether `run`, in a forked child, reached `step` of a step hook and stopped there as a crash
// would: `install` puts a hook of the form void(Step, const std::filesystem::path&) in place,
// which ends the child at that step.
template <class Step, class Install>
bool CrashesAt(Step step, Install install, const std::function<void()>& run) {
    static Step target;
    target = step;
    return ExitStatusOfChild([&] {
               install(+[](Step reached, const std::filesystem::path&) {
                   if (reached == target) {
                       ::_exit(kCrashedAtStep);
                   }
               });
               run();
               return 0;
           }) == kCrashedAtStep;
}

}  // namespace bpm::testing
