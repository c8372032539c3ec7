#pragma once

#include "platform/dg/SingleSelListView.hpp"
#include "ui/ListControlX.hpp"

namespace valkor::ac::dgx {

// A single-selection list view of payloads; entry icons keep their own size.
template <class T>
class SingleSelListViewX : public ListControlX<SingleSelListViewX<T>, T, DG::SingleSelListView, 0> {
public:
    using ListControlX<SingleSelListViewX<T>, T, DG::SingleSelListView, 0>::ListControlX;
};

}  // namespace valkor::ac::dgx
