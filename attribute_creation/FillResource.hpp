#pragma once

#include <algorithm>
#include <cstdint>

#include "attribute_creation/AttributeAPIResource.hpp"

namespace valkor::ac::interop {

// The part common to the three fill kinds: header flags, subtype, bit pattern, hatch spacing and
// angle, and the two reference vectors. The concrete fills add their own part after it.
template <class Fill, std::int32_t subtype>
class FillResource
    : public AttributeAPIResource<Fill, API_FilltypeType, platform::AttributeType::Fill> {
public:
    void FillFromModel(Model2APIImporterContext&) override {
        const Fill& fill = *this->ModelAttribute();
        API_FilltypeType& record = this->KindRecord();
        record.head.flags = this->LowBits(fill.flags);
        record.subtype = subtype;
        std::copy(fill.pattern.begin(), fill.pattern.end(), record.bitPattern);
        record.hatchSpacingX = fill.spacingX;
        record.hatchSpacingY = fill.spacingY;
        record.hatchAngle = fill.angle;
        record.c1 = {fill.c1.x, fill.c1.y};
        record.c2 = {fill.c2.x, fill.c2.y};
    }
};

}  // namespace valkor::ac::interop
