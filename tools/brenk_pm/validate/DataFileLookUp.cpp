/*
 * Answers look-ups by name with whether the entry exists, not with its place in a list: attributes
 * are sought in the attribute database and give 1 or -1, library parts in the library and give 1
 * or 0.
 */
#include "tools/brenk_pm/validate/DataFileLookUp.hpp"

#include "attributes/AttributeDatabase.hpp"

namespace brenk::validate {

namespace {

std::int16_t Found(const void* attribute) {
    return attribute != nullptr ? 1 : -1;
}

}  // namespace

std::int16_t DataFileLookUp::LookUpFillIndex(const std::wstring& name) {
    return Found(attributes.FindFill(name).get());
}

std::int16_t DataFileLookUp::LookUpSurfaceMaterialIndex(const std::wstring& name) {
    return Found(attributes.FindSurfaceMaterial(name).get());
}

std::int16_t DataFileLookUp::LookUpBuildingMaterialIndex(const std::wstring& name) {
    return Found(attributes.FindBuildingMaterial(name).get());
}

std::int16_t DataFileLookUp::LookUpCompositeIndex(const std::wstring& name) {
    return Found(attributes.FindComposite(name).get());
}

std::int32_t DataFileLookUp::LibraryPartIndex(const std::wstring& name) {
    if (name.empty()) {
        return 0;
    }
    const std::wstring file = name + L".gsm";
    // While the library is not known, a part with a name counts as present; otherwise Door is
    // looked for as Door.gsm.
    return !library.Known() || library.Holds(std::u16string(file.begin(), file.end())) ? 1 : 0;
}

}  // namespace brenk::validate
