#include "tools/resource_compiler/CppSource.hpp"

#include <array>

namespace brenk::rc {

std::string CppSource(std::span<const std::byte> image, const std::string& function,
                      const std::string& header) {
    const std::size_t split = function.rfind("::");
    const std::string space = split == std::string::npos ? "" : function.substr(0, split);
    const std::string name = split == std::string::npos ? function : function.substr(split + 2);

    std::string source = "// Made by bpm-rc from the add-on's resource sources. Do not edit.\n";
    source += "#include \"" + header + "\"\n\n#include <cstddef>\n#include <span>\n\n";
    if (!space.empty()) {
        source += "namespace " + space + " {\n\n";
    }
    source +=
        "namespace {\n\nconstexpr unsigned char kImage[" + std::to_string(image.size()) + "] = {";
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (std::size_t i = 0; i < image.size(); ++i) {
        source += i % 16 == 0 ? "\n   " : "";
        const auto value = static_cast<unsigned>(image[i]);
        source += " 0x";
        source += kHex[value >> 4];
        source += kHex[value & 0xFU];
        source += ',';
    }
    source += "\n};\n\n}  // namespace\n\n";
    source +=
        "std::span<const std::byte> " + name + "() { return std::as_bytes(std::span(kImage)); }\n";
    if (!space.empty()) {
        source += "\n}  // namespace " + space + "\n";
    }
    return source;
}

}  // namespace brenk::rc
