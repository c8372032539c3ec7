/*
 * Turns a display list into one SVG string by appending markup for each item to a single buffer.
 * ToSvg makes a Writer for one use; its Document method writes the header, a background rectangle
 * and a group of shared defaults, then sends the items in list order to the Write overload for
 * their type. Later items paint over earlier ones, so list order is stacking order. Numbers pass
 * through SvgNumber and colours through HexColour, which keeps the output independent of the
 * locale.
 */
#include "preview/SvgWriter.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "support/FileStreams.hpp"
#include "support/TextConversion.hpp"

namespace brenk::preview {

namespace {

std::string StrokeAttributes(const Stroke& stroke) {
    return " stroke=\"" + HexColour(stroke.colour) + "\" stroke-width=\"" +
           SvgNumber(stroke.width) + "\"";
}

std::string PointList(const std::vector<Point>& points) {
    std::string text;
    for (const Point& point : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += SvgNumber(point.x) + "," + SvgNumber(point.y);
    }
    return text;
}

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each: "Man" is
// 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
std::string Base64(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups, as padding fills the last one: 4 bytes need (4 + 2) / 3 * 4 = 8
    // characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // The sum is on the left because size() - 2 would wrap round for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Plain char may be signed; without the casts a byte such as 0xFF would spread ones over
        // the higher bits.
        const std::uint32_t triple = (static_cast<unsigned char>(bytes[i]) << 16U) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8U) |
                                     static_cast<unsigned char>(bytes[i + 2]);
        for (const unsigned shift : {18U, 12U, 6U, 0U}) {
            text += kAlphabet[(triple >> shift) & 0x3FU];
        }
    }
    // One or two bytes are left over, and "=" fills the group: "M" gives "TQ==", "Ma" gives
    // "TWE=".
    if (i < bytes.size()) {
        std::uint32_t triple = static_cast<unsigned char>(bytes[i]) << 16U;
        if (i + 1 < bytes.size()) {
            triple |= static_cast<unsigned char>(bytes[i + 1]) << 8U;
        }
        text += kAlphabet[(triple >> 18U) & 0x3FU];
        text += kAlphabet[(triple >> 12U) & 0x3FU];
        text += i + 1 < bytes.size() ? kAlphabet[(triple >> 6U) & 0x3FU] : '=';
        text += '=';
    }
    return text;
}

std::string DataUri(const std::string& file) {
    const std::string bytes = valkor::ReadRegularFile(file);
    // The type is taken from the name alone, not from the bytes; every other ending is labelled
    // JPEG.
    const bool png = file.size() >= 4 && (file.ends_with(".png") || file.ends_with(".PNG"));
    return std::string("data:image/") + (png ? "png" : "jpeg") + ";base64," + Base64(bytes);
}

class Writer {
public:
    explicit Writer(const DisplayList& list) : list(list) {}

    std::string Document() {
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out +=
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
            SvgNumber(list.width) + "\" height=\"" + SvgNumber(list.height) + "\" viewBox=\"0 0 " +
            SvgNumber(list.width) + " " + SvgNumber(list.height) + "\">\n";
        out += "<rect x=\"0\" y=\"0\" width=\"" + SvgNumber(list.width) + "\" height=\"" +
               SvgNumber(list.height) + "\" fill=\"" + HexColour(list.background) + "\"/>\n";
        // SVG fills shapes black by default, so the group sets fill to none; polylines and
        // unfilled polygons rely on inheriting that.
        out +=
            "<g fill=\"none\" stroke-linecap=\"butt\" font-family=\"DejaVu Sans, sans-serif\">\n";
        for (const Item& item : list.items) {
            // Overload resolution picks the Write for the item's type, so a type added to Item
            // needs an overload here.
            std::visit([this](const auto& drawn) { Write(drawn); }, item);
        }
        out += "</g>\n</svg>\n";
        // A member is not moved by a plain return, hence the explicit move. It leaves the buffer
        // spent, so Document is for one call per Writer.
        return std::move(out);
    }

private:
    void Write(const Line& line) {
        out += "<line x1=\"" + SvgNumber(line.from.x) + "\" y1=\"" + SvgNumber(line.from.y) +
               "\" x2=\"" + SvgNumber(line.to.x) + "\" y2=\"" + SvgNumber(line.to.y) + "\"" +
               StrokeAttributes(line.stroke) + "/>\n";
    }

