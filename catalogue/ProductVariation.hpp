#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/AttributeIds.hpp"
#include "catalogue/IdNamePair.hpp"
#include "catalogue/Product.hpp"
#include "catalogue/ProductDBElement.hpp"
#include "catalogue/SharedIdNamePair.hpp"
#include "support/HasParent.hpp"
#include "support/LoadProblem.hpp"

namespace valkor::ac {
class Attribute;
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {

class VariationUsage;

// The unit the user finally picks: a product in one thickness, colour and laying pattern, with
// the attributes it needs and the tools it can become. Its display name is its `tooltip`.
class ProductVariation : public ProductDBElement, public valkor::HasParent<Product> {
public:
    ProductVariation() = default;
    // Copy every member but `tooltip`, which stays this object's own name (a new member needs
    // its line in both).
    ProductVariation(const ProductVariation& other);
    ProductVariation& operator=(const ProductVariation& other);

    // The tools this variation can become, in kind order (wall first, skylight last), each kind at
    // most once. The usage objects hold no data and may be shared with other variations.
    std::vector<std::shared_ptr<VariationUsage>> usages;
    // Centimetres; 0 when the catalogue gives none.
    double thickness = 0.0;
    AttributeIds attributeIds;
    // The catalogue's colour and layout entries, shared with every variation naming them, or the
    // empty pair when unresolved.
    SharedIdNamePair color;
    SharedIdNamePair layout;
    // The descriptive text, which is always the display name: one string serves as both.
    const std::wstring& tooltip = name;
    bool bitmap2DEnabled = false;
    bool empty2DEnabled = false;

    // "Thickness: " thickness " Att Ids: " names " Color: " colour name; no line end.
    std::ostream& Print(std::ostream& stream) const override;

    // Appends to `collected` the attributes this variation names, in the order vector fill, image
    // fill, surface material, building material, composites (a name given twice is appended
    // twice). Every non-empty name that the database lacks gives one "Attribute was not found in
    // xml: " line on the database's error stream, and its record to `problems` when given.
    void CollectAttributes(valkor::ac::AttributeDatabase& attributes,
                           std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                           valkor::LoadProblemSink* problems = nullptr) const;
    // The same with the missing names' lines on `missingNames`: the database is only read.
    void CollectAttributes(const valkor::ac::AttributeDatabase& attributes,
                           std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                           std::ostream& missingNames,
                           valkor::LoadProblemSink* problems = nullptr) const;

    // Makes this variation's vector fill the fill of its surface material, replacing the one there.
    // Nothing happens without a surface material; a surface material without a found fill gives
    // one "No 2D_fill entry for Surface material " line on `errors` (and its record to
    // `problems`).
    void BindSurfaceMaterialFill(valkor::ac::AttributeDatabase& attributes, std::ostream& errors,
                                 valkor::LoadProblemSink* problems = nullptr) const;
};

}  // namespace brenk
