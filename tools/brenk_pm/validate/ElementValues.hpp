#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/ChildValueReader.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The problems about one element of a data file, each at the node it names and naming `ids`.
// The element, the ids and the document's texts must outlive the object; nothing is copied or
// formatted unless a problem is reported.
class ElementValues {
public:
    ElementValues(const DataFile& file, ProblemList& problems, const pugi::xml_node& element,
                  std::vector<std::string_view> ids);

    // The element's first child called `name`, found as the loader finds it: cheap when the
    // children are asked for in file order. Each name may be asked for once.
    pugi::xml_node Child(const char* name);

    const pugi::xml_node& Element() const { return element; }
    void Error(ProblemKind kind, const pugi::xml_node& at, std::string message);
    void Warning(ProblemKind kind, const pugi::xml_node& at, std::string message);

private:
    std::vector<std::string> Ids() const;

    const DataFile& file;
    ProblemList& problems;
    pugi::xml_node element;
    valkor::ac::detail::ChildValueReader children;
    std::vector<std::string_view> ids;
};

// The first child element of `node` called `name`, or an empty node.
pugi::xml_node FirstChild(const pugi::xml_node& node, std::string_view name);

// A text for a message: in quotes, control characters shown as blanks, long texts shortened.
std::string Quoted(std::string_view text);

// "1 skin", "2 skins".
std::string Counted(std::size_t count, const std::string& noun);

// The length of a UTF-8 text in UTF-16 units, as the host's fields count it.
std::size_t Utf16Length(std::string_view utf8);

// The text shown in messages for a value the add-on reads: integers without a decimal point.
std::string NumberText(double value);

}  // namespace brenk::validate
