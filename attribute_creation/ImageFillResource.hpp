#pragma once

#include "attribute_creation/FillResource.hpp"
#include "attributes/ImageFillAttribute.hpp"

namespace valkor::ac::interop {

// An image fill: the common fill part and the texture block. A texture name longer than the
// host's field rejects the resource (see Rejection).
class ImageFillResource : public FillResource<ImageFillAttribute, platform::ImageFillSubtype> {
public:
    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
