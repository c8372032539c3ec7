#pragma once

// The names under which a setter tells the host call the host refused: those of the host's call
// log, so that a report line and the log name a call alike.

#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/GSErrCode.hpp"

namespace brenk {

namespace operation {
inline constexpr const char* GetElementDefaults = "GetElementDefaults";
inline constexpr const char* ChangeElementDefaults = "ChangeElementDefaults";
inline constexpr const char* SetToolbox = "STBX";
inline constexpr const char* OpenToolSettings = "SETD";
inline constexpr const char* OpenObjectSettings = "OBJS";
inline constexpr const char* GetLibraryPart = "GetLibraryPart";
inline constexpr const char* GetLibraryPartParameters = "GetLibraryPartParameters";
inline constexpr const char* ReleaseParameterList = "ReleaseParameterList";
}  // namespace operation

// Keeps the first refused one of the host calls a setter passes through it.
class RefusedCalls {
public:
    // The call's result, unchanged.
    GSErrCode Note(const char* operation, GSErrCode code) {
        if (code != NoError && refused.operation == nullptr) {
            refused = {operation, code};
        }
        return code;
    }

    ToolDefaultsResult Result(GSErrCode code) const { return {code, refused}; }

private:
    RefusedCall refused;
};

}  // namespace brenk
