#pragma once

// Filling host records the way the host expects them: zero-filled first, and every field written
// to a tool's defaults marked in the change mask.

#include "platform/host/ElementRecords.hpp"
#include "platform/host/ZeroFilled.hpp"

namespace brenk {

using platform::ZeroFilled;

inline API_ToolboxItem ToolboxItemOf(platform::ElementType type) {
    auto item = ZeroFilled<API_ToolboxItem>();
    item.type = type;
    return item;
}

// Writes fields of one tool's part of an element record and marks them in the same part of the
// change mask; both must outlive the writer.
template <class Part>
class MarkedWriter {
public:
    MarkedWriter(Part& part, Part& mask) : part(part), mask(mask) {}

    template <class Field, class Value>
    void Set(Field Part::*field, Value value) {
        Cover(field, value);
        platform::MarkField(mask, field);
    }

    // For a field that the host changes together with another field's mark.
    template <class Field, class Value>
    void Cover(Field Part::*field, Value value) {
        part.*field = static_cast<Field>(value);
    }

private:
    Part& part;
    Part& mask;
};

}  // namespace brenk
