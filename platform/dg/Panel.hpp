#pragma once

#include <memory>

#include "platform/dg/Types.hpp"

namespace DG {

namespace detail {
class PanelCore;
struct PanelAccess;
}  // namespace detail

// A set of items built from a dialog resource, each known by its number (its position in the
// resource, from 1). Item objects (DG::Button, DG::PopUp, ...) refer to its items; they must not
// outlive it (one that does refuses every call with std::logic_error).
class Panel {
public:
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    short GetItemCount() const;

protected:
    // Builds every item of the resource, with its pictures and icons from the same module.
    // Throws DG::ResourceError when the module, the dialog or a picture or icon it names is
    // missing or unusable.
    Panel(ResourceModule module, short dialogResource);

private:
    friend struct detail::PanelAccess;
    std::unique_ptr<detail::PanelCore> core;
};

}  // namespace DG
