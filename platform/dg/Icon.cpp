#include "platform/dg/Icon.hpp"

#include <QImage>

#include "platform/dg/Application.hpp"
#include "platform/dg/qt/IconData.hpp"

namespace DG {

using platform::resources::ResourceType;

Icon::Icon(ResourceModule module, std::int32_t number)
    : Icon(detail::IconAccess::FromModule(module, number, ResourceType::Icon)) {}

Icon Icon::FromPixels(std::int32_t width, std::int32_t height,
                      std::span<const std::uint32_t> premultipliedArgb) {
    if (width < 1 || height < 1 ||
        premultipliedArgb.size() / static_cast<std::size_t>(width) <
            static_cast<std::size_t>(height)) {
        return {};
    }
    EnsureApplication();
    const QImage view(reinterpret_cast<const uchar*>(premultipliedArgb.data()), width, height,
                      static_cast<qsizetype>(width) * 4, QImage::Format_ARGB32_Premultiplied);
    // The view borrows the caller's pixels: the pixmap must get its own.
    return detail::IconAccess::Make(QPixmap::fromImage(view.copy()));
}

std::int32_t Icon::GetWidth() const {
    return data ? data->pixmap.width() : 0;
}

std::int32_t Icon::GetHeight() const {
    return data ? data->pixmap.height() : 0;
}

namespace detail {

Icon IconAccess::Make(const QPixmap& pixmap) {
    Icon result;
    if (!pixmap.isNull()) {
        auto data = std::make_shared<Icon::Data>();
        data->pixmap = pixmap;
        data->icon = QIcon(pixmap);
        result.data = std::move(data);
    }
    return result;
}

Icon IconAccess::FromModule(ResourceModule module, std::int32_t number, ResourceType preferred) {
    const ResourceType other =
        preferred == ResourceType::Icon ? ResourceType::Picture : ResourceType::Icon;
    auto bytes = platform::resources::LoadImageBytes(module, preferred, number);
    if (!bytes) {
        bytes = platform::resources::LoadImageBytes(module, other, number);
    }
    if (!bytes || bytes->empty()) {
        return {};
    }
    EnsureApplication();
    QImage image;
    if (!image.loadFromData(QByteArrayView(reinterpret_cast<const char*>(bytes->data()),
                                           static_cast<qsizetype>(bytes->size())))) {
        return {};
    }
    return Make(QPixmap::fromImage(std::move(image)));
}

}  // namespace detail
}  // namespace DG
