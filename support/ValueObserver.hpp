#pragma once

#include <pugixml.hpp>

#include "support/NumberReading.hpp"
#include "support/NumberText.hpp"

namespace valkor::importers {

// A number a loader read, and how it read it.
struct NumberRead {
    pugi::xml_node element;           // whose text, or whose XML attribute, holds the number
    const char* attribute = nullptr;  // the XML attribute's name; null for the element's text
    const char* text = "";            // as the file gives it; lives as long as the document
    NumberType type = NumberType::Double;
    NumberReading reading;  // the value the loader keeps, and what is wrong with the text
};

// Told of every number a loader reads from an element or attribute it found directly (a value
// found only through a query's fallback is not told), so that a checker need not read the file
// again. Optional for every loader: without one, a number costs nothing more.
class ValueObserver {
public:
    virtual void Number(const NumberRead& number) = 0;

protected:
    ValueObserver() = default;
    ValueObserver(const ValueObserver&) = default;
    ValueObserver& operator=(const ValueObserver&) = default;
    ~ValueObserver() = default;
};

// The number as ParseNumber<T> reads it; `observer`, when there is one, is told of it.
template <class T>
T ObservedNumber(const char* text, ValueObserver* observer, const pugi::xml_node& element,
                 const char* attribute = nullptr) {
    if (observer != nullptr) {
        observer->Number(
            {element, attribute, text, NumberTypeOf<T>(), ReadNumber(text, NumberTypeOf<T>())});
    }
    return ParseNumber<T>(text);
}

}  // namespace valkor::importers
