#pragma once

#include <string>

namespace brenk {

// Where the remembered selection lives: "BrenkProductManagerData.xml" in the folder
// "Graphisoft-Brenk" of the host's special folder 6.
struct SelectionFileLocation {
    // UTF-8 path text of the file; empty when the host could not give one.
    std::string path;
    // Whether the folder was there when the host was asked (before any creation).
    bool folderExisted = false;
};

enum class SelectionFileAccess {
    Read,  // nothing is created
    Save,  // the folder is created when missing
};

// Asks the host for special folder 6 each time. Host failures are silent: they give an empty
// path, or, for a creation, the location as far as it went. Throws platform::NoHostError when no
// host is installed.
SelectionFileLocation LocateSelectionFile(SelectionFileAccess access);

}  // namespace brenk
