/*
 * Maps each kind of model attribute to the resource class that carries it into the project. The
 * context's Import calls Accept, which leads to one of the Visit overloads, and that overload runs
 * ImportAs with its resource type on the same context. The context pointer must not be null, as
 * each Visit dereferences it.
 */
#include "attribute_creation/Model2APIVisitor.hpp"

#include "attribute_creation/BuildingMaterialResource.hpp"
#include "attribute_creation/CompositeResource.hpp"
#include "attribute_creation/ImageFillResource.hpp"
#include "attribute_creation/ImportResource.hpp"
#include "attribute_creation/SurfaceMaterialResource.hpp"
#include "attribute_creation/SymbolFillResource.hpp"
#include "attribute_creation/VectorFillResource.hpp"

namespace valkor::ac::interop::detail {

namespace {

// The resource lives for this one import: its destructor gives the host lists back.
template <class Resource, class Model>
void ImportAs(const std::shared_ptr<Model>& attribute, Model2APIImporterContext& context) {
    // A local object, so its destructor also runs when the import throws. A fresh one per call
    // also keeps an attribute's record apart from that of a reference imported while it is being
    // filled.
    Resource resource;
    ImportResource(resource, attribute, context);
}

}  // namespace

void Model2APIVisitor::Visit(const std::shared_ptr<CompositeAttribute>& attribute) {
    ImportAs<CompositeResource>(attribute, *context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<BuildingMaterialAttribute>& attribute) {
    ImportAs<BuildingMaterialResource>(attribute, *context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<SurfaceMaterialAttribute>& attribute) {
    ImportAs<SurfaceMaterialResource>(attribute, *context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<ImageFillAttribute>& attribute) {
    ImportAs<ImageFillResource>(attribute, *context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<SymbolFillAttribute>& attribute) {
    ImportAs<SymbolFillResource>(attribute, *context);
}

void Model2APIVisitor::Visit(const std::shared_ptr<VectorFillAttribute>& attribute) {
    ImportAs<VectorFillResource>(attribute, *context);
}

}  // namespace valkor::ac::interop::detail
