/*
 * Hashes a key's 2D vector by folding both component hashes, then its type's hash, through
 * HashCombine, so keys that Equals accepts hash alike.
 */
#include "support/TypeErasedKey.hpp"

#include <bit>
#include <cstdint>
#include <typeindex>

namespace valkor {

std::size_t HashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 2654435769u + (seed << 6) + (seed >> 2));
}

std::size_t HashDouble(double value) {
    if (value == 0.0) {
        value = 0.0;
    }
    return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(value));
}

template <>
std::size_t TypeErasedKey::Model<glm::dvec2>::Hash() const {
    const std::size_t valueHash =
        HashCombine(HashCombine(0, HashDouble(value.x)), HashDouble(value.y));
    // The standard doesn't promise the same type hash in another run, so the result must not be
    // stored.
    const std::size_t typeHash = std::hash<std::type_index>{}(std::type_index(typeid(glm::dvec2)));
    return HashCombine(HashCombine(0, typeHash), valueHash);
}

}  // namespace valkor
