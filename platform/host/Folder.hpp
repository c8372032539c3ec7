#pragma once

#include "platform/host/GSErrCode.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/Name.hpp"

namespace IO {

// A folder of the file system, by location. The folder need not exist: GetStatus tells.
class Folder {
public:
    explicit Folder(const Location& location) : location(location) {}

    // NoError when the location is an existing folder, ErrNotFound otherwise.
    GSErrCode GetStatus() const;

    // True when the folder holds an entry (file or folder) of that name.
    bool Contains(const Name& name) const;

    // Creates an empty file; an existing entry of that name answers ErrExists and stays as it
    // is. An invalid name answers ErrBadParameter, a missing folder or a refusal ErrIO.
    GSErrCode CreateFile(const Name& name);
    // Creates a folder, with the same answers as CreateFile.
    GSErrCode CreateFolder(const Name& name);

private:
    GSErrCode EntryLocation(const Name& name, Location* entry) const;
    GSErrCode NewEntryLocation(const Name& name, Location* entry) const;

    Location location;
};

}  // namespace IO
