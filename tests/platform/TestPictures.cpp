/*
 * Paints, encodes and compares small pictures in memory with Qt, so tests need no image files. Png
 * chains the two makers: it fills a picture, encodes it through a QBuffer and copies the text's
 * bytes into a vector.
 */
#include "tests/platform/TestPictures.hpp"

#include <QBuffer>
#include <QByteArray>

namespace bpm::testing {

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::vector<std::byte> Png(QColor colour, int width, int height) {
    const std::string bytes = Encoded(Filled(width, height, colour));
    const auto* data = reinterpret_cast<const std::byte*>(bytes.data());
    return {data, data + bytes.size()};
}

QRect Difference(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                // The first differing column of a row is kept and the last one moves on:
                // differences at x 2 and 5 of row 3 unite QRect(2, 3, 4, 1) into the result.
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0) {
            changed |= QRect(first, y, last - first + 1, 1);
        }
    }
    return changed;
}

int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 110 ? 1 : 0;
        }
    }
    return dark;
}

}  // namespace bpm::testing
