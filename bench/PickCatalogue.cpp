/*
 * Writes a synthetic catalogue to disk in the constructor: a PNG per variation, a product XML file
 * and an attribute file with no entries. While building the XML, the constructor also stores each
 * variation's text and icon path by product, so the lists handed out later match the file in
 * content and order. The destructor removes the folder, so the paths are of use only while the
 * object lives.
 */
#include "bench/PickCatalogue.hpp"

#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace brenk::bench {

namespace {

// Pads to three digits: 7 becomes 007, 42 becomes 042, and 1234 stays as it is. The min keeps the
// unsigned subtraction from wrapping for longer numbers.
std::string Number(int value) {
    std::string text = std::to_string(value);
    return std::string(3 - std::min<std::size_t>(3, text.size()), '0') + text;
}

// A small picture that takes a decoder some work, unlike a single colour.
void WriteIcon(const std::filesystem::path& file, int seed) {
    QImage image(95, 65, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 95, 65);
    // The two hues lie 120 degrees apart and wrap at 360: seed 10 gives 370 % 360 = 10 and 490 %
    // 360 = 130.
    gradient.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 200));
    gradient.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 120));
    // A new QImage has undefined pixels, so the fill has to cover the whole picture before the
    // lines go on top.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 160));
    for (int y = 4; y < 65; y += 9) {
        painter.drawLine(0, y, 95, y + (seed % 7));
    }
    painter.end();
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

// The process id keeps the folders of programs running at the same time apart. Objects in one
// process would share a folder, so only one may live at a time. Both lists start with two empty
// entries, which the loop below indexes by product.
PickCatalogue::PickCatalogue()
    : folder(std::filesystem::temp_directory_path() /
             ("bpm-pick-bench-" + std::to_string(::getpid()))),
      texts(2),
      icons(2) {
    std::filesystem::create_directories(folder / "Icons");
    std::string vocabulary = "<Colors>";
    for (int c = 0; c < Colours; ++c) {
        vocabulary += "<Color id=\"c" + std::to_string(c) + "\" displayName=\"szín " +
                      std::to_string(c) + "\"/>";
    }
    vocabulary += "</Colors><Layouts>";
    for (int l = 0; l < Layouts; ++l) {
        vocabulary += "<Layout id=\"l" + std::to_string(l) + "\" displayName=\"minta " +
                      std::to_string(l) + "\"/>";
    }
    vocabulary += "</Layouts>";

    std::string variations;
    for (int p = 0; p < 2; ++p) {
        const std::string product = "P" + std::to_string(p);
        for (int v = 0; v < Variations; ++v) {
            const std::string id = product + "-" + Number(v);
            const std::string icon = id + ".png";
            const std::string text = "Változat " + id + ", szín " + std::to_string(v % Colours);
            // Product 1 continues the seeds at 300, so the icon seeds run from 0 to 599 without
            // repeating.
            WriteIcon(folder / "Icons" / icon, p * Variations + v);
            texts[static_cast<std::size_t>(p)].push_back(text);
            icons[static_cast<std::size_t>(p)].push_back(folder / "Icons" / icon);
            // Colour and layout cycle independently: variation 7 gets c1 and l2. As 6 and 5 share
            // no factor, each pair comes round once in 30 variations, which makes 10 times among a
            // product's 300.
            variations += "<ProductVariation variation_ID=\"" + id +
                          "\" type_ID=\"magasep\" family_ID=\"F\" product_ID=\"" + product +
                          "\"><variation_icon>" + icon + "</variation_icon><variation_tooltip>" +
                          text + "</variation_tooltip><color_ID>c" + std::to_string(v % Colours) +
                          "</color_ID><layout_ID>l" + std::to_string(v % Layouts) +
                          "</layout_ID><ElementUsages wall=\"true\" slab=\"true\" "
                          "bitmap2DEnabled=\"true\"/><AttributeResources/></ProductVariation>";
        }
    }
    // The family and product icons named here are those of variation 0, so they rely on the loop
    // above having written them under the padded number 000.
    WriteText(folder / "Brenk_product_DB_Current.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>" + vocabulary +
                  "<ProductTypes><ProductType id=\"magasep\" displayName=\"Magasépítés\"/>"
                  "</ProductTypes><ProductFamilies>"
                  "<Family id=\"F\" displayName=\"Család\" icon=\"P0-000.png\"/>"
                  "</ProductFamilies><Products>"
                  "<Product id=\"P0\" displayName=\"Első\" icon=\"P0-000.png\"/>"
                  "<Product id=\"P1\" displayName=\"Második\" icon=\"P1-000.png\"/>"
                  "</Products><Variations>" +
                  variations + "</Variations></Root>");
    WriteText(folder / "brenk_attributes.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<AttributeFile><RegisteredAttributes/></AttributeFile>");
}

PickCatalogue::~PickCatalogue() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Colour c stands at index c + 1, after the neutral entry.
std::vector<std::string> PickCatalogue::ColourTexts() const {
    std::vector<std::string> names{"mind"};
    for (int c = 0; c < Colours; ++c) {
        names.push_back("szín " + std::to_string(c));
    }
    return names;
}

std::vector<std::string> PickCatalogue::LayoutTexts() const {
    std::vector<std::string> names{"mind"};
    for (int l = 0; l < Layouts; ++l) {
        names.push_back("minta " + std::to_string(l));
    }
    return names;
}

}  // namespace brenk::bench
