#include "bench/OversizedIcons.hpp"

#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "controller/ApplicationController.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "support/TextConversion.hpp"
#include "tests/common/PngBytes.hpp"
#include "tests/common/TempFolder.hpp"

namespace brenk::bench {

namespace {

// An entry the dialog shows with an icon: where the catalogue names its icon.
struct IconEntry {
    std::string xpath;  // the attribute or element holding the icon's name
};

std::string Quoted(const std::wstring& id) {
    return "'" + valkor::ToUtf8(id) + "'";
}

// The entries the dialog run of the benchmark shows, in the order it shows them: on opening the
// first category's families, its first family's products and the first product's variations;
// then, as each product of that family is picked, its variations.
std::vector<IconEntry> ShownEntries(const std::filesystem::path& folder) {
    platform::SimulatedArchiCAD host;
    host.Environment().SetOwnLocation(IO::Location(folder / "BrenkProductManager.apx"));
    const platform::HostScope scope(host);
    ApplicationController controller;
    controller.SelectCategory(0);
    std::vector<IconEntry> entries;
    for (const auto& family : controller.GetProductType()->GetChildren()) {
        entries.push_back({"//Family[@id=" + Quoted(family->id) + "]/@icon"});
    }
    const auto& products = controller.GetProductFamily()->GetChildren();
    for (const auto& product : products) {
        entries.push_back({"//Product[@id=" + Quoted(product->id) + "]/@icon"});
    }
    for (const auto& product : products) {
        for (const auto& variation : product->GetChildren()) {
            entries.push_back(
                {"//ProductVariation[@variation_ID=" + Quoted(variation->id) + "]/variation_icon"});
        }
    }
    return entries;
}

}  // namespace

OversizedIcons::OversizedIcons() : folder(std::make_unique<bpm::testing::TempFolder>()) {
    const std::filesystem::path sample = std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample";
    std::filesystem::copy(sample, folder->Path(), std::filesystem::copy_options::recursive);
    const std::vector<IconEntry> entries = ShownEntries(folder->Path());
    const std::filesystem::path database = folder->Path() / "Brenk_product_DB_Current.xml";
    pugi::xml_document document;
    if (!document.load_file(database.c_str())) {
        throw std::runtime_error("cannot read " + database.string());
    }
    // Each entry an icon of its own, so that sharing one decoded icon hides nothing.
    const std::string picture = bpm::testing::GreyPng(Width, Height);
    fileBytes = picture.size();
    for (std::size_t i = 0; i < entries.size() && shown < Count; ++i) {
        const pugi::xpath_node node = document.select_node(entries[i].xpath.c_str());
        const std::string name = "oversized_" + std::to_string(i + 1) + ".png";
        if (node.attribute()) {
            node.attribute().set_value(name.c_str());
        } else if (node.node()) {
            node.node().text().set(name.c_str());
        } else {
            continue;
        }
        std::ofstream file(folder->Path() / "Icons" / name, std::ios::binary | std::ios::trunc);
        file.write(picture.data(), static_cast<std::streamsize>(picture.size()));
        if (!file.flush()) {
            throw std::runtime_error("cannot write the icon " + name);
        }
        ++shown;
    }
    if (!document.save_file(database.c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
        throw std::runtime_error("cannot write " + database.string());
    }
}

OversizedIcons::~OversizedIcons() = default;

const std::filesystem::path& OversizedIcons::Folder() const {
    return folder->Path();
}

}  // namespace brenk::bench
