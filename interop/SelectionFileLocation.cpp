#include "interop/SelectionFileLocation.hpp"

#include <cstdint>

#include "platform/host/FileSystem.hpp"
#include "platform/host/Folder.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/Name.hpp"
#include "platform/host/UniString.hpp"

namespace brenk {

namespace {

constexpr std::int32_t kSelectionSpecialFolder = 6;
constexpr const char* kSelectionFolderName = "Graphisoft-Brenk";
constexpr const char* kSelectionFileName = "BrenkProductManagerData.xml";

}  // namespace

SelectionFileLocation LocateSelectionFile(SelectionFileAccess access) {
    SelectionFileLocation result;
    IO::Location location;
    if (IO::FileSystem::GetSpecialLocation(kSelectionSpecialFolder, &location) != NoError) {
        return result;
    }
    const IO::Name folderName(kSelectionFolderName);
    const IO::Name fileName(kSelectionFileName);
    result.folderExisted = IO::Folder(location).Contains(folderName);
    if (access == SelectionFileAccess::Save && !result.folderExisted) {
        static_cast<void>(IO::Folder(location).CreateFolder(folderName));
    }
    if (location.AppendToLocal(folderName) != NoError) {
        return result;
    }
    // The file itself is not created here: the save writes a new file beside it and renames it
    // into place, and an empty file left by a save that then failed would read as a broken one.
    if (location.AppendToLocal(fileName) != NoError) {
        return result;
    }
    GS::UniString pathText;
    if (location.ToPath(&pathText) == NoError) {
        result.path = pathText.ToCStr(GS::CharCode::UTF8);
    }
    return result;
}

}  // namespace brenk
