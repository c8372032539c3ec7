/*
 * Checks the function tables that a module and its host exchange, before either is called through.
 * Both overloads test the header first and then the entries.
 */
#include "platform/host/AddOnInterface.hpp"

namespace platform {

namespace {

template <class Table>
bool IsOfThisVersion(const Table* table) {
    // The order matters: size is read only after null and version pass, and the callers read
    // functions only after this holds. A larger table is accepted.
    return table != nullptr && table->version == BPM_ADDON_INTERFACE_VERSION &&
           table->size >= sizeof(Table);
}

}  // namespace

bool IsUsable(const BPM_HostFunctions* f) {
    return IsOfThisVersion(f) && f->report && f->registerMenu && f->installMenuHandler &&
           f->ownResourceModule && f->getStringResource && f->getOwnLocation &&
           f->getSpecialLocation && f->getLibraries && f->addLibrary && f->setToolbox &&
           f->openToolSettings && f->openObjectSettings && f->createAttribute &&
           f->overwriteAttribute && f->searchAttribute && f->releaseDefinitions &&
           f->getElementDefaults && f->changeElementDefaults && f->searchLibraryPart &&
           f->getLibraryPart && f->getLibraryPartParameters && f->releaseParameterList;
}

bool IsUsable(const BPM_AddOnFunctions* f) {
    // A null resource image passes only with size 0.
    return IsOfThisVersion(f) && f->checkEnvironment && f->registerInterface && f->initialize &&
           f->freeData && (f->resourceImage != nullptr || f->resourceImageSize == 0);
}

}  // namespace platform
