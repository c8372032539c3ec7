/*
 * Turns a dialog's resource description into a picture. DrawMockup sets up the window colour,
 * scale and font, then hands the items one by one to Item, which picks the drawing for each kind
 * and leaves the larger controls to helpers. All helpers work in the dialog's own pixels, as the
 * enlargement lies in the painter's transform. Pictures come from the caller's map by resource
 * number.
 */
#include "tools/artwork/Mockup.hpp"

#include <QLinearGradient>
#include <QPainter>

#include "tools/artwork/Brand.hpp"

namespace brenk::artwork {

namespace {

namespace rs = platform::resources;
using rs::DialogItemKind;

const QColor kWindow(0xEF, 0xEF, 0xEF);
const QColor kEdge(0xA0, 0xA0, 0xA0);
const QColor kText(0x20, 0x20, 0x20);

QRectF RectOf(const rs::PixelRect& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

void Bevel(QPainter& p, const QRectF& r) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
    face.setColorAt(1, QColor(0xE2, 0xE2, 0xE2));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(face);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// Centres the picture at its own size without stretching or clipping it, so one larger than its
// item spills over the edges evenly and the mismatch can be seen.
void Image(QPainter& p, const QRectF& r, const std::map<int, QImage>& images, int number) {
    const auto found = images.find(number);
    if (found == images.end()) {
        // A number missing from the map gives a magenta patch, and the rest of the dialog is still
        // drawn.
        p.fillRect(r, QColor(255, 0, 255));
        return;
    }
    const QSizeF size = found->second.size();
    p.drawImage(QPointF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2),
                found->second);
}

void PopUp(QPainter& p, const QRectF& r, const QString& text) {
    // Only the top 22 pixels are used, whatever height the resource gives the item.
    const QRectF box(r.x(), r.y(), r.width(), 22);
    Bevel(p, box);
    p.setPen(kText);
    // The 20 pixels kept free at the right hold the arrow drawn next.
    p.drawText(box.adjusted(8, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    p.drawText(box.adjusted(0, 0, -7, 0), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("▾"));
}

void ListView(QPainter& p, const QRectF& r, const rs::DialogItemResource& item) {
    p.setPen(QPen(kEdge, 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const double imageW = item.values[2];
    const double imageH = item.values[3];
    const double entryH = item.values[5];
    p.save();
    // One pixel inside the frame, so that neither the rows' fill nor a cut last row paints over
    // it.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    // Rows go on until the list is full, which relies on a positive entry height. Entries of 40 in
    // a list of 100 start at 0, 40 and 80, and the clip cuts the third.
    for (int row = 0; row * entryH < r.height(); ++row) {
        const QRectF entry(r.x() + 1, r.y() + 1 + row * entryH, r.width() - 2, entryH);
        // The first row gets a translucent blue, to look like the selected entry.
        if (row == 0) {
            p.fillRect(entry, QColor(0x30, 0x75, 0xC8, 60));
        }
        p.fillRect(QRectF(entry.x() + 4, entry.center().y() - imageH / 2, imageW, imageH),
                   colour::Stone);
        p.setPen(kText);
        p.drawText(entry.adjusted(imageW + 12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Termék %1").arg(row + 1));
    }
    p.restore();
}

// Pen and brush carry over from one item to the next, so each case sets what it needs before
// drawing.
void Item(QPainter& p, const rs::DialogItemResource& item, const std::map<int, QImage>& images) {
    const QRectF r = RectOf(item.rect);
    const QString text = QString::fromStdString(item.text);
    switch (item.kind) {
        case DialogItemKind::Button:
            Bevel(p, r);
            p.setPen(kText);
            p.drawText(r, Qt::AlignCenter, text);
            break;
        case DialogItemKind::IconButton:
            Bevel(p, r);
            Image(p, r, images, item.image);
            break;
        case DialogItemKind::RadioButton:
            p.setPen(QPen(kEdge, 1));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(r.x() + 1, r.center().y() - 6.5, 13, 13));
            p.setPen(kText);
            p.drawText(r.adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            break;
        case DialogItemKind::PopUp:
            PopUp(p, r, QStringLiteral("…"));
            break;
        case DialogItemKind::SingleSelListView:
            ListView(p, r, item);
            break;
        case DialogItemKind::StaticText:
            p.setPen(kText);
            p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
            break;
        case DialogItemKind::Separator:
            p.setPen(QPen(kEdge, 1));
            // Without this, a framed separator would be filled with the brush left by an earlier
            // item and hide what lies beneath it.
            p.setBrush(Qt::NoBrush);
            // Style 2 is a frame around the whole rectangle; other styles are a single line along
            // its top edge.
            if (item.style == 2) {
                p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            } else {
                p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
            }
            break;
        case DialogItemKind::Picture:
            Image(p, r, images, item.image);
            break;
    }
}

}  // namespace

QImage DrawMockup(const rc::DialogSource& dialog, const std::map<int, QImage>& images, int scale) {
    QImage image = NewImage(dialog.frame.width * scale, dialog.frame.height * scale);
    // Replaces the transparent ground from NewImage, so the mockup is opaque.
    image.fill(kWindow);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Enlarged pictures keep hard pixel edges, so single pixels can be judged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(scale, scale);
    // The size is in dialog pixels: at scale 2 the text comes out 24 pixels high. LoadBrandFonts
    // must have run before.
    painter.setFont(BrandFont(12, false));
    // In item order: later items lie on top, as the dialog stacks them.
    for (const rc::DialogItemSource& item : dialog.items) {
        Item(painter, item.item, images);
    }
    return image;
}

}  // namespace brenk::artwork
