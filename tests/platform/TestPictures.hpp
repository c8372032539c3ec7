#pragma once

#include <QColor>
#include <QImage>
#include <cstddef>
#include <string>
#include <vector>

namespace bpm::testing {

// A picture of one colour.
QImage Filled(int width, int height, QColor colour);

// The picture encoded in a file format ("PNG", "JPEG").
std::string Encoded(const QImage& image, const char* format = "PNG");

// PNG bytes of a picture of one colour.
std::vector<std::byte> Png(QColor colour, int width, int height);

}  // namespace bpm::testing
