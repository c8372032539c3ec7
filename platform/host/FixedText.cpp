/*
 * Converts between strings and zero-terminated fixed-size fields, so that a text accepted by
 * CopyToFixedField comes back unchanged from FixedFieldText.
 */
#include "platform/host/FixedText.hpp"

#include <algorithm>

namespace platform {

bool CopyToFixedField(const GS::UniString& text, std::span<GS::UniChar> field) {
    // Using >= keeps one unit for the terminator: a field of 32 units takes at most 31. A field of
    // size 0 refuses even the empty text, since 0 >= 0.
    if (text.GetLength() >= field.size() ||
        std::find(text.Units().begin(), text.Units().end(), GS::UniChar{0}) != text.Units().end()) {
        return false;
    }
    // Clearing starts only after both checks, so a refused text changes nothing. It also wipes the
    // tail of a longer earlier text and provides the terminator.
    std::fill(field.begin(), field.end(), GS::UniChar{0});
    std::copy(text.Units().begin(), text.Units().end(), field.begin());
    return true;
}

GS::UniString FixedFieldText(std::span<const GS::UniChar> field) {
    // Without a 0 the search stops at the end of the span, so a completely filled field is read
    // without running past it.
    auto end = std::find(field.begin(), field.end(), GS::UniChar{0});
    return GS::UniString(std::u16string(field.begin(), end));
}

}  // namespace platform
