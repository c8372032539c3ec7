#include "controller/VariatonFilter.hpp"

#include <boost/iterator/filter_iterator.hpp>
#include <boost/range/iterator_range.hpp>

namespace brenk {

std::wstring VariatonFilter::GetName() const {
    return L"mind";
}

bool VariatonFilter::Matches(const ProductVariation&) const {
    return true;
}

VariationRange VariatonFilter::Apply(const VariationRange& range) const {
    // A raw pointer keeps the predicate cheap to copy with every iterator; the filter outlives
    // the range by contract.
    struct _ApplyPredicate {
        const VariatonFilter* filter;
        bool operator()(const std::shared_ptr<ProductVariation>& variation) const {
            return variation && filter->Matches(*variation);
        }
    };
    const _ApplyPredicate predicate{this};
    return boost::make_iterator_range(
        boost::make_filter_iterator(predicate, range.begin(), range.end()),
        boost::make_filter_iterator(predicate, range.end(), range.end()));
}

}  // namespace brenk
