#pragma once

#include <memory>
#include <string>

#include "catalogue/ProductVariation.hpp"
#include "controller/VariationRange.hpp"

namespace brenk {

// An entry of the dialog's colour or layout pop-up; this base is the neutral entry "mind", which
// lets every variation through. Immutable; made as shared pointers of their concrete class.
struct VariatonFilter : std::enable_shared_from_this<VariatonFilter> {
    // Virtual so that clang, which cannot see that every owner knows the concrete class, accepts
    // the neutral entry's own make_shared.
    virtual ~VariatonFilter() = default;

    // The pop-up text.
    virtual std::wstring GetName() const;
    // Whether the variation passes.
    virtual bool Matches(const ProductVariation& variation) const;

    // The elements of `range` that pass, lazily and in order; null elements never pass. The
    // result refers to this filter and to what `range` refers to, not to `range` itself.
    VariationRange Apply(const VariationRange& range) const;
};

}  // namespace brenk
