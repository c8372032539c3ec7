#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace brenk::artwork {

// The brand's colours: brick reds on warm greys.
namespace colour {
inline const QColor Brick{0xB0, 0x3A, 0x2E};
inline const QColor BrickDark{0x86, 0x2B, 0x22};
inline const QColor BrickLight{0xD0, 0x64, 0x4F};
inline const QColor Charcoal{0x2F, 0x2C, 0x29};
inline const QColor CharcoalLight{0x47, 0x42, 0x3D};
inline const QColor WarmGrey{0x8A, 0x81, 0x7A};
inline const QColor Stone{0xD9, 0xD2, 0xCA};
inline const QColor Mortar{0xE8, 0xE1, 0xD9};
inline const QColor Paper{0xF7, 0xF3, 0xEE};
inline const QColor Glass{0x7F, 0xA7, 0xC9};
}  // namespace colour

// Loads a face of the Debian package fonts-dejavu-core from its file ("DejaVuSans.ttf") among
// the system's data folders, so that nothing depends on which face the desktop would pick for a
// family name, and returns its family. Throws std::runtime_error naming a missing file.
QString LoadDejaVuFace(const char* file);

// Loads the two faces every picture uses (DejaVu Sans and its bold). Throws as LoadDejaVuFace.
void LoadBrandFonts();

// The brand's sans-serif face at a size in pixels.
QFont BrandFont(int pixelSize, bool bold);

// A transparent image of the size, ready to paint on.
QImage NewImage(int width, int height);

}  // namespace brenk::artwork
