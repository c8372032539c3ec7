#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/ImportTypeName.hpp"
#include "support/NumberText.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/TextConversion.hpp"

namespace valkor::importers {

// Reader of a record type from an element; specialised beside each record type. `Read` takes a
// non-empty element and may throw the reader exceptions.
template <class T>
struct XmlElementReader;

namespace detail {

// The first match of an XPath query in document order. Simple paths of element names, optionally
// ending in "@attribute", are walked directly (the first such child or attribute, in document
// order, exactly as the XPath engine would choose it); anything else goes to the XPath engine.
pugi::xpath_node SelectFirst(const pugi::xml_node& node, const char* query);

// The text of an element or attribute node: an attribute's value; for an element its own value
// when it is a text node, otherwise its first PCDATA or CDATA child; "" when there is none.
// Throws PugiXmlImportException for an empty node.
const char* NodeText(const pugi::xpath_node& node);

[[noreturn]] void ThrowNoResult(const char* query, const std::string& typeName);
[[noreturn]] void ThrowEmptyNode();

template <class T>
constexpr bool kIsScalar =
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, long> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, std::wstring>;

}  // namespace detail

// The first match of the query; throws PugiXmlImportException "No  result for query: " ... when
// nothing matches. T only names the expected type in that message.
template <class T>
pugi::xpath_node SelectRequired(const pugi::xml_node& node, const char* query) {
    pugi::xpath_node result = detail::SelectFirst(node, query);
    if (!result) {
        detail::ThrowNoResult(query, ImportTypeName<T>());
    }
    return result;
}

// The value of a query result. Numbers and strings come from the node's text (wide strings
// through ToWide, whose malformed input throws); record types from their element reader, and
// from an attribute node they throw NotImportableFromXmlAttributeException. An empty node
// throws PugiXmlImportException "Empty node! Maybe empty query result?".
template <class T>
T ValueOf(const pugi::xpath_node& node) {
    if constexpr (detail::kIsScalar<T>) {
        const char* text = detail::NodeText(node);
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, std::wstring>) {
            return ToWide(text);
        } else {
            return ParseNumber<T>(text);
        }
    } else {
        if (node.attribute()) {
            throw NotImportableFromXmlAttributeException<T>();
        }
        if (!node.node()) {
            detail::ThrowEmptyNode();
        }
        return XmlElementReader<T>::Read(node.node());
    }
}

// The raw text of the first match, for callers that convert it themselves; a missing value
// throws as ReadRequired<T> does. The text lives as long as the document.
template <class T>
const char* ReadRequiredText(const pugi::xml_node& node, const char* query) {
    return detail::NodeText(SelectRequired<T>(node, query));
}

template <class T>
T ReadRequired(const pugi::xml_node& node, const char* query) {
    return ValueOf<T>(SelectRequired<T>(node, query));
}

template <class T>
T ReadOptional(const pugi::xml_node& node, const char* query, const T& defaultValue) {
    const pugi::xpath_node result = detail::SelectFirst(node, query);
    return result ? ValueOf<T>(result) : defaultValue;
}

// True exactly when the optional text, lower-cased, is "true"; a missing value is false.
bool ReadOptionalBool(const pugi::xml_node& node, const char* query);

// For each name, the first direct child element of that name (exact, not a query), or an empty
// node; one pass over the children, for elements read field by field.
template <std::size_t N>
std::array<pugi::xml_node, N> FirstChildren(const pugi::xml_node& node,
                                            const std::array<std::string_view, N>& names) {
    std::array<pugi::xml_node, N> found{};
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = child.name();
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && name == names[i]) {
                found[i] = child;
                break;
            }
        }
    }
    return found;
}

// The same for attributes: for each name the first attribute of that name, or an empty one.
template <std::size_t N>
std::array<pugi::xml_attribute, N> FirstAttributes(const pugi::xml_node& node,
                                                   const std::array<std::string_view, N>& names) {
    std::array<pugi::xml_attribute, N> found{};
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && name == names[i]) {
                found[i] = attribute;
                break;
            }
        }
    }
    return found;
}

// A required node found by FirstChildren or FirstAttributes (an empty node when it was not
// there): a missing one throws exactly as SelectRequired<T> with `query` would.
template <class T>
pugi::xpath_node Required(const pugi::xpath_node& found, const char* query) {
    if (!found) {
        detail::ThrowNoResult(query, ImportTypeName<T>());
    }
    return found;
}

// The raw text of such a required node, for callers that convert it themselves.
template <class T>
const char* RequiredText(const pugi::xpath_node& found, const char* query) {
    return detail::NodeText(Required<T>(found, query));
}

// The text of the first direct child element called `name` (exact, not a query), or "" when
// there is none. Never throws. The text lives as long as the document.
const char* ChildText(const pugi::xml_node& node, const char* name);

template <>
const std::string& ImportTypeName<glm::dvec2>();

// A coordinate: an element with children X and Y; a missing one names the vector type.
template <>
struct XmlElementReader<glm::dvec2> {
    static glm::dvec2 Read(const pugi::xml_node& node) {
        const double x = ValueOf<double>(SelectRequired<glm::dvec2>(node, "X"));
        const double y = ValueOf<double>(SelectRequired<glm::dvec2>(node, "Y"));
        return {x, y};
    }
};

}  // namespace valkor::importers
