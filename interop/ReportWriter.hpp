#pragma once

#include <ostream>
#include <sstream>
#include <streambuf>

namespace valkor::ac::interop {

// Captures everything written to `stream` (std::cout or std::cerr) while it lives; its
// destruction sends the captured text, also an empty one, to the host's report window without
// alert, and gives the stream its previous buffer back. Writers nest as a stack: the one made
// last must go first. Only for the stack; never copied. Needs an installed host when it is
// destroyed; without one the text is dropped (the buffer is restored all the same).
class ReportWriter {
public:
    explicit ReportWriter(std::ostream& stream);
    virtual ~ReportWriter();

    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

private:
    std::streambuf* previousBuffer;
    std::stringstream capture;
    std::ostream* target;
};

}  // namespace valkor::ac::interop
