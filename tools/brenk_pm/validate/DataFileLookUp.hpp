#pragma once

#include <cstdint>
#include <string>

#include "catalogue/ToolNeeds.hpp"
#include "tools/brenk_pm/validate/LibraryParts.hpp"

namespace valkor::ac {
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk::validate {

// What the add-on's look-ups would find, from the data files: 1 for a name the attribute file
// holds, -1 for none; a library part the manifest lists (any, when it cannot be read: that is
// one problem of its own). Both arguments must outlive the look-up.
class DataFileLookUp : public ToolNeedsLookUp {
public:
    DataFileLookUp(const valkor::ac::AttributeDatabase& attributes, const LibraryParts& library)
        : attributes(attributes), library(library) {}

    std::int16_t LookUpFillIndex(const std::wstring& name) override;
    std::int16_t LookUpSurfaceMaterialIndex(const std::wstring& name) override;
    std::int16_t LookUpBuildingMaterialIndex(const std::wstring& name) override;
    std::int16_t LookUpCompositeIndex(const std::wstring& name) override;
    std::int32_t LibraryPartIndex(const std::wstring& name) override;

private:
    const valkor::ac::AttributeDatabase& attributes;
    const LibraryParts& library;
};

}  // namespace brenk::validate
