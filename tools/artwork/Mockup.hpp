#pragma once

#include <QImage>
#include <map>

#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::artwork {

// A rough picture of the dialog as its resource lays it out, with the given pictures and icons
// (by resource number) in their items and plain stand-ins for the other controls, enlarged
// `scale` times: to judge how the artwork sits together, not what the dialog manager draws.
QImage DrawMockup(const rc::DialogSource& dialog, const std::map<int, QImage>& images, int scale);

}  // namespace brenk::artwork
