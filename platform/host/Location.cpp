#include "platform/host/Location.hpp"

#include <utf8.h>

#include <string>

#include "platform/host/SpreadCount.hpp"

namespace IO {

namespace {

// One count per process: this library is shared by the program and its modules.
constinit platform::SpreadCount liveLocations;

std::filesystem::path Normalised(const std::filesystem::path& path) {
    if (path.empty()) {
        return path;
    }
    std::filesystem::path normal = path.lexically_normal();
    // "a/b/" normalises to "a/b/" with an empty last name; the location means "a/b".
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

std::filesystem::path FromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The host's file system names everything in Unicode; a local path of other bytes has no text.
bool IsUtf8(const std::u8string& text) {
    return utf8::is_valid(text.begin(), text.end());
}

GS::UniString ToUniString(const std::u8string& utf8) {
    return GS::UniString(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace

Location::Location(const GS::UniString& pathText) : path(Normalised(FromUtf8(pathText.ToUtf8()))) {}

Location::Location(const std::filesystem::path& path) : path(Normalised(path)) {}

GSErrCode Location::AppendToLocal(const Name& name) {
    if (!name.IsValid()) {
        return platform::ErrBadParameter;
    }
    path /= FromUtf8(name.Text().ToUtf8());
    return NoError;
}

GSErrCode Location::DeleteLastLocalName() {
    if (!path.has_filename()) {
        return platform::ErrBadParameter;
    }
    path = path.parent_path();
    return NoError;
}

GSErrCode Location::GetLastLocalName(Name* name) const {
    if (name == nullptr || !path.has_filename() || !IsUtf8(path.filename().u8string())) {
        return platform::ErrBadParameter;
    }
    *name = Name(ToUniString(path.filename().u8string()));
    return NoError;
}

GSErrCode Location::ToPath(GS::UniString* pathText) const {
    if (pathText == nullptr || path.empty() || !IsUtf8(path.generic_u8string())) {
        return platform::ErrBadParameter;
    }
    *pathText = ToUniString(path.generic_u8string());
    return NoError;
}

Location::LiveCounter::LiveCounter() {
    liveLocations.Add();
}

Location::LiveCounter::LiveCounter(const LiveCounter&) {
    liveLocations.Add();
}

Location::LiveCounter::~LiveCounter() {
    liveLocations.Remove();
}

std::size_t Location::LiveCount() {
    return liveLocations.Total();
}

}  // namespace IO
