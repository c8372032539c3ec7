#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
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

// The smallest rectangle holding every pixel in which the pictures differ; null when none does.
// Both are 32-bit pictures of one size.
QRect Difference(const QImage& a, const QImage& b);

// The pixels of the rectangle as dark as text on a light ground.
int DarkPixels(const QImage& image, const QRect& area);

}  // namespace bpm::testing
