#pragma once

#include <string>

#include "preview/DisplayList.hpp"

class QImage;

namespace brenk::preview {

// Paints the display list, antialiased, onto an image of its size. An image item's file that
// does not load is painted as a grey area. Needs a Qt GUI application in the process (the text's
// fonts); throws std::runtime_error when there is none.
QImage PaintPreview(const DisplayList& list);

// PaintPreview's image as the bytes of a PNG file; throws std::runtime_error when it cannot be
// encoded.
std::string EncodePng(const DisplayList& list);

}  // namespace brenk::preview
