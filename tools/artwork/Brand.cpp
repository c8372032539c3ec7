/*
 * Loads the DejaVu faces into Qt and hands out fonts and blank images with fixed settings.
 * LoadBrandFonts stores the family name that BrandFont reads, so it has to run before the first
 * BrandFont call.
 */
#include "tools/artwork/Brand.hpp"

#include <QFontDatabase>
#include <QStandardPaths>
#include <stdexcept>

namespace brenk::artwork {

namespace {

QString family;

}  // namespace

QString LoadDejaVuFace(const char* file) {
    const QString relative = QStringLiteral("fonts/truetype/dejavu/") + file;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    // A file that was not found gets -1, the value Qt returns for a font it cannot load, so one
    // check covers both.
    const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        throw std::runtime_error("cannot load the font " + relative.toStdString() +
                                 " from the system's data folders (Debian package "
                                 "fonts-dejavu-core)");
    }
    return QFontDatabase::applicationFontFamilies(id).front();
}

void LoadBrandFonts() {
    family = LoadDejaVuFace("DejaVuSans.ttf");
    // The family returned here is not kept: BrandFont reaches this face through setBold.
    LoadDejaVuFace("DejaVuSans-Bold.ttf");
}

QFont BrandFont(int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setKerning(true);
    return font;
}

QImage NewImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 72 dpi, so that every run writes the same physical-size chunk.
    image.setDotsPerMeterX(2835);
    // 72 / 0.0254 is 2834.6, rounded to whole dots per metre.
    image.setDotsPerMeterY(2835);
    return image;
}

}  // namespace brenk::artwork
