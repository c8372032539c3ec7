#pragma once

#include <cstddef>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/ProblemSink.hpp"

namespace valkor {

// What a problem that a load or the start-up reports is about.
enum class LoadProblemKind {
    XmlParseError,           // the file is not well-formed; `offset` is where the parser stopped
    UnpairedLinePart,        // a fill line's odd LinePartLen, dropped
    DuplicateLayout,         // a layout identifier given again; the later entry is skipped
    DuplicateColor,          // the same for a colour
    UndefinedColor,          // a variation's colour reference that names no colour
    UndefinedLayout,         // the same for a layout
    UndefinedProductType,    // a variation's type_ID that names no type
    UndefinedProductFamily,  // its family_ID
    UndefinedProduct,        // its product_ID
    InconsistentReferences,  // a family, product or variation linked under a second parent
    MissingAttribute,        // a name a variation's resources give that the attribute file lacks
    UnboundSurfaceMaterial,  // a variation's surface material without its 2D fill
    // A reference by index of 1 or more that names no attribute of its kind, left empty; the
    // add-on says nothing of it, so it has no line. `element` is the reference's element,
    // `field` its path below the attribute's, `ids` the attribute's name and the index.
    UnresolvedReference,
};

// One problem as a record, beside the line that goes to the error stream.
struct LoadProblem {
    LoadProblemKind kind = LoadProblemKind::XmlParseError;
    std::string line;  // the error stream's line, UTF-8, without its line break
    // The element it is about, when the problem is found while the element is read.
    pugi::xml_node element;
    // The loaded object it is about, for problems found after the load (a ProductVariation for
    // the start-up's problems), and the child of its element named by `field` ("fill2d").
    const void* object = nullptr;
    const char* field = nullptr;
    // For a parse error: the byte offset in the file at `path`.
    std::ptrdiff_t offset = -1;
    std::string path;
    std::vector<std::string> ids;  // the identifiers involved, UTF-8
};

// Takes the records of one load or start-up.
using LoadProblemSink = ProblemSink<LoadProblem>;

// Writes the problem's line and std::endl to `errors` (nothing for an UnresolvedReference), then
// hands the record to `sink` when there is one, so that the text and the records cannot say
// different things.
void ReportLoadProblem(std::ostream& errors, LoadProblemSink* sink, LoadProblem problem);

using LoadProblemList = ProblemList<LoadProblem>;

}  // namespace valkor
