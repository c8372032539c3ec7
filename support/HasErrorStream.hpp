#pragma once

#include <sstream>
#include <string>

#include "support/IHasErrorStream.hpp"

namespace valkor {

// The error-stream holder used throughout: a string stream that only grows. Holders are moved,
// never copied; a move takes the text along. A failed write sets the stream's flags instead of
// throwing (the standard default), and the owner may reset them with ErrorStream().clear().
class HasErrorStream : public IHasErrorStream {
public:
    HasErrorStream() : errors(std::ios::in | std::ios::out) {}
    HasErrorStream(HasErrorStream&&) = default;
    HasErrorStream& operator=(HasErrorStream&&) = default;
    HasErrorStream(const HasErrorStream&) = delete;
    HasErrorStream& operator=(const HasErrorStream&) = delete;
    ~HasErrorStream() override = default;

    std::ostream& ErrorStream() override { return errors; }
    std::string ErrorText() const override { return errors.str(); }

private:
    std::stringstream errors;
};

}  // namespace valkor
