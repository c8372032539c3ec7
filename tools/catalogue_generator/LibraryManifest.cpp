/*
 * Builds the library manifest as JSON text, deriving all values of a part from its name. A hash of
 * the name supplies the identifier, the pen and, when the name holds no sizes, the sizes too, so a
 * part's entry does not depend on its place in the list.
 */
#include "tools/catalogue_generator/LibraryManifest.hpp"

#include <cstdint>
#include <cstdio>
#include <regex>

namespace brenk::generator {

namespace {

// FNV-1a: a stable number per name, so that sizes and identifiers never change between runs.
std::uint64_t StableHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast makes bytes above 127 hash alike whether char is signed or not. The unsigned
        // product wraps at 64 bits, as the hash intends.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

struct Sizes {
    double a;
    double b;
};

// Sizes written into a name ("..._55x78", centimetres) win; otherwise a plausible size between
// 0.3 and 1.2 metres.
Sizes SizesOf(const std::string& name, std::uint64_t hash) {
    // Matches only at the end of the name: "_55x78" there gives 0.55 and 0.78.
    static const std::regex kWidthByHeight("_(\\d+)x(\\d+)$");
    std::smatch match;
    if (std::regex_search(name, match, kWidthByHeight)) {
        return {std::stod(match[1]) / 100.0, std::stod(match[2]) / 100.0};
    }
    // Each size uses one decimal digit of the hash: one ending in 47 gives a = 1.0 and b = 0.7.
    const double a = 0.3 + static_cast<double>(hash % 10) * 0.1;
    const double b = 0.3 + static_cast<double>((hash / 10) % 10) * 0.1;
    return {a, b};
}

std::string Identifier(std::uint64_t hash) {
    char text[64];
    // The first three groups already hold all 64 bits, so different hashes give different
    // identifiers; the last two repeat them.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}",
                  static_cast<unsigned>(hash >> 32), static_cast<unsigned>((hash >> 16) & 0xFFFF),
                  static_cast<unsigned>(hash & 0xFFFF),
                  static_cast<unsigned>((hash >> 48) & 0xFFFF),
                  static_cast<unsigned long long>(hash & 0xFFFFFFFFFFFFull));
    return text;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::string LibraryManifestText(const std::vector<std::string>& partNames) {
    std::string text = "{\n  \"parts\": [";
    for (std::size_t i = 0; i < partNames.size(); ++i) {
        const std::string& name = partNames[i];
        const std::uint64_t hash = StableHash(name);
        const Sizes sizes = SizesOf(name, hash);
        // The comma goes before every part but the first, so none trails.
        text += i == 0 ? "\n" : ",\n";
        // The sizes appear twice, directly and as parameters A and B; the pen falls between 1 and
        // 20.
        text += "    {\"file\": \"" + name + ".gsm\", \"id\": \"" + Identifier(hash) +
                "\", \"a\": " + Number(sizes.a) + ", \"b\": " + Number(sizes.b) +
                ", \"parameters\": [{\"name\": \"A\", \"value\": " + Number(sizes.a) +
                "}, {\"name\": \"B\", \"value\": " + Number(sizes.b) +
                "}, {\"name\": \"gs_cont_pen\", \"value\": " + std::to_string(1 + hash % 20) +
                "}]}";
    }
    text += "\n  ]\n}\n";
    return text;
}

}  // namespace brenk::generator
