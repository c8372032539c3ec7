#pragma once

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace bpm::testing {

// Everything written to `stream` (std::cout, std::cerr) while the object lives; the stream gets
// its own buffer back afterwards. The stream must outlive the object.
class CapturedStream {
public:
    explicit CapturedStream(std::ostream& stream)
        : stream(stream), previous(stream.rdbuf(text.rdbuf())) {}
    ~CapturedStream() { stream.rdbuf(previous); }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    std::string Text() const { return text.str(); }
    // The text so far, forgotten afterwards.
    std::string Take() {
        std::string taken = text.str();
        text.str({});
        return taken;
    }

private:
    std::ostringstream text;
    std::ostream& stream;
    std::streambuf* previous;
};

}  // namespace bpm::testing
