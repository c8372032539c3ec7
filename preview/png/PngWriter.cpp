/*
 * Draws a display list with Qt onto an image in memory and can encode that image as PNG bytes.
 * PaintPreview fills the background, then hands the items in list order to the Paint overload for
 * their type, all sharing one QPainter. That painter keeps its pen, brush and font between items,
 * so each overload sets what its own drawing depends on. EncodePng runs PaintPreview first and so
 * has the same need for a GUI application.
 */
#include "preview/png/PngWriter.hpp"

#include <QBrush>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace brenk::preview {

namespace {

QColor ToQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QPointF ToQt(Point point) {
    return {point.x, point.y};
}

// Qt's default square cap would lengthen a line by half its width at each end, and its default
// join is a bevel. Flat caps and mitre joins agree with the SVG writer's butt caps and SVG's
// default join.
QPen PenFor(const Stroke& stroke) {
    QPen pen(ToQt(stroke.colour));
    pen.setWidthF(stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPolygonF PolygonOf(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& point : points) {
        polygon << ToQt(point);
    }
    return polygon;
}

class Painter {
public:
    explicit Painter(QPainter& painter) : painter(painter) {}

    void Paint(const Line& line) {
        painter.setPen(PenFor(line.stroke));
        painter.drawLine(ToQt(line.from), ToQt(line.to));
    }

    void Paint(const Polyline& polyline) {
        painter.setPen(PenFor(polyline.stroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(PolygonOf(polyline.points));
    }

    void Paint(const Polygon& polygon) {
        // A missing outline or fill is set as no pen or no brush, or the previous item's would
        // still apply.
        painter.setPen(polygon.outline ? PenFor(*polygon.outline) : QPen(Qt::NoPen));
        painter.setBrush(polygon.fill ? QBrush(ToQt(*polygon.fill)) : QBrush(Qt::NoBrush));
        painter.drawPolygon(PolygonOf(polygon.points));
    }

    void Paint(const Text& text) {
        QFont font("DejaVu Sans");
        // Qt wants a whole pixel size above zero: 12.6 becomes 13, and 0.3 would round to 0 but is
        // raised to 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.size))));
        font.setBold(text.bold);
        painter.setFont(font);
        painter.setPen(ToQt(text.colour));
        const QString shown =
            QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
        // drawText starts at the left end of the baseline, so the anchor is made by shifting x:
        // for a text 40 wide at 100, Middle starts at 80 and End at 60.
        const double width = QFontMetricsF(font).horizontalAdvance(shown);
        double x = text.at.x;
        if (text.anchor == TextAnchor::Middle) {
            x -= width / 2.0;
        } else if (text.anchor == TextAnchor::End) {
            x -= width;
        }
        painter.drawText(QPointF(x, text.at.y), shown);
    }

    void Paint(const Image& image) {
        const QRectF area(image.topLeft.x, image.topLeft.y, image.width, image.height);
        const QImage texture(QString::fromStdString(image.file));
        // A tile side below 1 could round to 0 pixels and leave nothing to repeat, so it gets the
        // same grey as a texture that does not load.
        if (texture.isNull() || image.tileWidth < 1.0 || image.tileHeight < 1.0) {
            painter.fillRect(area, QColor(200, 200, 200));
            return;
        }
        // The tile is stretched to whole pixels whatever the texture's proportions: a width of
        // 33.4 becomes 33.
        const QPixmap tile =
            QPixmap::fromImage(texture.scaled(static_cast<int>(std::lround(image.tileWidth)),
                                              static_cast<int>(std::lround(image.tileHeight)),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawTiledPixmap(area, tile);
    }

private:
    QPainter& painter;
};

}  // namespace

QImage PaintPreview(const DisplayList& list) {
    // The cast also gives null for a plain QCoreApplication, which cannot serve fonts or pixmaps.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::runtime_error("painting a preview needs a Qt GUI application");
    }
    // Rounded up so that a fractional size loses no edge: 511.2 gives 512 pixels.
    QImage image(static_cast<int>(std::ceil(list.width)), static_cast<int>(std::ceil(list.height)),
                 QImage::Format_RGB32);
    // QImage reports a failed allocation by being null, not by throwing.
    if (image.isNull()) {
        throw std::runtime_error("no memory for a preview of this size");
    }
    image.fill(ToQt(list.background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Painter paint(painter);
    for (const Item& item : list.items) {
        std::visit([&](const auto& drawn) { paint.Paint(drawn); }, item);
    }
    // Ends painting while the image is still in place, before it is handed to the caller.
    painter.end();
    return image;
}

std::string EncodePng(const DisplayList& list) {
    const QImage image = PaintPreview(list);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("the preview could not be encoded as PNG");
    }
    // The length is passed because PNG data contains zero bytes, at which a plain C string would
    // stop.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace brenk::preview
