#pragma once

// Internal to bpm_dg: the native side of DG::Icon.

#include <QIcon>
#include <QPixmap>
#include <cstdint>
#include <memory>

#include "platform/dg/Icon.hpp"
#include "platform/resources/ResourceType.hpp"

namespace DG {

struct Icon::Data {
    QPixmap pixmap;
    QIcon icon;
};

namespace detail {

struct IconAccess {
    // Empty for a null pixmap.
    static Icon Make(const QPixmap& pixmap);
    // The module's image of the preferred type, else of the other image type; empty when there
    // is none or it does not decode. Decoded once while the module stays registered.
    static Icon FromModule(ResourceModule module, std::int32_t number,
                           platform::resources::ResourceType preferred);
    // The same, decoded now.
    static Icon Decode(ResourceModule module, std::int32_t number,
                       platform::resources::ResourceType preferred);

    // Null for an empty icon.
    static const QIcon* NativeIcon(const Icon& icon) {
        return icon.data ? &icon.data->icon : nullptr;
    }
    static const QPixmap* NativePixmap(const Icon& icon) {
        return icon.data ? &icon.data->pixmap : nullptr;
    }
    // For watching how long the icon's pixels are kept.
    static std::weak_ptr<const Icon::Data> Pixels(const Icon& icon) { return icon.data; }
};

}  // namespace detail
}  // namespace DG
