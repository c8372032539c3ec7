#pragma once

#include <pugixml.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/ValueObserver.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The numbers of one data file as its loader read them: told of each number while the file
// loads, it keeps those read as something else (none, and read as 0; too large for the field;
// a fraction in a whole number; text after the number) and those outside what their field
// means (thicknesses, sizes and spacings not above 0, colour components outside 0 to 65535,
// pens and line types cut to the host's 16 bits). A number read twice (a fill read once per
// kind) counts once. Not thread-safe; one per load.
class ValueChecks final : public valkor::importers::ValueObserver {
public:
    void Number(const valkor::importers::NumberRead& number) override;

    // The element each number belongs to, with the identifier its problems name: an attribute
    // with its Name, a variation with its variation_ID.
    using Owners = std::unordered_map<pugi::xml_node_struct*, const char*>;

    // A problem for each number kept, at the element holding it, its field named by the path
    // from its owner ("Skin/FillThickness", "@/Idx"); numbers outside every owner are left out.
    void Report(const DataFile& file, const Owners& owners, ProblemList& problems) const;

private:
    struct Kept {
        valkor::importers::NumberRead number;
        int rule;
    };

    std::vector<Kept> kept;
    std::set<std::pair<const void*, std::string>> seen;
};

// The owners of a list of elements, each named by its XML attribute `id`.
void AddOwners(const std::vector<pugi::xml_node>& elements, const char* id,
               ValueChecks::Owners& owners);

}  // namespace brenk::validate
