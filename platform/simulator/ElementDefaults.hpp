#pragma once

#include <map>
#include <vector>

#include "platform/host/ElementRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/ElementTools.hpp"

namespace platform {

// The default settings of the seven tools: each a zero-filled element record with the tool's
// type in its header to begin with, and for object and skylight a parameter list.
class ElementDefaults {
public:
    ElementDefaults();

    // Host get: see platform::Host::GetElementDefaults. A type that is no tool answers
    // ErrBadParameter.
    GSErrCode Get(API_ElementRecord* element, API_ElementMemo* memo) const;
    // Host change: copies the fields whose mark (or whose governing field's mark) is set in the
    // mask; a memo's list replaces the parameter list of object and skylight. A missing element
    // or mask, or a type that is no tool, answers ErrBadParameter and changes nothing.
    GSErrCode Change(const API_ElementRecord* element, const API_ElementMemo* memo,
                     const API_ElementRecord* mask);

    // The tool's current defaults; throws std::out_of_range for a type that is no tool.
    const API_ElementRecord& Of(ElementType type) const;
    const std::vector<API_Parameter>& ParametersOf(ElementType type) const;

    // Replaces a tool's defaults as they are (loading a project); the header keeps the tool's
    // type. Throws std::out_of_range for a type that is no tool.
    void Set(ElementType type, const API_ElementRecord& record,
             std::vector<API_Parameter> parameters);

private:
    struct ToolDefaults {
        API_ElementRecord record = ZeroFilled<API_ElementRecord>();
        std::vector<API_Parameter> parameters;
    };

    std::map<ElementType, ToolDefaults> tools;
};

}  // namespace platform
