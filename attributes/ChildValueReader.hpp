#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>
#include <type_traits>

#include "support/ValueObserver.hpp"
#include "support/XmlQuery.hpp"

namespace valkor::ac::detail {

// Reads the values of the child elements of one element, found by name, with the meaning of the
// XPath readers (the first match in document order, the same messages) but without a scan from
// the first child per value: when the values are asked for in about the order the file writes
// them, each look-up costs one or two name comparisons. Each name may be asked for once.
//
// With an observer, every number read from a child found directly is told to it, also those of
// the records read below a child (a colour's components).
class ChildValueReader {
public:
    explicit ChildValueReader(const pugi::xml_node& element,
                              importers::ValueObserver* observer = nullptr)
        : ChildValueReader(element, element, nullptr, observer) {}

    // The children of `child`, reached from `element` by the path step `step`; missing values
    // are looked for along the whole path "step/name", as the readers would.
    ChildValueReader(const pugi::xml_node& element, const pugi::xml_node& child, const char* step,
                     importers::ValueObserver* observer = nullptr)
        : element(element),
          parent(child),
          next(child.first_child()),
          step(step),
          observer(observer) {}

    // The first child element called `name`, or an empty node.
    pugi::xml_node Find(const char* name);

    // As ReadRequired; a missing value's message names the type Named.
    template <class T, class Named = T>
    T Required(const char* name) {
        const pugi::xml_node child = Find(name);
        if (child) {
            return Value<T>(child);
        }
        return importers::ValueOf<T>(
            importers::SelectRequired<Named>(element, Query(name).c_str()));
    }

    // As ReadOptional.
    template <class T>
    T Optional(const char* name, const T& defaultValue) {
        const pugi::xml_node child = Find(name);
        if (child) {
            return Value<T>(child);
        }
        return step ? importers::ReadOptional<T>(element, Query(name).c_str(), defaultValue)
                    : defaultValue;
    }

    // As Required<glm::dvec2>, with the coordinate's X and Y found the same way.
    glm::dvec2 Coordinate(const char* name) {
        const pugi::xml_node child = Find(name);
        if (!child) {
            return Required<glm::dvec2>(name);
        }
        ChildValueReader components(child, observer);
        const double x = components.Required<double, glm::dvec2>("X");
        const double y = components.Required<double, glm::dvec2>("Y");
        return {x, y};
    }

    // As ChildText: the text of the first child called `name`, "" when there is none.
    const char* Text(const char* name) { return Find(name).text().get(); }

    // The value of a child found directly, as ValueOf reads it, told to the observer.
    template <class T>
    T Value(const pugi::xml_node& child) {
        if (observer != nullptr) {
            if constexpr (std::is_arithmetic_v<T>) {
                return importers::ObservedNumber<T>(
                    importers::detail::NodeText(pugi::xpath_node(child)), observer, child);
            } else if constexpr (requires(const pugi::xml_node& node,
                                          importers::ValueObserver* told) {
                                     importers::XmlElementReader<T>::Read(node, told);
                                 }) {
                return importers::XmlElementReader<T>::Read(child, observer);
            }
        }
        return importers::ValueOf<T>(pugi::xpath_node(child));
    }

private:
    static constexpr std::size_t kMaxPassed = 16;

    std::string Query(const char* name) const {
        return step ? std::string(step) + "/" + name : std::string(name);
    }

    pugi::xml_node element;
    pugi::xml_node parent;
    // The first child not examined yet.
    pugi::xml_node next;
    const char* step;
    importers::ValueObserver* observer;
    // Examined child elements not handed out yet, in document order. When they do not fit, the
    // look-ups fall back to scanning from the first child.
    std::array<pugi::xml_node, kMaxPassed> passed;
    std::size_t passedCount = 0;
    bool overflowed = false;
};

}  // namespace valkor::ac::detail
