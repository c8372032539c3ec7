#pragma once

#include <cstdint>
#include <pugixml.hpp>

#include "attributes/ChildValueReader.hpp"
#include "attributes/ColorRGB.hpp"
#include "attributes/CompositeLineComponent.hpp"
#include "support/XmlQuery.hpp"

namespace valkor::importers {

// A colour element with children Red, Green and Blue, each a required double from 0 to 65535
// scaled to 0 to 1; values outside are not clamped.
template <>
struct XmlElementReader<ac::ColorRGB> {
    static ac::ColorRGB Read(const pugi::xml_node& node, ValueObserver* observer = nullptr) {
        ac::detail::ChildValueReader values(node, observer);
        ac::ColorRGB color;
        color.red = values.Required<double>("Red") / 65535.0;
        color.green = values.Required<double>("Green") / 65535.0;
        color.blue = values.Required<double>("Blue") / 65535.0;
        return color;
    }
};

// A separator line element with the required int children LineType and Pen.
template <>
struct XmlElementReader<ac::CompositeLineComponent> {
    static ac::CompositeLineComponent Read(const pugi::xml_node& node,
                                           ValueObserver* observer = nullptr) {
        ac::detail::ChildValueReader values(node, observer);
        ac::CompositeLineComponent line;
        line.lineType = values.Required<std::int32_t>("LineType");
        line.pen = values.Required<std::int32_t>("Pen");
        return line;
    }
};

}  // namespace valkor::importers
