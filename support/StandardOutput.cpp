#include "support/StandardOutput.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace valkor {

namespace {

// Standard output's buffer: writes with write(2) and keeps the first failure's errno, which a
// later write or flush would otherwise overwrite.
class CheckedOutput : public std::streambuf {
public:
    CheckedOutput() { setp(buffer.data(), buffer.data() + buffer.size()); }

    int Error() const { return error; }

protected:
    int_type overflow(int_type next) override {
        if (!Drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(next, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(next);
            pbump(1);
        }
        return traits_type::not_eof(next);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const char* from = pbase();
        const char* const end = pptr();
        setp(buffer.data(), buffer.data() + buffer.size());
        if (error != 0) {
            return false;
        }
        while (from < end) {
            const ssize_t written =
                ::write(STDOUT_FILENO, from, static_cast<std::size_t>(end - from));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                error = written < 0 ? errno : EIO;
                return false;
            }
            from += written;
        }
        return true;
    }

    std::array<char, 64 * 1024> buffer{};
    int error = 0;
};

// Never destroyed: std::cout is flushed at exit, after the destructors of statics have run.
CheckedOutput* guarded = nullptr;

}  // namespace

void GuardStandardOutput() {
    std::signal(SIGPIPE, SIG_IGN);
    if (guarded == nullptr) {
        guarded = new CheckedOutput;
        std::cout.rdbuf(guarded);
        // Someone watching a terminal sees each line as it comes, as with the C stream.
        if (::isatty(STDOUT_FILENO) == 1) {
            std::cout.setf(std::ios::unitbuf);
        }
    }
}

int FinishStandardOutput(int status, const std::string& program, std::ostream& err) {
    std::cout.flush();
    int reason = guarded != nullptr ? guarded->Error() : 0;
    if (reason == 0 && std::fflush(stdout) != 0) {
        reason = errno;
    }
    if (reason == 0 && std::cout.good()) {
        return status;
    }
    err << program << ": standard output could not be written ("
        << std::strerror(reason != 0 ? reason : EIO) << ")" << std::endl;
    return 2;
}

}  // namespace valkor
