#pragma once

#include <string>
#include <vector>

namespace brenk {
class CatalogueStartup;
}  // namespace brenk

namespace brenk::figures {
class CatalogueFigures;
}  // namespace brenk::figures

// The documents of `brenk-pm figures`, as the pieces to write one after the other: written side
// by side on up to 4 threads (one a core), in the catalogue's order. `figures` must be over
// `catalogue`'s attributes.
namespace brenk::tools {

// {"composites": [...], "variations": [...]} with one structure a line: numbers unrounded in SI
// units, null for a figure that cannot be computed. Throws utf8::exception for a variation
// identifier that is not valid UTF-16.
std::vector<std::string> FiguresJson(const CatalogueStartup& catalogue,
                                     figures::CatalogueFigures& figures);

// The same as text for reading: one block a structure, numbers rounded, blocks separated by an
// empty line.
std::vector<std::string> FiguresText(const CatalogueStartup& catalogue,
                                     figures::CatalogueFigures& figures);

// The pieces as one text.
std::string Joined(const std::vector<std::string>& pieces);

}  // namespace brenk::tools
