#pragma once

namespace brenk {

class ProductVariation;

// The applier side of the usages' double dispatch: one operation per tool kind, called by the
// usage of that kind with the variation and the chosen 2D symbol (0 none, 1 vector, 2 bitmap).
// Every operation does nothing unless a derived class overrides it.
class VariationUsageImplementation {
public:
    virtual void VisitWall(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitSlab(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitRoof(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitFill(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitMesh(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitObject(const ProductVariation&, int /*symbol2DMode*/) {}
    virtual void VisitSkylight(const ProductVariation&, int /*symbol2DMode*/) {}

    virtual ~VariationUsageImplementation() = default;
};

}  // namespace brenk
