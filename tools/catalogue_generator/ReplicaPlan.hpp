#pragma once

#include <cstddef>
#include <string>

namespace brenk::generator {

// How a catalogue of a target size is made of copies of the sample: copy 0 is the sample itself,
// copy n > 0 appends "_n" to every identifier and " #n" to every attribute and display name, and
// the last copy is cut short so that the variations add up to the target exactly.
struct ReplicaPlan {
    std::size_t sampleVariations = 0;
    std::size_t copies = 1;
    std::size_t lastCopyVariations = 0;
    // The copies of the attributes in the attribute file, 1 to copies.
    std::size_t attributeCopies = 1;
    // The largest index that a 16-bit reference of the attribute file (a cut fill, a cut surface,
    // a skin's building material) can hold.
    long long shortIndexLimit = 32767;

    // targetVariations 0 means the sample alone. sampleVariations must not be 0.
    // attributeCopies 0, or more than the copies, gives every copy its own attributes.
    static ReplicaPlan For(std::size_t targetVariations, std::size_t sampleVariations,
                           std::size_t attributeCopies = 0);

    std::size_t VariationsOf(std::size_t copy) const {
        return copy + 1 == copies ? lastCopyVariations : sampleVariations;
    }

    // The copy of the attributes whose names the variations of product copy `copy` use.
    std::size_t AttributeCopyOf(std::size_t copy) const { return copy % attributeCopies; }

    // The file index of the attribute at 1-based `position` of copy `copy`, in a section that
    // holds `perCopy` attributes per copy.
    static long long Index(std::size_t copy, int position, std::size_t perCopy) {
        return static_cast<long long>(copy * perCopy) + position;
    }

    // The same attribute as a 16-bit reference reaches it: copies past the limit refer to the
    // attributes of an earlier copy (copy modulo the copies that fit), which exist and have the
    // same kind and shape.
    long long ShortIndex(std::size_t copy, int position, std::size_t perCopy) const;
};

std::string IdSuffix(std::size_t copy);
std::string NameSuffix(std::size_t copy);

}  // namespace brenk::generator
