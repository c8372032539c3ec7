/*
 * Keeps the libraries in use together with their parts, and answers lookups by index, file name or
 * identifier. AddLibrary numbers the parts of a manifest itself, while RestorePart takes parts
 * that bring their index; both end in Index, the one place that fills the part map and the three
 * lookup maps, so these agree. Search turns a file name into an index and the index into a part,
 * and FillRecord copies that part into the host's record.
 */
#include "platform/simulator/SimulatedLibrary.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/host/FixedText.hpp"
#include "platform/simulator/ParameterLists.hpp"

namespace platform {

namespace {

// Lowers A to Z and leaves other characters alone: "Door.GSM" becomes "door.gsm", while "Ä" stays
// as it is. Index and Search must fold alike, or a case-blind search would miss its key.
std::u16string Folded(const std::u16string& name) {
    std::u16string folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    });
    return folded;
}

void FillRecord(const LibraryPart& part, API_LibraryPartRecord* record) {
    record->index = part.index;
    CopyToFixedField(part.file, record->fileName);
    // Zeroing first and copying at most one byte less than the field holds keeps the identifier
    // terminated; a longer one is cut.
    std::memset(record->uniqueId, 0, sizeof record->uniqueId);
    std::memcpy(record->uniqueId, part.uniqueId.data(),
                std::min(part.uniqueId.size(), sizeof record->uniqueId - 1));
    IO::Location location = part.library;
    location.AppendToLocal(IO::Name(part.file));
    // Handed over to the caller, who deletes it.
    record->location = std::make_unique<IO::Location>(location).release();
}

}  // namespace

GSErrCode SimulatedLibrary::GetLibraries(std::vector<API_LibraryInfo>* inUse) const {
    if (inUse == nullptr) {
        return ErrBadParameter;
    }
    inUse->clear();
    for (const IO::Location& library : libraries) {
        IO::Name name;
        library.GetLastLocalName(&name);
        inUse->push_back({library, name.Text()});
    }
    return NoError;
}

GSErrCode SimulatedLibrary::AddLibrary(const IO::Location& library, std::string* why,
                                       LibraryManifestCache* manifests) {
    if (library.IsEmpty()) {
        return ErrBadParameter;
    }
    // Tested before the file system is asked, so a library in use answers NoError even when its
    // file has since gone.
    if (InUse(library)) {
        return NoError;
    }
    const std::filesystem::path& path = library.FileSystemPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return ErrNotFound;
    }
    // The manifest is read into a local list before any member changes, so a faulty one leaves the
    // library list and the parts untouched.
    std::vector<LibraryPart> manifestParts;
    if (std::filesystem::is_regular_file(path, error)) {
        try {
            manifestParts =
                (manifests != nullptr ? manifests->Read(path) : ReadLibraryManifest(path))
                    .value_or(std::vector<LibraryPart>{});
        } catch (const std::runtime_error& fault) {
            if (why != nullptr) {
                *why = fault.what();
            }
            return ErrBadParameter;
        }
    }
    libraries.push_back(library);
    for (LibraryPart& part : manifestParts) {
        // Index raises highestIndex with each part, so numbering goes on above the highest index
        // ever taken: after restored parts 1 and 5 the next is 6, and the gap is not filled.
        part.index = highestIndex + 1;
        part.library = library;
        Index(std::move(part));
    }
    return NoError;
}

GSErrCode SimulatedLibrary::Search(API_LibraryPartRecord* part, bool ignoreCase,
                                   bool reportDuplicates) const {
    if (part == nullptr) {
        return ErrBadParameter;
    }
    // Cleared before the first lookup, so each failure from here on leaves index 0 in the record.
    part->index = 0;
    std::u16string file = FixedFieldText(part->fileName).Units();
    if (file.empty()) {
        return ErrBadParameter;
    }
    const auto& index = ignoreCase ? byFoldedFile : byFile;
    auto found = index.find(ignoreCase ? Folded(file) : file);
    if (found == index.end()) {
        return ErrNotFound;
    }
    // Counts parts under the key used: "Door.gsm" and "door.gsm" are ambiguous when case is
    // ignored, but two separate names otherwise.
    if (reportDuplicates && found->second.size() > 1) {
        return ErrAmbiguous;
    }
    // The index lists are kept ascending, so the front is the lowest index.
    FillRecord(parts.at(found->second.front()), part);
    return NoError;
}

GSErrCode SimulatedLibrary::Get(API_LibraryPartRecord* part) const {
    if (part == nullptr) {
        return ErrBadParameter;
    }
    const LibraryPart* found = FindPart(part->index);
    if (found == nullptr) {
        return ErrNotFound;
    }
    FillRecord(*found, part);
    return NoError;
}

GSErrCode SimulatedLibrary::Parameters(std::int32_t index, double* a, double* b,
                                       std::int32_t* count, GS::Handle* parameters) const {
    if (a == nullptr || b == nullptr || count == nullptr || parameters == nullptr) {
        return ErrBadParameter;
    }
    const LibraryPart* part = FindPart(index);
    if (part == nullptr) {
        return ErrNotFound;
    }
    *a = part->a;
    *b = part->b;
    *count = static_cast<std::int32_t>(part->parameters.size());
    *parameters = NewParameterList(part->parameters);
    return NoError;
}

GSErrCode SimulatedLibrary::ReleaseParameterList(GS::Handle* parameters) {
    if (parameters == nullptr) {
        return ErrBadParameter;
    }
    GS::DisposeHandle(*parameters);
    *parameters = nullptr;
    return NoError;
}

// The pointer stays valid while further parts are added, as a std::map does not move its entries.
const LibraryPart* SimulatedLibrary::FindPart(std::int32_t index) const {
    auto found = parts.find(index);
    return found == parts.end() ? nullptr : &found->second;
}

const LibraryPart* SimulatedLibrary::FindPartById(std::string_view uniqueId) const {
    auto found = byId.find(std::string(uniqueId));
    return found == byId.end() ? nullptr : FindPart(found->second);
}

void SimulatedLibrary::RestoreLibrary(const IO::Location& library) {
    if (!InUse(library)) {
        libraries.push_back(library);
    }
}

void SimulatedLibrary::RestorePart(LibraryPart part) {
    // Checked before Index runs, since its emplace would silently keep the old part while the name
    // lists gained the index a second time.
    if (part.index < 1 || parts.contains(part.index)) {
        throw std::runtime_error("library part \"" + part.file.ToUtf8() + "\": index " +
                                 std::to_string(part.index) + " is below 1 or taken");
    }
    Index(std::move(part));
}

bool SimulatedLibrary::InUse(const IO::Location& library) const {
    return std::find(libraries.begin(), libraries.end(), library) != libraries.end();
}

void SimulatedLibrary::Index(LibraryPart part) {
    const std::int32_t index = part.index;
    highestIndex = std::max(highestIndex, index);
    for (std::vector<std::int32_t>* same :
         {&byFile[part.file.Units()], &byFoldedFile[Folded(part.file.Units())]}) {
        // Inserts in sorted position, because restored parts may come in any order: 7, then 2,
        // gives 2, 7.
        same->insert(std::upper_bound(same->begin(), same->end(), index), index);
    }
    // With a repeated identifier the part indexed first keeps it. The part is moved from in the
    // next step, so its name and identifier must be read before that.
    byId.emplace(part.uniqueId, index);
    parts.emplace(index, std::move(part));
}

}  // namespace platform
