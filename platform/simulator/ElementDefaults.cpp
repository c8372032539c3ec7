/*
 * Keeps one default record and parameter list for each tool that AllTools describes and answers
 * the host's reads and changes of them. The constructor makes every entry and none is added or
 * removed later, so tools.at finds an entry for each type that FindTool knows. Get hands out a
 * copy, Change takes over marked fields only, and Set replaces record and list together.
 */
#include "platform/simulator/ElementDefaults.hpp"

#include <cstring>
#include <stdexcept>

#include "platform/simulator/ParameterLists.hpp"

namespace platform {

ElementDefaults::ElementDefaults() {
    for (const ToolDescription& tool : AllTools()) {
        ToolDefaults defaults;
        defaults.record.header.type = tool.type;
        tools.emplace(tool.type, defaults);
    }
}

GSErrCode ElementDefaults::Get(API_ElementRecord* element, API_ElementMemo* memo) const {
    if (element == nullptr) {
        return ErrBadParameter;
    }
    const ToolDescription* tool = FindTool(element->header.type);
    if (tool == nullptr) {
        return ErrBadParameter;
    }
    const ToolDefaults& defaults = tools.at(tool->type);
    *element = defaults.record;
    if (memo != nullptr) {
        memo->parameters = tool->hasParameters ? NewParameterList(defaults.parameters) : nullptr;
    }
    return NoError;
}

GSErrCode ElementDefaults::Change(const API_ElementRecord* element, const API_ElementMemo* memo,
                                  const API_ElementRecord* mask) {
    if (element == nullptr || mask == nullptr) {
        return ErrBadParameter;
    }
    const ToolDescription* tool = FindTool(element->header.type);
    if (tool == nullptr) {
        return ErrBadParameter;
    }
    ToolDefaults& defaults = tools.at(tool->type);
    // The list is read out in full before anything is stored, so a faulty one answers
    // ErrBadParameter with record and parameters unchanged. It replaces the old list as a whole;
    // without a memo or a list the old one stays.
    if (tool->hasParameters && memo != nullptr && memo->parameters != nullptr) {
        std::vector<API_Parameter> parameters;
        try {
            parameters = ParameterListEntries(memo->parameters);
        } catch (const std::invalid_argument&) {
            return ErrBadParameter;
        }
        defaults.parameters = std::move(parameters);
    }
    CopyMarkedFields(tool->fields, element, mask, &defaults.record);
    return NoError;
}

const API_ElementRecord& ElementDefaults::Of(ElementType type) const {
    return tools.at(type).record;
}

const std::vector<API_Parameter>& ElementDefaults::ParametersOf(ElementType type) const {
    return tools.at(type).parameters;
}

void ElementDefaults::Set(ElementType type, const API_ElementRecord& record,
                          std::vector<API_Parameter> parameters) {
    ToolDefaults& defaults = tools.at(type);
    defaults.record = record;
    // The incoming record may carry another type in its header, so the tool's own is put back.
    defaults.record.header.type = type;
    defaults.parameters = std::move(parameters);
}

}  // namespace platform
