/*
 * Makes bad inputs out of a ready set of files and judges the lines that programs print about
 * them. A JSON table gives the cases; each edit names a file, which is resolved to a path below
 * the case's places, and is carried out on the disk by the first kind of edit whose key it holds.
 * Edits build on what earlier ones left, so their order counts. Making a folder read-only may need
 * the immutable flag, which must be cleared again before the folder can be removed. Expected lines
 * go the other way: escapes and placeholders are filled in, then the lines are compared as
 * wildcard patterns.
 */
#include "tests/bad/BadInputCase.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

namespace {

const std::filesystem::path kTable =
    std::filesystem::path(BPM_SOURCE_DIR) / "tests" / "data" / "bad" / "cases.json";

// Fixed names are tried first and anything else is a path below the data folder, so "Icons/a.png"
// needs no entry here. "special" alone is the folder itself, while "special/a.xml" is a file in
// it, wherever the case has put that folder.
std::filesystem::path Target(const std::string& file, const CasePlaces& places) {
    if (file == "attributes") {
        return places.dataFolder / "brenk_attributes.xml";
    }
    if (file == "products") {
        return places.dataFolder / "Brenk_product_DB_Current.xml";
    }
    if (file == "selection") {
        return places.SelectionFile();
    }
    if (file == "special") {
        return places.special;
    }
    if (const std::string prefix = "special/"; file.starts_with(prefix)) {
        return places.special / file.substr(prefix.size());
    }
    if (file == "project") {
        return places.project;
    }
    return places.dataFolder / file;
}

// Where `part` begins in `bytes` at or after `from`; throws when it is not there.
std::size_t Find(const std::string& bytes, const std::string& part, std::size_t from = 0) {
    // Throwing here, rather than handing back npos, keeps an edit from silently leaving the file
    // as it was and the case from testing a good input.
    const std::size_t at = bytes.find(part, from);
    if (at == std::string::npos) {
        throw std::runtime_error("the edit's text is not in the file: " + part);
    }
    return at;
}

// UTF-16 of a UTF-8 text, little-endian with a byte-order mark or big-endian without one.
std::string Utf16(const std::string& utf8, bool littleEndianWithMark) {
    std::string out = littleEndianWithMark ? std::string("\xFF\xFE") : std::string();
    const auto put = [&](unsigned unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces make a two-character string, so a zero byte, as in the unit 0x0041, is kept.
        out += littleEndianWithMark ? std::string{low, high} : std::string{high, low};
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, and the continuation bytes are then read
        // unchecked, so the text must be valid UTF-8.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte: 0x1F, 0x0F and 0x07 for two, three and
        // four bytes. For E2 82 AC, 0xE2 gives 2, and adding six bits from each of the other two
        // bytes gives 0x20AC.
        unsigned code = length == 1 ? byte : byte & (0x3Fu >> (length - 1));
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        i += static_cast<std::size_t>(length);
        if (code >= 0x10000) {
            // Beyond 16 bits a code point becomes a surrogate pair: 0x1F600 less 0x10000 is
            // 0xF600, whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give
            // 0xDE00.
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
    }
    return out;
}

// Immutable, for a superuser whom permissions do not stop. False when the file system or the
// process's rights refuse the flag.
bool SetImmutable(const std::filesystem::path& folder, bool on) {
    // The flag is set through an open descriptor; O_DIRECTORY makes the call fail for anything but
    // a folder.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The flags are read first and written back with one bit changed, so the folder's other
        // flags survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}

void MakeReadOnly(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read |
                                             perms::others_exec);
    // Permissions do not bind a superuser, so access is asked whether writing is still possible,
    // and only then is the flag tried. If that fails too, the case cannot be made here.
    if (::access(folder.c_str(), W_OK) == 0 && !SetImmutable(folder, true)) {
        throw CannotMakeReadOnly("the folder cannot be made read-only here: " + folder.string());
    }
}

}  // namespace

std::filesystem::path CasePlaces::Module() const {
    return dataFolder / BPM_ADDON_FILE_NAME;
}

std::filesystem::path CasePlaces::SelectionFile() const {
    return special / "Graphisoft-Brenk" / "BrenkProductManagerData.xml";
}

std::vector<BadInputCase> LoadBadInputCases() {
    std::ifstream file(kTable);
    if (!file) {
        throw std::runtime_error("cannot read " + kTable.string());
    }
    const nlohmann::json table = nlohmann::json::parse(file);
    std::vector<BadInputCase> cases;
    for (const nlohmann::json& entry : table.at("cases")) {
        // The whole entry is kept beside the name, since the tests read their edits and
        // expectations from it.
        cases.push_back({entry.at("name").get<std::string>(), entry});
    }
    return cases;
}

std::string DecodeBytes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs all four characters: a cut-off "\x4" at the end is copied as it stands,
        // while "\x41" becomes "A". Two characters that do not start as a hex number make
        // std::stoi throw.
        if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            // Together with the loop's own step this passes the four characters of the escape.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string WithPlaces(std::string text, const CasePlaces& places) {
    const std::pair<const char*, std::string> names[] = {{"{DATA}", places.dataFolder.string()},
                                                         {"{SPECIAL}", places.special.string()},
                                                         {"{PROJECT}", places.project.string()}};
    for (const auto& [name, value] : names) {
        // The search goes on behind the inserted value, so a path that itself contains the
        // placeholder cannot make this loop endless.
        for (auto at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size())) {
            text.replace(at, std::string(name).size(), value);
        }
    }
    return text;
}

