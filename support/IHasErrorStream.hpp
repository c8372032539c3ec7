#pragma once

#include <ostream>
#include <string>

namespace valkor {

// Holder of an error stream: problems that do not stop the work are written to it as one line
// each; the text is merged upwards with AppendErrors.
class IHasErrorStream {
public:
    virtual std::ostream& ErrorStream() = 0;
    // A copy of everything written so far; reading does not consume it.
    virtual std::string ErrorText() const = 0;
    virtual ~IHasErrorStream() = default;

    // Writes the source's whole text and then one "\n" to this holder, also when the source is
    // empty. The source keeps its text.
    void AppendErrors(const IHasErrorStream& source);

protected:
    IHasErrorStream() = default;
    IHasErrorStream(const IHasErrorStream&) = default;
    IHasErrorStream& operator=(const IHasErrorStream&) = default;
};

}  // namespace valkor
