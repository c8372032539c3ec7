/*
 * Lays pictures out in a grid on white for inspection by eye. A first pass over the images finds
 * one cell size that fits the largest, and a second paints each image into its cell three times:
 * on light ground, beside that on dark ground, and enlarged below.
 */
#include "tools/artwork/ProofSheet.hpp"

#include <QPainter>
#include <algorithm>

#include "tools/artwork/Brand.hpp"

namespace brenk::artwork {

namespace {

constexpr int kMargin = 12;
const QColor kLight(0xEF, 0xEF, 0xEF);
const QColor kDark(0x30, 0x30, 0x30);

}  // namespace

QImage DrawProofSheet(const std::vector<QImage>& images, int zoom, int columns) {
    int cellWidth = 0;
    int cellHeight = 0;
    for (const QImage& image : images) {
        // Wide enough for the enlarged copy or for the two plain copies with a gap between,
        // whichever is wider: 28 pixels at zoom 6 gives max(168, 68) = 168.
        cellWidth =
            std::max(cellWidth, std::max(image.width() * zoom, 2 * image.width() + kMargin));
        cellHeight = std::max(cellHeight, image.height() * (zoom + 1) + kMargin);
    }
    const int count = static_cast<int>(images.size());
    // Rounds up, so 8 images in 7 columns take 2 rows; columns must not be zero.
    const int rows = (count + columns - 1) / columns;
    QImage sheet = NewImage(kMargin + std::min(count, columns) * (cellWidth + kMargin),
                            kMargin + rows * (cellHeight + kMargin));
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QImage& image = images[static_cast<std::size_t>(i)];
        const int x = kMargin + (i % columns) * (cellWidth + kMargin);
        const int y = kMargin + (i / columns) * (cellHeight + kMargin);
        painter.fillRect(QRect(x, y, image.width(), image.height()), kLight);
        painter.drawImage(x, y, image);
        painter.fillRect(QRect(x + image.width() + kMargin, y, image.width(), image.height()),
                         kDark);
        painter.drawImage(x + image.width() + kMargin, y, image);
        const QImage large =
            image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int top = y + image.height() + kMargin;
        painter.fillRect(QRect(x, top, large.width(), large.height()), kLight);
        painter.drawImage(x, top, large);
    }
    return sheet;
}

}  // namespace brenk::artwork
