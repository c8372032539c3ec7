#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/host/GSErrCode.hpp"
#include "platform/host/Name.hpp"
#include "platform/host/UniString.hpp"

namespace IO {

// A file-system location: a path that need not exist. The path text always uses '/' as
// separator. A default-constructed location is empty and converts to no path.
class Location {
public:
    Location() = default;
    // Takes a path text; throws std::invalid_argument when the text is not valid UTF-16.
    explicit Location(const GS::UniString& pathText);
    explicit Location(const std::filesystem::path& path);

    bool IsEmpty() const { return path.empty(); }

    // Appends one local name; an invalid name (see Name::IsValid) answers ErrBadParameter
    // and leaves the location unchanged.
    GSErrCode AppendToLocal(const Name& name);
    // Removes the last local name; a location without one (empty, or the root) answers
    // ErrBadParameter and stays unchanged.
    GSErrCode DeleteLastLocalName();
    // The last local name, or ErrBadParameter when there is none or it is not UTF-8.
    GSErrCode GetLastLocalName(Name* name) const;

    // The path text; an empty location, or one whose path is not UTF-8, answers ErrBadParameter
    // and leaves *path alone.
    GSErrCode ToPath(GS::UniString* pathText) const;

    // For the simulator and tests: the path as the file system takes it.
    const std::filesystem::path& FileSystemPath() const { return path; }

    // Locations are equal when their normalised paths are.
    friend bool operator==(const Location& a, const Location& b) { return a.path == b.path; }

    // Locations alive in the process: tests compare it before and after a host call to prove
    // that the location the host attached to a record was deleted.
    static std::size_t LiveCount();

private:
    // Counts its location in LiveCount; a copy or move is one more location.
    struct LiveCounter {
        LiveCounter();
        LiveCounter(const LiveCounter&);
        LiveCounter& operator=(const LiveCounter&) = default;
        ~LiveCounter();
    };

    std::filesystem::path path;  // lexically normal, no trailing separator
    LiveCounter counter;
};

}  // namespace IO
