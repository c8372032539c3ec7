#pragma once

#include <string>

namespace brenk {

// An identifier with its display name (colours, laying patterns, and the head of every catalogue
// element). An empty `id` means "none".
struct IdNamePair {
    std::wstring id;
    std::wstring name;

    // Pairs are the same entry when their identifiers are: the name is only shown, never compared.
    friend bool operator==(const IdNamePair& a, const IdNamePair& b) { return a.id == b.id; }
};

}  // namespace brenk
