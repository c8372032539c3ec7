#pragma once

#include <string>
#include <vector>

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// An icon the catalogue names that passed every check below: the name as the catalogue gives
// it, and the file's path inside Icons/ ('/'-separated, no "." or "..").
struct AcceptedIcon {
    std::string name;
    std::string file;
};

// The files the catalogue names: every icon of a type, family, product or variation exists
// inside the folder's Icons/ (not a path or link outside it), is under 16 MB and decodes as the
// image its name says (see ImageFault); files in Icons/ that nothing names (warnings); and every
// product's website is a well-formed http:// or https:// address. An icon's problem stands at the
// first element that names it. Only files inside Icons/ are ever opened.
// The icons that passed go to `accepted`, when given, in the order of their names.
void CheckFiles(const Catalogue& catalogue, ProblemList& problems,
                std::vector<AcceptedIcon>* accepted = nullptr);

}  // namespace brenk::validate
