#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/ChildValueReader.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/NumberReading.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// What a number must be besides a number of its type.
enum class NumberRule {
    Any,
    Positive,   // above 0: thicknesses, sizes and spacings
    Colour,     // 0 to 65535: colour components
    HostShort,  // fits the host's 16-bit field it is copied into
};

// A value's name in messages, "Skin" + "/" + "FillThickness", joined only when one is reported.
struct FieldName {
    std::string_view first;
    std::string_view second = {};

    std::string Text() const;
};

// Checks the values of one element of a data file as the add-on reads them (the first child of
// each name), reporting each problem at the element that holds the value and naming `ids`. The
// element, the ids and the document's texts must outlive the object; nothing is copied or
// formatted unless a problem is reported, since every value of a large file passes here.
class ElementValues {
public:
    ElementValues(const DataFile& file, ProblemList& problems, const pugi::xml_node& element,
                  std::vector<std::string_view> ids);

    // The element's first child called `name`, found as the loader finds it: cheap when the
    // children are asked for in file order. Each name may be asked for once.
    pugi::xml_node Child(const char* name);

    // Checks the number of the child `name`; a missing value is the loader's business. Returns
    // what the add-on reads, or nothing when the value is missing.
    std::optional<double> Number(const char* name, NumberType type,
                                 NumberRule rule = NumberRule::Any);
    // The same for a node found otherwise.
    std::optional<double> NumberAt(const pugi::xml_node& node, FieldName field, NumberType type,
                                   NumberRule rule = NumberRule::Any);
    // The same for an XML attribute of the element ("Idx").
    std::optional<double> AttributeNumber(const char* name, NumberType type);

    const pugi::xml_node& Element() const { return element; }
    void Error(ProblemKind kind, const pugi::xml_node& at, std::string message);
    void Warning(ProblemKind kind, const pugi::xml_node& at, std::string message);

private:
    std::optional<double> Inspect(const char* text, const pugi::xml_node& at, FieldName field,
                                  NumberType type, NumberRule rule);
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

}  // namespace brenk::validate
