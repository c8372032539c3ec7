/*
 * Turns a variation's two 2D flags into the choices offered, and a choice into the mode number and
 * fill name used later. The usual path is OfferedSymbolChoices or DefaultSymbolChoice, then
 * FlagsOf, Symbol2DMode and SymbolFillName.
 */
#include "catalogue/SymbolChoices.hpp"

namespace brenk {

bool ShowsSymbolChoices(const ProductVariation& variation) {
    return variation.bitmap2DEnabled || variation.empty2DEnabled;
}

std::vector<SymbolChoice> OfferedSymbolChoices(const ProductVariation& variation) {
    if (!ShowsSymbolChoices(variation)) {
        return {SymbolChoice::None};
    }
    // The second place holds one choice only: with both flags set, the bitmap wins over the empty
    // symbol.
    return {SymbolChoice::Vector,
            variation.bitmap2DEnabled ? SymbolChoice::Bitmap : SymbolChoice::Empty};
}

SymbolChoice DefaultSymbolChoice(const ProductVariation& variation) {
    return OfferedSymbolChoices(variation).front();
}

SymbolFlags FlagsOf(SymbolChoice choice) {
    // Empty and None both give two false flags, and so mode 0.
    return {choice == SymbolChoice::Vector, choice == SymbolChoice::Bitmap};
}

int Symbol2DMode(const ProductVariation& variation, SymbolFlags flags) {
    if (flags.vectorChosen) {
        return 1;
    }
    // A bitmap flag on a variation without bitmap2DEnabled falls back to 0.
    return flags.bitmapChosen && variation.bitmap2DEnabled ? 2 : 0;
}

const std::wstring& SymbolFillName(const AttributeIds& ids, int symbol2DMode) {
    return symbol2DMode == 2 ? ids.imageFill2D : ids.fill2D;
}

std::string_view SymbolChoiceName(SymbolChoice choice) {
    switch (choice) {
        case SymbolChoice::Vector:
            return "vector";
        case SymbolChoice::Bitmap:
            return "bitmap";
        case SymbolChoice::Empty:
            return "empty";
        case SymbolChoice::None:
            break;
    }
    return "none";
}

}  // namespace brenk
