#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ProductVariation.hpp"

namespace brenk {

// A 2D-symbol choice of the dialog's radio pair: the vector symbol (radio 21), the second radio
// (22) as the bitmap or the empty symbol, or None when the pair is hidden and nothing is chosen.
enum class SymbolChoice { Vector, Bitmap, Empty, None };

// Whether the dialog shows the radio pair for the variation.
bool ShowsSymbolChoices(const ProductVariation& variation);

// What the dialog offers for the variation, in the radios' order; the first is what it selects
// when it shows the variation. Never empty: {None} when the radios are hidden.
std::vector<SymbolChoice> OfferedSymbolChoices(const ProductVariation& variation);

// The choice the dialog starts with.
SymbolChoice DefaultSymbolChoice(const ProductVariation& variation);

// The create action's two flags for a choice: vector chosen, bitmap chosen.
struct SymbolFlags {
    bool vectorChosen = false;
    bool bitmapChosen = false;
};
SymbolFlags FlagsOf(SymbolChoice choice);

// The symbol2DMode the create action passes to the usage: 1 vector chosen, 2 bitmap chosen and
// allowed by the variation, 0 otherwise.
int Symbol2DMode(const ProductVariation& variation, SymbolFlags flags);

// The name of the fill a symbol2DMode's symbol takes: the image fill for the bitmap symbol (2),
// else the vector fill.
const std::wstring& SymbolFillName(const AttributeIds& ids, int symbol2DMode);

// "vector", "bitmap", "empty" or "none".
std::string_view SymbolChoiceName(SymbolChoice choice);

}  // namespace brenk
