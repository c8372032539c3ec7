#include "support/XmlQuery.hpp"

#include <cstring>
#include <string_view>

namespace valkor::importers {

namespace detail {

namespace {

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A query made of element names separated by "/", the last step optionally "@name".
bool IsSimplePath(const char* query) {
    const char* p = query;
    while (true) {
        if (*p == '@') {
            ++p;
            if (!IsNameStart(*p)) {
                return false;
            }
            while (IsNameChar(*p)) {
                ++p;
            }
            return *p == '\0';
        }
        if (!IsNameStart(*p)) {
            return false;
        }
        while (IsNameChar(*p)) {
            ++p;
        }
        if (*p == '\0') {
            return true;
        }
        if (*p != '/') {
            return false;
        }
        ++p;
    }
}

// Most names differ in their first character, so that is compared before the rest.
bool NameEquals(const char* name, std::string_view step) {
    return name[0] == step.front() && std::strncmp(name, step.data(), step.size()) == 0 &&
           name[step.size()] == '\0';
}

// Document order: the children of one step are visited in order, and each subtree is searched
// completely before the next sibling, so the first hit is the first in the document.
pugi::xpath_node WalkPath(const pugi::xml_node& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (step.front() == '@') {
        const std::string_view name = step.substr(1);
        // A namespace declaration is no attribute for the XPath engine.
        if (name == "xmlns") {
            return {};
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (NameEquals(attribute.name(), name)) {
                return pugi::xpath_node(attribute, node);
            }
        }
        return {};
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !NameEquals(child.name(), step)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return pugi::xpath_node(child);
        }
        pugi::xpath_node found = WalkPath(child, path.substr(slash + 1));
        if (found) {
            return found;
        }
    }
    return {};
}

}  // namespace

pugi::xpath_node SelectFirst(const pugi::xml_node& node, const char* query) {
    if (!node) {
        return {};
    }
    if (IsSimplePath(query)) {
        return WalkPath(node, query);
    }
    return node.select_node(query);
}

const char* NodeText(const pugi::xpath_node& node) {
    if (node.attribute()) {
        return node.attribute().value();
    }
    if (node.node()) {
        return node.node().text().get();
    }
    ThrowEmptyNode();
}

void ThrowNoResult(const char* query, const std::string& typeName) {
    throw PugiXmlImportException(std::string("No  result for query: ") + query + "(looking for " +
                                 typeName + ")");
}

void ThrowEmptyNode() {
    throw PugiXmlImportException("Empty node! Maybe empty query result?");
}

}  // namespace detail

bool ReadOptionalBool(const pugi::xml_node& node, const char* query) {
    const pugi::xpath_node result = detail::SelectFirst(node, query);
    return result && ParseBool(detail::NodeText(result));
}

const char* ChildText(const pugi::xml_node& node, const char* name) {
    return node.child(name).text().get();
}

template <>
const std::string& ImportTypeName<glm::dvec2>() {
    static const std::string name = "glm::dvec2";
    return name;
}

}  // namespace valkor::importers
