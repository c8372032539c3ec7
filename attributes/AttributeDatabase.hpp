#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/FillAttribute.hpp"
#include "attributes/NamedAttributeList.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "support/HasErrorStream.hpp"

namespace valkor::ac {

class ACAttributeImportContext;

// All attributes of one attribute file, in four ordered lists that never hold empty pointers.
// Names need not be unique; the Find operations return the first match in list order, compare
// UTF-16 code units exactly, find nothing for the empty name, never throw, never report, and
// cost O(1). Its error stream receives the loader's problems and those of its users. Moved,
// never copied; a move takes the lists and the error text along.
class AttributeDatabase : public HasErrorStream {
public:
    // Reads the whole `RegisteredAttributes` element: fills (symbol, then vector, then image),
    // surfaces, building materials, composites, in that order whatever the file's order, so a
    // reference finds only attributes of an earlier group. Throws what the readers throw
    // (valkor::importers::PugiXmlImportException for a missing required value, ValkorException
    // for an invalid fill pattern, utf8::exception for malformed UTF-8); problems that do not end
    // the load go to the context's error stream.
    AttributeDatabase(ACAttributeImportContext& context,
                      const pugi::xml_node& registeredAttributes);

    // Takes over ready lists, keeping their order; an empty error stream. Throws
    // std::invalid_argument when a list holds an empty pointer.
    AttributeDatabase(std::vector<std::shared_ptr<FillAttribute>> fills,
                      std::vector<std::shared_ptr<SurfaceMaterialAttribute>> surfaceMaterials,
                      std::vector<std::shared_ptr<BuildingMaterialAttribute>> buildingMaterials,
                      std::vector<std::shared_ptr<CompositeAttribute>> composites);

    AttributeDatabase(AttributeDatabase&&) = default;
    AttributeDatabase& operator=(AttributeDatabase&&) = default;

    // The symbol fills, then the vector fills, then the image fills, each in file order.
    const std::vector<std::shared_ptr<FillAttribute>>& Fills() const { return fills.Items(); }
    const std::vector<std::shared_ptr<SurfaceMaterialAttribute>>& SurfaceMaterials() const {
        return surfaceMaterials.Items();
    }
    const std::vector<std::shared_ptr<BuildingMaterialAttribute>>& BuildingMaterials() const {
        return buildingMaterials.Items();
    }
    const std::vector<std::shared_ptr<CompositeAttribute>>& Composites() const {
        return composites.Items();
    }

    // Any of the three fill kinds.
    std::shared_ptr<FillAttribute> FindFill(const std::wstring& name) const;
    std::shared_ptr<SurfaceMaterialAttribute> FindSurfaceMaterial(const std::wstring& name) const;
    std::shared_ptr<BuildingMaterialAttribute> FindBuildingMaterial(const std::wstring& name) const;
    std::shared_ptr<CompositeAttribute> FindComposite(const std::wstring& name) const;

    // The same as the database's own pointers, or null, without taking a count: for a pass over
    // many names that keeps few of them. Valid while the database lives and is not moved from.
    const std::shared_ptr<FillAttribute>* FillEntry(const std::wstring& name) const {
        return fills.Entry(name);
    }
    const std::shared_ptr<SurfaceMaterialAttribute>* SurfaceMaterialEntry(
        const std::wstring& name) const {
        return surfaceMaterials.Entry(name);
    }
    const std::shared_ptr<BuildingMaterialAttribute>* BuildingMaterialEntry(
        const std::wstring& name) const {
        return buildingMaterials.Entry(name);
    }
    const std::shared_ptr<CompositeAttribute>* CompositeEntry(const std::wstring& name) const {
        return composites.Entry(name);
    }

private:
    NamedAttributeList<FillAttribute> fills;
    NamedAttributeList<SurfaceMaterialAttribute> surfaceMaterials;
    NamedAttributeList<BuildingMaterialAttribute> buildingMaterials;
    NamedAttributeList<CompositeAttribute> composites;
};

}  // namespace valkor::ac
