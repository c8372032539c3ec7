/*
 * Loads the icon at construction from the add-on's own module.
 */
#include "ui/ResourceIcon.hpp"

#include "ui/OwnResources.hpp"

namespace valkor::ac::dgx {

ResourceIcon::ResourceIcon(std::int32_t number) : icon(OwnResourceModule(), number) {}

}  // namespace valkor::ac::dgx
