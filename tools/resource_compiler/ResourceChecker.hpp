#pragma once

#include "tools/resource_compiler/Diagnostics.hpp"
#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::rc {

// Checks what the parsed sources define, every fault to `diagnostics` at its line: each
// resource defined once (pictures and icons share one numbering), numbers from 1, items of a
// string list and of a dialog numbered 1, 2, ... in order, every text valid UTF-8, each dialog
// item with the clauses of its kind, inside the dialog, and naming a picture or icon that is
// defined. Image files are checked where they are read (LoadImageFile).
void CheckResources(const ResourceSet& resources, Diagnostics& diagnostics);

}  // namespace brenk::rc
