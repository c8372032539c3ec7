/*
 * Checks and creates entries of one folder on disk. Names go through EntryLocation, which joins
 * them to the folder's location; the two create methods reach it through NewEntryLocation, which
 * also tests the folder and the entry before anything is written. The std::filesystem queries use
 * the error_code overloads, so a refusal by the system shows up as false or as a result code, not
 * as a filesystem_error.
 */
#include "platform/host/Folder.hpp"

#include <fstream>
#include <system_error>

namespace IO {

namespace fs = std::filesystem;

GSErrCode Folder::GetStatus() const {
    std::error_code error;
    // The empty location is ruled out before the disk is asked. A query that fails, for example
    // for lack of access, also gives false and so answers ErrNotFound.
    return !location.IsEmpty() && fs::is_directory(location.FileSystemPath(), error)
               ? NoError
               : platform::ErrNotFound;
}

bool Folder::Contains(const Name& name) const {
    Location entry;
    std::error_code error;
    // An invalid name and a failed query both count as not contained; the reason is not reported.
    return EntryLocation(name, &entry) == NoError && fs::exists(entry.FileSystemPath(), error);
}

GSErrCode Folder::CreateFile(const Name& name) {
    Location entry;
    if (GSErrCode result = NewEntryLocation(name, &entry); result != NoError) {
        return result;
    }
    // Opening the stream is what creates the file, and its destructor closes it. This mode also
    // empties an existing file, so the check above must come first.
    std::ofstream file(entry.FileSystemPath(), std::ios::binary);
    return file ? NoError : platform::ErrIO;
}

GSErrCode Folder::CreateFolder(const Name& name) {
    Location entry;
    if (GSErrCode result = NewEntryLocation(name, &entry); result != NoError) {
        return result;
    }
    std::error_code error;
    // create_directory also returns false, without an error, when the directory is already there,
    // so a folder that appears after the check answers ErrIO, not ErrExists.
    return fs::create_directory(entry.FileSystemPath(), error) ? NoError : platform::ErrIO;
}

// Works on a copy, so the folder's own location stays as it is. After a failure *entry is not
// meaningful, and the callers in this class do not use it.
GSErrCode Folder::EntryLocation(const Name& name, Location* entry) const {
    *entry = location;
    return entry->AppendToLocal(name);
}

// The location of an entry about to be created: the folder must exist, the entry must not.
GSErrCode Folder::NewEntryLocation(const Name& name, Location* entry) const {
    // The name is judged first, so an invalid name gets its own code even when the folder is
    // missing.
    if (GSErrCode result = EntryLocation(name, entry); result != NoError) {
        return result;
    }
    // The ErrNotFound of GetStatus is deliberately not passed on: for a creation, a missing folder
    // counts as ErrIO.
    if (GetStatus() != NoError) {
        return platform::ErrIO;
    }
    std::error_code error;
    return fs::exists(entry->FileSystemPath(), error) ? platform::ErrExists : NoError;
}

}  // namespace IO