// The first key that matches in this chain decides the kind, and other keys are its parameters.
// The kinds up to "pointer" replace or restructure the target; the rest change its bytes in memory
// and write them back once at the end.
void ApplyEdit(const nlohmann::json& edit, const CasePlaces& places) {
    const std::filesystem::path target = Target(edit.at("file").get<std::string>(), places);
    const auto text = [&](const char* key) { return DecodeBytes(edit.at(key).get<std::string>()); };
    if (edit.contains("remove")) {
        std::filesystem::remove_all(target);
    } else if (edit.contains("folder")) {
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target);
    } else if (edit.contains("fifo")) {
        std::filesystem::remove_all(target);
        // mkfifo fails when the name is taken, so whatever stood there is removed first.
        if (::mkfifo(target.c_str(), 0600) != 0) {
            throw std::runtime_error("cannot make a FIFO: " + target.string());
        }
    } else if (edit.contains("link")) {
        std::filesystem::remove_all(target);
        std::filesystem::create_symlink(edit.at("link").get<std::string>(), target);
    } else if (edit.contains("sparse")) {
        // Of that size without taking the disk or the memory: what reads it must not try.
        WriteTextFile(target, "");
        std::filesystem::resize_file(target, edit.at("sparse").get<std::uintmax_t>());
    } else if (edit.contains("readOnly")) {
        MakeReadOnly(target);
    } else if (edit.contains("content")) {
        // The file may lie in a folder that does not exist yet.
        std::filesystem::create_directories(target.parent_path());
        WriteTextFile(target, text("content"));
    } else if (edit.contains("size")) {
        // A PNG signature and then zeros: the size alone must keep it from being read.
        std::string bytes = "\x89PNG\r\n\x1A\n";
        bytes.resize(edit.at("size").get<std::size_t>(), '\0');
        WriteTextFile(target, bytes);
    } else if (edit.contains("pointer")) {
        // A project member set to a value, or to another member's value.
        nlohmann::ordered_json project = nlohmann::ordered_json::parse(ReadWholeFile(target));
        const nlohmann::json::json_pointer to(edit.at("pointer").get<std::string>());
        // The ordered JSON type keeps the members in their order. A missing member is created by
        // the assignment, but a missing source of "copy" throws.
        project[to] =
            edit.contains("copy")
                ? project.at(nlohmann::json::json_pointer(edit.at("copy").get<std::string>()))
                : nlohmann::ordered_json(edit.at("value"));
        WriteTextFile(target, project.dump(2));
    } else {
        std::string bytes = ReadWholeFile(target);
        // Where the edit starts looking: the part of the file it is about.
        const std::size_t from = edit.contains("after") ? Find(bytes, text("after")) : 0;
        if (edit.contains("insert")) {
            std::string inserted;
            for (int i = 0; i < edit.value("times", 1); ++i) {
                inserted += text("insert");
            }
            bytes.insert(Find(bytes, text("before"), from), inserted);
        } else if (edit.contains("replace")) {
            const std::string part = text("replace");
            const std::string by = text("with");
            std::size_t at = Find(bytes, part, from);
            // The first match is certain, as Find would have thrown. With "all" the search resumes
            // behind the new text: replacing "a" by "aa" in "a-a" gives "aa-aa" and stops.
            do {
                bytes.replace(at, part.size(), by);
                at = bytes.find(part, at + by.size());
            } while (edit.value("all", false) && at != std::string::npos);
        } else if (edit.contains("cutBefore")) {
            // The file ends right before the text; the text and all that follows it are gone.
            bytes.resize(Find(bytes, text("cutBefore"), from));
        } else if (edit.contains("utf16")) {
            bytes = Utf16(bytes, edit.at("utf16") == "little-endian with mark");
        } else {
            // A misspelt key in the table ends up here instead of passing as an edit that did
            // nothing.
            throw std::runtime_error("an edit of no known kind: " + edit.dump());
        }
        WriteTextFile(target, bytes);
    }
}

void MakeWritableAgain(const CasePlaces& places) {
    std::error_code ignored;
    for (const auto& top : {places.special, places.dataFolder}) {
        // The iterator does not yield the folder it starts from, so that one is put in by hand.
        std::vector<std::filesystem::path> folders = {top};
        for (auto entry = std::filesystem::recursive_directory_iterator(top, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
            // Links are left out, so that no permissions change outside the case's own folders.
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
                folders.push_back(entry->path());
            }
        }
        for (const auto& folder : folders) {
            // The flag has to go first, because an immutable folder refuses a change of its
            // permissions. A failure is ignored: most folders never had the flag.
            SetImmutable(folder, false);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The text before the first star must begin the line; the rest is then tried at each later
// position. For "a*c" and "abc", "c" is tried against "bc" and then "c", which matches.
bool LineMatches(std::string_view pattern, std::string_view line) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == line;
    }
    if (!line.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const std::string_view rest = pattern.substr(star + 1);
    // The end of the line is included, so a star can stand for nothing and a star at the pattern's
    // end matches.
    for (std::size_t from = star; from <= line.size(); ++from) {
        if (LineMatches(rest, line.substr(from))) {
            return true;
        }
    }
    return false;
}

bool LinesMatch(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    // Equal counts are settled first, so the loop can index both lists and no extra line goes
    // unnoticed.
    if (expected.size() != actual.size()) {
        return false;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!LineMatches(expected[i], actual[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace bpm::testing
