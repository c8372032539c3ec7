#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>

#include "attributes/Attribute.hpp"
#include "attributes/AttributePlaces.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "support/ImportCategory.hpp"
#include "support/ImportContext.hpp"

namespace valkor::ac {

namespace detail {
class ChildValueReader;
}

using ACImportCategory = valkor::ImportCategory;

// The state of one attribute-file load. Every attribute is registered under Attribute and its
// own class by the index of its "@Idx", every fill also under FillAttribute; references are
// resolved with Find against what was read before, an unresolved one staying empty without a
// line (an UnresolvedReference record to the problem sink when the index is 1 or more).
//
// Each Read fills a default-constructed attribute from its element and sets `key` to its index.
// They throw valkor::importers::PugiXmlImportException for a missing required value,
// valkor::ValkorException for a fill whose Pattern does not begin with 16 hexadecimal digits,
// and utf8::exception for malformed UTF-8 in a text. An odd LinePartLen value is dropped with one
// "Unpaired LinePartLen ignored in fill " line on the error stream (and its record, at the line's
// element, to the problem sink).
class ACAttributeImportContext
    : public ImportContext<ACAttributeImportContext, Attribute, std::int32_t, ACImportCategory> {
public:
    void Read(const pugi::xml_node& node, std::shared_ptr<SymbolFillAttribute>& fill,
              std::int32_t& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<VectorFillAttribute>& fill,
              std::int32_t& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<ImageFillAttribute>& fill,
              std::int32_t& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<SurfaceMaterialAttribute>& material,
              std::int32_t& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<BuildingMaterialAttribute>& material,
              std::int32_t& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<CompositeAttribute>& composite,
              std::int32_t& key);

    // The common attribute part: "@Name" and "@Idx", then registration under Attribute.
    void ReadAttribute(const pugi::xml_node& node, const std::shared_ptr<Attribute>& attribute,
                       std::int32_t& key);

    // The side table the database's reading fills with each attribute's element; not owned, may
    // be null (then nothing is recorded).
    void SetPlaces(AttributePlaces* table) { places = table; }
    AttributePlaces* Places() const { return places; }

private:
    AttributePlaces* places = nullptr;

    // The common fill part after the attribute part: Pattern, Angle, XSpace, YSpace, registration
    // under FillAttribute, Flags, then the reference vectors C1 and C2, which the concrete
    // classes hold. `values` reads the fill element's children and goes on to the kind's own.
    template <class Fill>
    void ReadFill(const pugi::xml_node& node, detail::ChildValueReader& values,
                  const std::shared_ptr<Fill>& fill, std::int32_t& key);

    // The T registered under the index that the child `name` of `element` gives (read through
    // `values`), or empty; an index of 1 or more that names none is an UnresolvedReference
    // record (no line) at the child, under `field`, naming the attribute `owner`.
    template <class T, class Key>
    std::shared_ptr<T> Resolve(const pugi::xml_node& owner, const pugi::xml_node& element,
                               detail::ChildValueReader& values, const char* name,
                               const char* field);
};

}  // namespace valkor::ac
