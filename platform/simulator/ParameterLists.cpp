#include "platform/simulator/ParameterLists.hpp"

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/host/FixedText.hpp"
#include "platform/host/HostLimits.hpp"

namespace platform {

namespace {

static_assert(ParameterNameUnits - 1 == 63 && ParameterTextUnits - 1 == 255,
              "the refusals below state the widths");

API_Parameter NamedParameter(const GS::UniString& name, ParameterKind kind) {
    // Value-initialised, so the value member that the kind does not use holds no leftover memory
    // when the entry is later copied as raw bytes.
    API_Parameter parameter{};
    // The empty name needs a test of its own; TextParameter relies on the copy alone, since its
    // text has no lower limit.
    if (name.IsEmpty() || !CopyToFixedField(name, parameter.name)) {
        throw std::invalid_argument("parameter name \"" + name.ToUtf8() +
                                    "\": expected 1 to 63 UTF-16 units, none of them U+0000");
    }
    parameter.kind = kind;
    return parameter;
}

}  // namespace

API_Parameter NumberParameter(const GS::UniString& name, double value) {
    API_Parameter parameter = NamedParameter(name, ParameterKind::Number);
    parameter.number = value;
    return parameter;
}

API_Parameter TextParameter(const GS::UniString& name, const GS::UniString& value) {
    API_Parameter parameter = NamedParameter(name, ParameterKind::Text);
    if (!CopyToFixedField(value, parameter.text)) {
        throw std::invalid_argument("parameter \"" + name.ToUtf8() +
                                    "\": the text is longer than 255 UTF-16 units or holds U+0000");
    }
    return parameter;
}

GS::UniString ParameterName(const API_Parameter& parameter) {
    return FixedFieldText(parameter.name);
}

GS::UniString ParameterText(const API_Parameter& parameter) {
    return FixedFieldText(parameter.text);
}

GS::Handle NewParameterList(std::span<const API_Parameter> entries) {
    GS::Handle list = GS::NewHandleOf<API_Parameter>(entries.size());
    // An empty span may have a null data pointer, which memcpy must not be given even for 0 bytes.
    if (!entries.empty()) {
        std::memcpy(GS::HandleData(list), entries.data(), entries.size_bytes());
    }
    return list;
}

std::vector<API_Parameter> ParameterListEntries(GS::Handle list) {
    // Checked before the bytes are taken as records, so a handle with two and a half entries is
    // refused and not cut to two.
    if (GS::HandleSize(list) % sizeof(API_Parameter) != 0) {
        throw std::invalid_argument("parameter list: the handle is not a whole number of entries");
    }
    const API_Parameter* items = GS::HandleItems<API_Parameter>(list);
    return {items, items + GS::HandleItemCount<API_Parameter>(list)};
}

nlohmann::ordered_json ParametersToJson(std::span<const API_Parameter> entries) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const API_Parameter& entry : entries) {
        // The kind itself is not written: on reading, a JSON number stands for Number and a string
        // for Text.
        nlohmann::ordered_json value = entry.kind == ParameterKind::Number
                                           ? nlohmann::ordered_json(entry.number)
                                           : nlohmann::ordered_json(ParameterText(entry).ToUtf8());
        list.push_back({{"name", ParameterName(entry).ToUtf8()}, {"value", value}});
    }
    return list;
}

std::vector<API_Parameter> ParametersFromJson(const nlohmann::ordered_json& list) {
    if (!list.is_array()) {
        throw std::runtime_error("\"parameters\": expected a list");
    }
    std::vector<API_Parameter> entries;
    for (const nlohmann::ordered_json& item : list) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            !item.contains("value")) {
            throw std::runtime_error(
                "\"parameters\": expected entries with \"name\" and \"value\"");
        }
        GS::UniString name(item["name"].get<std::string>());
        const nlohmann::ordered_json& value = item["value"];
        // Both builders and the last branch report faults as std::invalid_argument, and the one
        // catch turns them into the type that the header promises.
        try {
            // Whole numbers count too, so 1 is stored as 1.0; true and null are neither number nor
            // string and end in the error below.
            if (value.is_number()) {
                entries.push_back(NumberParameter(name, value.get<double>()));
            } else if (value.is_string()) {
                entries.push_back(TextParameter(name, GS::UniString(value.get<std::string>())));
            } else {
                throw std::invalid_argument("parameter \"" + name.ToUtf8() +
                                            "\": the value must be a number or a text");
            }
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(error.what());
        }
    }
    return entries;
}

}  // namespace platform
