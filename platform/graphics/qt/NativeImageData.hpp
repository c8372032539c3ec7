#pragma once

// Internal to bpm_graphics: the Qt side of NewDisplay::NativeImage.

#include <QImage>

#include "platform/graphics/NativeImage.hpp"

namespace NewDisplay {

struct NativeImage::Data {
    QImage image;  // null for an empty image
};

struct ImageAccess {
    static QImage& Pixels(NativeImage& image) { return image.data->image; }
    static const QImage& Pixels(const NativeImage& image) { return image.data->image; }
};

}  // namespace NewDisplay
