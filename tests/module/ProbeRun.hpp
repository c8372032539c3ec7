#pragma once

// The test module's one export besides the two every module has: a run of the add-on's start-up
// sequence and create action, with handles passed both ways, so that a test can drive the
// add-on's code inside a loaded module.

#include <cstddef>
#include <cstdint>

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Handle.hpp"

extern "C" {

struct BPM_ProbeRun {
    // in: the category button (0..5) whose cascade selects the variation, and the kind of the
    // usage to create it as (-1: the one the cascade selected)
    std::int16_t category;
    std::int32_t usageKind;
    bool vectorSymbol;
    // in: a handle the caller allocated, which the module disposes (may be null)
    GS::Handle handleToDispose;
    // out: a handle the module allocated, which the caller disposes
    GS::Handle handleForCaller;
    // out: the live handles and locations as the module counts them just before it returns
    std::size_t liveHandles;
    std::size_t liveLocations;
};

// Builds the add-on's controller on the module's own folder (asked from its host), selects the
// category, and the usage, creates the variation and reports the controller's error text, all
// through the host the module received. A failure the add-on's run reports (a
// valkor::ValkorException) is reported as an alert instead, and answered with its host code
// (platform::ErrGeneral when it has none); a category or usage that selects nothing answers
// platform::ErrNotFound and creates nothing.
using BPM_RunProbeFunction = GSErrCode (*)(BPM_ProbeRun* run);

}  // extern "C"

BPM_ADDON_EXPORT GSErrCode BPM_RunProbe(BPM_ProbeRun* run);
