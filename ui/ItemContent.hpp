#pragma once

// What a list entry shows for each payload the dialog lists: its text (UTF-16) and its icon
// (empty pointer: none). A null payload shows nothing.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "ui/IIconOwner.hpp"

namespace brenk {
class ProductFamily;
class Product;
class ProductVariation;
struct VariatonFilter;
class VariationUsage;
}  // namespace brenk

namespace valkor::ac::dgx {

class IconCache;

// The display name (valid while the element lives); a filter's GetName; a usage's item
// (index + 1) of the add-on's usage texts, which needs an installed host (platform::NoHostError
// otherwise).
const std::wstring& GetItemText(const std::shared_ptr<brenk::ProductFamily>& family);
const std::wstring& GetItemText(const std::shared_ptr<brenk::Product>& product);
const std::wstring& GetItemText(const std::shared_ptr<brenk::ProductVariation>& variation);
std::wstring GetItemText(const std::shared_ptr<brenk::VariatonFilter>& filter);
std::wstring GetItemText(const std::shared_ptr<brenk::VariationUsage>& usage);

// A variation tile's short caption: its colour and its laying pattern, a line each (one alone
// where it has only one), or its display name where it has neither.
std::wstring GetItemCaption(const std::shared_ptr<brenk::ProductVariation>& variation);

// Families, products and variations: their icon file through the cache (none without a cache),
// fitted into `size` when one is given. Filters: none. Usages: the add-on's usage icon (a new
// one each time, never cached, at its own size), which needs an installed host.
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::ProductFamily>& family,
                                        IconCache* cache, const std::optional<glm::dvec2>& size);
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::Product>& product,
                                        IconCache* cache, const std::optional<glm::dvec2>& size);
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::ProductVariation>& variation,
                                        IconCache* cache, const std::optional<glm::dvec2>& size);
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::VariatonFilter>& filter,
                                        IconCache* cache, const std::optional<glm::dvec2>& size);
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::VariationUsage>& usage,
                                        IconCache* cache, const std::optional<glm::dvec2>& size);

}  // namespace valkor::ac::dgx
