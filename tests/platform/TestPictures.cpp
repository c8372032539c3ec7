/*
 * Makes pictures of one colour and encodes them in memory, so that tests need no picture files.
 */
#include "tests/platform/TestPictures.hpp"

#include <QBuffer>
#include <QByteArray>

namespace bpm::testing {

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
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
    // Copies the bytes, since the pointer is valid only while the local string lives.
    return {data, data + bytes.size()};
}

}  // namespace bpm::testing
