#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/host/GSErrCode.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/LibraryManifest.hpp"

namespace platform {

// The libraries in use and the library parts they bring: parts of a manifest library get
// indexes from 1 upwards in the order they are added, and are found by file name through a
// hash index.
class SimulatedLibrary {
public:
    // 'GLIB': one record per library in use, in the order they were added.
    GSErrCode GetLibraries(std::vector<API_LibraryInfo>* inUse) const;
    // 'ALIB': a missing file answers ErrNotFound; a library already in use answers 0 and is not
    // added again; a faulty manifest answers ErrBadParameter with the reason in *why and adds
    // nothing. A folder or a file without manifest is added without parts. With `manifests`, the
    // manifest is read through it.
    GSErrCode AddLibrary(const IO::Location& library, std::string* why = nullptr,
                         LibraryManifestCache* manifests = nullptr);

    // Host search by the record's file name: on 0 the record holds index, file name,
    // identifier and an attached location (the caller deletes it). A miss answers ErrNotFound
    // with index 0; a name found in more than one library answers ErrAmbiguous (index 0) when
    // reportDuplicates is set, else the one of the lowest index. ignoreCase folds ASCII letters.
    GSErrCode Search(API_LibraryPartRecord* part, bool ignoreCase, bool reportDuplicates) const;
    // Host get by the record's index, with the same filling; an unknown index answers
    // ErrNotFound and leaves the record alone.
    GSErrCode Get(API_LibraryPartRecord* part) const;
    // A and B sizes, parameter count and a new parameter list (the caller releases it); an
    // unknown index answers ErrNotFound and leaves the outputs alone.
    GSErrCode Parameters(std::int32_t index, double* a, double* b, std::int32_t* count,
                         GS::Handle* parameters) const;
    static GSErrCode ReleaseParameterList(GS::Handle* parameters);

    const std::vector<IO::Location>& Libraries() const { return libraries; }
    const std::map<std::int32_t, LibraryPart>& Parts() const { return parts; }
    const LibraryPart* FindPart(std::int32_t index) const;
    const LibraryPart* FindPartById(std::string_view uniqueId) const;

    // Loading a project: a library in use, taken as it is (its file is not read), and a part
    // with its index. RestorePart throws std::runtime_error for an index below 1 or taken.
    void RestoreLibrary(const IO::Location& library);
    void RestorePart(LibraryPart part);

private:
    bool InUse(const IO::Location& library) const;
    void Index(LibraryPart part);

    std::vector<IO::Location> libraries;
    std::map<std::int32_t, LibraryPart> parts;
    std::unordered_map<std::u16string, std::vector<std::int32_t>> byFile;
    std::unordered_map<std::u16string, std::vector<std::int32_t>> byFoldedFile;
    std::unordered_map<std::string, std::int32_t> byId;
    std::int32_t highestIndex = 0;
};

}  // namespace platform
