#include "tests/common/ChildProcess.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <iostream>

namespace bpm::testing {

int ExitStatusOfChild(const std::function<int()>& body) {
    // What is buffered would otherwise be written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        int status = 125;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bpm::testing
