/*
 * Splits a target count into copies of the sample, turns attribute positions into file indices
 * that a 16-bit reference can hold, and forms the suffixes that tell the copies apart.
 */
#include "tools/catalogue_generator/ReplicaPlan.hpp"

#include <algorithm>
#include <stdexcept>

namespace brenk::generator {

ReplicaPlan ReplicaPlan::For(std::size_t targetVariations, std::size_t sampleVariations,
                             std::size_t attributeCopies) {
    if (sampleVariations == 0) {
        throw std::logic_error("the sample has no variations");
    }
    ReplicaPlan plan;
    plan.sampleVariations = sampleVariations;
    if (targetVariations == 0) {
        plan.lastCopyVariations = sampleVariations;
        return plan;
    }
    // Rounds up, so the last copy gets between 1 and sampleVariations: a target of 250 with a
    // sample of 100 gives 3 copies, the last with 250 - 200 = 50.
    plan.copies = (targetVariations + sampleVariations - 1) / sampleVariations;
    plan.lastCopyVariations = targetVariations - (plan.copies - 1) * sampleVariations;
    plan.attributeCopies =
        attributeCopies == 0 ? plan.copies : std::min(attributeCopies, plan.copies);
    return plan;
}

long long ReplicaPlan::ShortIndex(std::size_t copy, int position, std::size_t perCopy) const {
    // With 100 attributes per copy 327 copies fit, and copy 327 wraps to copy 0. The inner max
    // prevents a division by zero, the outer one a zero modulus.
    const auto fitting = std::max<long long>(
        1, shortIndexLimit / static_cast<long long>(std::max<std::size_t>(perCopy, 1)));
    return Index(copy % static_cast<std::size_t>(fitting), position, perCopy);
}

namespace {

std::string Suffix(const char* separator, std::size_t copy) {
    std::string suffix;
    if (copy != 0) {
        suffix = separator;
        suffix += std::to_string(copy);
    }
    return suffix;
}

}  // namespace

std::string IdSuffix(std::size_t copy) {
    return Suffix("_", copy);
}

std::string NameSuffix(std::size_t copy) {
    return Suffix(" #", copy);
}

}  // namespace brenk::generator