    void Write(const Polyline& polyline) {
        out += "<polyline points=\"" + PointList(polyline.points) + "\"" +
               StrokeAttributes(polyline.stroke) + "/>\n";
    }

    void Write(const Polygon& polygon) {
        out += "<polygon points=\"" + PointList(polygon.points) + "\"";
        if (polygon.fill) {
            out += " fill=\"" + HexColour(*polygon.fill) + "\"";
        }
        if (polygon.outline) {
            out += StrokeAttributes(*polygon.outline);
        }
        out += "/>\n";
    }

    void Write(const Text& text) {
        // Indexed by the enumerator's value, so the order here must stay that of TextAnchor.
        static constexpr std::array<const char*, 3> kAnchors = {"start", "middle", "end"};
        out += "<text x=\"" + SvgNumber(text.at.x) + "\" y=\"" + SvgNumber(text.at.y) +
               "\" font-size=\"" + SvgNumber(text.size) + "\" fill=\"" + HexColour(text.colour) +
               "\" stroke=\"none\" text-anchor=\"" +
               kAnchors[static_cast<std::size_t>(text.anchor)] + "\"" +
               (text.bold ? " font-weight=\"bold\"" : "") + ">" + valkor::EscapeMarkup(text.text) +
               "</text>\n";
    }

    // Defines a pattern holding the embedded texture, then fills a rectangle with it. The pattern
    // is in user space from the image's top left corner, so a tile 50 wide repeats four times
    // across an area 200 wide. The counter gives each image its own id, which the fill refers to.
    void Write(const Image& image) {
        const std::string id = "texture" + std::to_string(++images);
        out += "<defs><pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" x=\"" +
               SvgNumber(image.topLeft.x) + "\" y=\"" + SvgNumber(image.topLeft.y) + "\" width=\"" +
               SvgNumber(image.tileWidth) + "\" height=\"" + SvgNumber(image.tileHeight) +
               "\"><image width=\"" + SvgNumber(image.tileWidth) + "\" height=\"" +
               SvgNumber(image.tileHeight) + "\" preserveAspectRatio=\"none\" xlink:href=\"" +
               DataUri(image.file) + "\"/></pattern></defs>\n";
        out += "<rect x=\"" + SvgNumber(image.topLeft.x) + "\" y=\"" + SvgNumber(image.topLeft.y) +
               "\" width=\"" + SvgNumber(image.width) + "\" height=\"" + SvgNumber(image.height) +
               "\" fill=\"url(#" + id + ")\" stroke=\"none\"/>\n";
    }

    // Held by reference, so the list must outlive the Writer.
    const DisplayList& list;
    std::string out;
    int images = 0;
};

}  // namespace

std::string HexColour(Colour colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += kDigits[part >> 4U];
        text += kDigits[part & 0xFU];
    }
    return text;
}

std::string SvgNumber(double value) {
    // "nan" and "inf" are not SVG numbers and would spoil the attribute.
    if (!std::isfinite(value)) {
        return "0";
    }
    const double rounded = std::round(value * 100.0) / 100.0;
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                            std::chars_format::fixed, 2);
    // A value too long for the buffer leaves the text empty, which the last line turns into "0".
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    // Two decimals are always present here, so the loop stops at the point and keeps the zeros of
    // whole numbers: "100.00" becomes "100." and then "100". A tiny negative such as -0.001
    // arrives as "-0.00" and ends as "-0", which is returned as "0".
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text.empty() || text == "-0" ? "0" : text;
}

std::string ToSvg(const DisplayList& list) {
    return Writer(list).Document();
}

}  // namespace brenk::preview
