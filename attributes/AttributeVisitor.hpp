#pragma once

#include <memory>

namespace valkor::ac {

class CompositeAttribute;
class BuildingMaterialAttribute;
class SurfaceMaterialAttribute;
class ImageFillAttribute;
class SymbolFillAttribute;
class VectorFillAttribute;

// Acts on an attribute according to its concrete kind; an attribute's Accept calls exactly one
// Visit with its own shared pointer. The slot order is fixed; the three reserved operations are
// called by no class of the model and do nothing unless overridden. Not deleted through this
// interface.
class AttributeVisitor {
public:
    virtual void Visit(const std::shared_ptr<CompositeAttribute>& attribute) = 0;
    virtual void Visit(const std::shared_ptr<BuildingMaterialAttribute>& attribute) = 0;
    virtual void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& attribute) = 0;
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Visit(const std::shared_ptr<ImageFillAttribute>& attribute) = 0;
    virtual void Visit(const std::shared_ptr<SymbolFillAttribute>& attribute) = 0;
    virtual void Visit(const std::shared_ptr<VectorFillAttribute>& attribute) = 0;
    virtual void Reserved8() {}

protected:
    AttributeVisitor() = default;
    AttributeVisitor(const AttributeVisitor&) = default;
    AttributeVisitor& operator=(const AttributeVisitor&) = default;
    ~AttributeVisitor() = default;
};

}  // namespace valkor::ac
