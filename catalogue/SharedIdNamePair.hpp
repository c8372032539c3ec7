#pragma once

#include <memory>
#include <utility>

#include "catalogue/IdNamePair.hpp"

namespace brenk {

// A variation's colour or laying pattern: the catalogue's one entry, shared by every variation
// that names it, or the empty pair. It reads as that pair (`color->name`, or a const IdNamePair&
// wherever one is taken); assigning a pair gives the holder one of its own, for catalogues built
// in memory. Copies share the entry, which nothing changes once it is shared.
class SharedIdNamePair {
public:
    SharedIdNamePair() = default;
    explicit SharedIdNamePair(std::shared_ptr<const IdNamePair> shared)
        : entry(std::move(shared)) {}
    // Not explicit: a pair stands wherever its holder is wanted.
    SharedIdNamePair(IdNamePair pair)
        : entry(std::make_shared<const IdNamePair>(std::move(pair))) {}

    SharedIdNamePair& operator=(IdNamePair pair) {
        entry = std::make_shared<const IdNamePair>(std::move(pair));
        return *this;
    }

    const IdNamePair& operator*() const { return entry ? *entry : Empty(); }
    const IdNamePair* operator->() const { return &**this; }
    operator const IdNamePair&() const { return **this; }

    // The same entry when the identifiers are, as for the pairs themselves.
    friend bool operator==(const SharedIdNamePair& a, const SharedIdNamePair& b) {
        return *a == *b;
    }

private:
    static const IdNamePair& Empty() {
        static const IdNamePair empty;
        return empty;
    }

    std::shared_ptr<const IdNamePair> entry;
};

}  // namespace brenk
