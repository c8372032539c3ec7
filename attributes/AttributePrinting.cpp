/*
 * Formats the points, vectors, textures and patterns that attribute Print methods share. The
 * stream functions return the caller's stream so that calls can be chained, and numbers follow
 * whatever precision that stream has set.
 */
#include "attributes/AttributePrinting.hpp"

#include "support/TextConversion.hpp"

namespace valkor::ac::detail {

std::ostream& PrintPoint(std::ostream& stream, const glm::dvec2& point) {
    return stream << "(" << point.x << "," << point.y << ")";
}

std::ostream& PrintReferenceVectors(std::ostream& stream, const glm::dvec2& c1,
                                    const glm::dvec2& c2) {
    stream << "c1: ";
    PrintPoint(stream, c1) << " c2: ";
    return PrintPoint(stream, c2) << std::endl;
}

std::ostream& PrintTexture(std::ostream& stream, const std::wstring& name, std::int16_t status,
                           double sizeX, double sizeY, double rotation) {
    // The opening text is written before the name is converted, so a throwing conversion leaves a
    // partial line.
    stream << "[name=" << ToUtf8(name) << ", status=" << status << ", sizeXY=";
    PrintPoint(stream, {sizeX, sizeY});
    return stream << ", angle=" << rotation << "]" << std::endl;
}

std::string PatternText(const FillPattern& pattern) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * pattern.size());
    for (const std::uint8_t byte : pattern) {
        // High half first: byte 63 becomes "3F", which ParseFillPattern reads back as 63.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace valkor::ac::detail
