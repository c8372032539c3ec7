// Runs one command as a child process, its output thrown away, and prints on one line its wall
// time in seconds, its peak resident memory in KiB (the kernel's maximum RSS of the child) and
// its exit status (128 + the signal when a signal ended it). For scripts/bench, which pairs such
// runs and compares them.
// Usage: measured_run COMMAND [ARGUMENTS...]; exit 2 when the command cannot be started.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: measured_run COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    // Closed by a successful exec; a failed one writes its errno, so that a command's own exit
    // status 127 is not taken for a missing program.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) {
        std::perror("measured_run: pipe");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("measured_run: fork");
        return 2;
    }
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            close(null);
        }
        execvp(argv[1], argv + 1);
        const int error = errno;
        (void)!write(failure[1], &error, sizeof error);
        _exit(127);
    }
    close(failure[1]);
    int execError = 0;
    const bool execFailed = read(failure[0], &execError, sizeof execError) == sizeof execError;
    close(failure[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("measured_run: wait4");
        return 2;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (execFailed) {
        std::fprintf(stderr, "measured_run: cannot run %s: %s\n", argv[1],
                     std::strerror(execError));
        return 2;
    }
    std::printf("%.6f %ld %d\n", wall.count(), usage.ru_maxrss, exitStatus);
    return 0;
}
