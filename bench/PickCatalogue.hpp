#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brenk::bench {

// A catalogue for timing the dialog's refills, in a temporary folder removed with the object:
// one type ("magasep"), one family, and two products of Variations variations each, spread over
// Colours colours and Layouts layouts, every variation with an icon file of its own (95 x 65
// PNG) and two usages. Throws std::runtime_error when the files cannot be written.
class PickCatalogue {
public:
    static constexpr int Variations = 300;
    static constexpr int Colours = 6;
    static constexpr int Layouts = 5;

    PickCatalogue();
    ~PickCatalogue();
    PickCatalogue(const PickCatalogue&) = delete;
    PickCatalogue& operator=(const PickCatalogue&) = delete;

    const std::filesystem::path& Folder() const { return folder; }
    // Product 0 or 1: the variations' display names and icon files, in list order.
    const std::vector<std::string>& Texts(int product) const { return texts.at(product); }
    const std::vector<std::filesystem::path>& Icons(int product) const { return icons.at(product); }
    // The filter pop-ups' texts of a product: the neutral entry, then one per colour or layout.
    std::vector<std::string> ColourTexts() const;
    std::vector<std::string> LayoutTexts() const;

private:
    std::filesystem::path folder;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<std::filesystem::path>> icons;
};

}  // namespace brenk::bench
