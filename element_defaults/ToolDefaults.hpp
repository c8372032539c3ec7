#pragma once

// The setters that write one tool's default settings through the current host
// (platform::CurrentHost(), which must be installed; NoHostError otherwise). Project indexes are
// signed 16-bit, a library part index is the host's 32-bit index, thicknesses are centimetres
// (the host gets metres). No setter reports anything: the caller decides what a result means.

#include <cstdint>

#include "platform/host/GSErrCode.hpp"

namespace brenk {

// A host call that a setter made and the host refused.
struct RefusedCall {
    // The host operation as the host's call log names it ("ChangeElementDefaults", "STBX");
    // null when the host refused nothing.
    const char* operation = nullptr;
    GSErrCode code = NoError;
};

// What a setter did.
struct ToolDefaultsResult {
    // The failed step's host code, or the result of the last request sent.
    GSErrCode code = NoError;
    // The first call the host refused, also when the setter went on after it (a refused toolbox
    // switch, a release). The user's cancel of the object settings is no refusal.
    RefusedCall refused;
};

// The wall, slab, roof, fill and mesh setters read the tool's defaults, change the fields they
// own, switch the toolbox to the tool and send the tool's settings request, whose result they
// return. A failed defaults query or change call is returned at once: the toolbox stays and no
// request is sent.
//
// isComposite: structureIndex is a composite index (no thickness is written) instead of a
// building material index.
ToolDefaultsResult SetWallDefaults(bool isComposite, std::int16_t structureIndex, double thickness);
// fillIndex: -1 for no 2D fill, 0 for the vector symbol without a fill of its own, above 0 the
// 2D fill to use.
ToolDefaultsResult SetSlabDefaults(bool isComposite, std::int16_t structureIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex);
// fillIndex above 0 turns the 2D fill on with that fill; otherwise the 2D fill is turned off.
ToolDefaultsResult SetRoofDefaults(bool isComposite, std::int16_t structureIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex);
ToolDefaultsResult SetFillDefaults(std::int16_t fillIndex);
// fillIndex above 0 replaces the 2D fill; otherwise the tool keeps its own.
ToolDefaultsResult SetMeshDefaults(std::int16_t buildingMaterialIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex);

// Sets the object tool to the library part, switches the toolbox to it and opens the host's
// object settings for the part; when the user confirms them, the confirmed element and
// parameters become the defaults. Every parameter list and attached location the host hands
// over is released. A failed defaults or parameter query is returned at once, with nothing
// changed, switched or requested; the refusal of any later call does not stop it.
ToolDefaultsResult SetObjectDefaults(std::int32_t libraryPartIndex);
// Sets the skylight tool to the library part, then sends the tool's settings request and
// switches the toolbox (in that order, unlike the other tools), as SetObjectDefaults stops and
// goes on.
ToolDefaultsResult SetSkylightDefaults(std::int32_t libraryPartIndex);

}  // namespace brenk
