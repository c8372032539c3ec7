#pragma once

#include <memory>

#include "attributes/AttributeVisitor.hpp"

namespace valkor::ac::interop {

class Model2APIImporterContext;

namespace detail {

// Imports a visited attribute into the project through a resource of its kind. The reserved
// operations of the interface do nothing.
class Model2APIVisitor final : public AttributeVisitor {
public:
    // The context is not owned; it owns this visitor.
    explicit Model2APIVisitor(Model2APIImporterContext* context) : context(context) {}

    void Visit(const std::shared_ptr<CompositeAttribute>& attribute) override;
    void Visit(const std::shared_ptr<BuildingMaterialAttribute>& attribute) override;
    void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& attribute) override;
    void Visit(const std::shared_ptr<ImageFillAttribute>& attribute) override;
    void Visit(const std::shared_ptr<SymbolFillAttribute>& attribute) override;
    void Visit(const std::shared_ptr<VectorFillAttribute>& attribute) override;

private:
    Model2APIImporterContext* context;
};

}  // namespace detail
}  // namespace valkor::ac::interop
