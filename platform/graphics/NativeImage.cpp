#include "platform/graphics/NativeImage.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>
#include <optional>

#include "icon_rules/IconLimits.hpp"
#include "platform/graphics/NativeContext.hpp"
#include "platform/graphics/qt/NativeImageData.hpp"

namespace NewDisplay {

namespace {

// `scaled`: the size to decode to, or nothing for the picture's own.
QImage Decode(const void* bytes, std::size_t size, int encoding,
              const std::optional<QSize>& scaled = std::nullopt) {
    const char* format = nullptr;
    switch (encoding) {
        case NativeImage::PngEncoding:
            format = "png";
            break;
        case NativeImage::JpegEncoding:
            format = "jpeg";
            break;
        case NativeImage::OtherEncoding:
            break;
        default:
            return {};
    }
    if (bytes == nullptr || size == 0) {
        return {};
    }
    // A view of the caller's bytes, read before they go.
    const QByteArray view =
        QByteArray::fromRawData(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(view);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A named encoding is that encoding: Qt would otherwise fall back on the content.
    reader.setDecideFormatFromContent(format == nullptr);
    reader.setAutoDetectImageFormat(format == nullptr);
    // Formats whose header the icon rules do not read are held to the same limits here.
    const QSize own = reader.size();
    if (own.isValid() &&
        valkor::icons::IsTooLargeToShow(
            {static_cast<std::uint32_t>(own.width()), static_cast<std::uint32_t>(own.height())})) {
        return {};
    }
    if (scaled) {
        reader.setScaledSize(*scaled);
    }
    QImage image = reader.read();
    // A reader that cannot scale as it decodes gives the picture at its own size.
    if (scaled && !image.isNull() && image.size() != *scaled) {
        image = image.scaled(*scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

}  // namespace

// Data is allocated even for an empty image, so the accessors use it unchecked. The declared copy
// operations also suppress implicit moves, which would leave it null.
NativeImage::NativeImage() : data(std::make_unique<Data>()) {}

NativeImage::NativeImage(const void* bytes, std::size_t size, int encoding)
    : data(std::make_unique<Data>(Data{Decode(bytes, size, encoding)})) {}

NativeImage::NativeImage(const void* bytes, std::size_t size, int encoding, std::int32_t width,
                         std::int32_t height)
    : data(std::make_unique<Data>()) {
    if (width >= 1 && height >= 1) {
        data->image = Decode(bytes, size, encoding, QSize(width, height));
    }
}

NativeImage::NativeImage(std::int32_t width, std::int32_t height, const NativeImage& /*sameKindAs*/)
    : data(std::make_unique<Data>()) {
    if (width < 1 || height < 1) {
        return;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // An allocation that fails gives a null image and leaves this one empty. Otherwise the pixels
    // start uninitialised and must be cleared.
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        data->image = std::move(image);
    }
}

// Each image has its own Data; only the pixels are shared, until a write detaches them.
NativeImage::NativeImage(const NativeImage& other) : data(std::make_unique<Data>(*other.data)) {}

NativeImage& NativeImage::operator=(const NativeImage& other) {
    if (this != &other) {
        *data = *other.data;
    }
    return *this;
}

NativeImage::~NativeImage() = default;

std::int32_t NativeImage::GetWidth() const {
    return data->image.width();
}

std::int32_t NativeImage::GetHeight() const {
    return data->image.height();
}

bool NativeImage::IsEmpty() const {
    return data->image.isNull();
}

NativeContext NativeImage::GetContext() {
    return NativeContext(*this);
}

}  // namespace NewDisplay
