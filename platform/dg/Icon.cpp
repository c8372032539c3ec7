#include "platform/dg/Icon.hpp"

#include <QCoreApplication>
#include <QImage>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/dg/Application.hpp"
#include "platform/dg/qt/IconData.hpp"

namespace DG {

using platform::resources::ResourceType;

namespace {

class ModuleIcons;
ModuleIcons& DecodedModuleIcons();

// Icons decoded from modules, so that a list that shows one icon in many entries, or is
// refilled, decodes it once. A module's bytes never change while it is registered and its number
// is never given again, so an entry is valid for as long as its module is registered, and goes
// when it is unregistered: a host that loads an add-on for each command would otherwise keep
// every load's icons.
class ModuleIcons {
public:
    ModuleIcons() {
        platform::resources::WatchUnregistering([this](ResourceModule module) { Forget(module); });
    }

    template <typename Decode>
    Icon Find(ResourceModule module, std::int32_t number, ResourceType preferred, Decode decode) {
        if (platform::resources::FindModule(module) == nullptr) {
            return {};
        }
        const Key key{module, number, preferred};
        {
            const std::lock_guard lock(mutex);
            if (const auto found = icons.find(key); found != icons.end()) {
                return found->second;
            }
        }
        Icon icon = decode();
        const std::lock_guard lock(mutex);
        if (!clearedWithApplication) {
            // The pixmaps must go with the application that made them, not after it.
            qAddPostRoutine([] { DecodedModuleIcons().Clear(); });
            clearedWithApplication = true;
        }
        // Kept only while the module is there: its watcher may have run during the decoding.
        if (platform::resources::FindModule(module) != nullptr) {
            icons.emplace(key, icon);
        }
        return icon;
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        icons.clear();
        clearedWithApplication = false;
    }

private:
    using Key = std::tuple<ResourceModule, std::int32_t, ResourceType>;

    void Forget(ResourceModule module) {
        const std::lock_guard lock(mutex);
        const auto first = icons.lower_bound(
            Key{module, std::numeric_limits<std::int32_t>::min(), ResourceType{}});
        auto last = first;
        while (last != icons.end() && std::get<0>(last->first) == module) {
            ++last;
        }
        icons.erase(first, last);
    }

    std::mutex mutex;
    std::map<Key, Icon> icons;
    bool clearedWithApplication = false;
};

// Never destroyed: the application's destructor, which may run as late as the exit's static
// destructors, empties it, and it must still be there then.
ModuleIcons& DecodedModuleIcons() {
    static ModuleIcons* const icons = new ModuleIcons;
    return *icons;
}

}  // namespace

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
    EnsureApplication();
    return DecodedModuleIcons().Find(module, number, preferred,
                                     [&] { return Decode(module, number, preferred); });
}

Icon IconAccess::Decode(ResourceModule module, std::int32_t number, ResourceType preferred) {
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
