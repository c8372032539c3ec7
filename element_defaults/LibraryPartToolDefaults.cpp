// The setters of the tools that place a library part: object and skylight.

#include <cstring>
#include <memory>

#include "element_defaults/HostRecordHelpers.hpp"
#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"

namespace brenk {

namespace {

using platform::ElementType;

// A parameter list the host handed over, released through the host when the holder ends.
class HostParameterList {
public:
    HostParameterList() = default;
    explicit HostParameterList(GS::Handle list) : list(list) {}
    HostParameterList(const HostParameterList&) = delete;
    HostParameterList& operator=(const HostParameterList&) = delete;
    ~HostParameterList() { Release(); }

    GS::Handle* Slot() { return &list; }
    GS::Handle Get() const { return list; }

    void Release() {
        if (list != nullptr) {
            platform::CurrentHost().ReleaseParameterList(&list);
            list = nullptr;
        }
    }

private:
    GS::Handle list = nullptr;
};

struct LibraryPartParameters {
    double a = 0.0;
    double b = 0.0;
    HostParameterList list;
};

GSErrCode GetToolDefaults(ElementType type, API_ElementRecord& element) {
    element = ZeroFilled<API_ElementRecord>();
    element.header.type = type;
    return platform::CurrentHost().GetElementDefaults(&element, nullptr);
}

GSErrCode QueryParameters(std::int32_t libraryPartIndex, LibraryPartParameters& parameters) {
    std::int32_t count = 0;
    return platform::CurrentHost().GetLibraryPartParameters(
        libraryPartIndex, &parameters.a, &parameters.b, &count, parameters.list.Slot());
}

// Writes the part and its sizes into the tool's part of the record and its parameters into the
// memo, then changes the defaults; the host's answer does not matter to the caller.
void ChangePartDefaults(API_ElementRecord& element,
                        API_LibraryPartDefaults API_ElementRecord::*tool,
                        std::int32_t libraryPartIndex, const LibraryPartParameters& parameters) {
    auto mask = ZeroFilled<API_ElementRecord>();
    auto memo = ZeroFilled<API_ElementMemo>();
    MarkedWriter<API_LibraryPartDefaults> writer(element.*tool, mask.*tool);
    writer.Set(&API_LibraryPartDefaults::libraryPartIndex, libraryPartIndex);
    writer.Set(&API_LibraryPartDefaults::a, parameters.a);
    writer.Set(&API_LibraryPartDefaults::b, parameters.b);
    memo.parameters = parameters.list.Get();
    platform::CurrentHost().ChangeElementDefaults(&element, &memo, &mask);
}

// The part's identifier text; the location the host attaches to the record is deleted.
void ReadUniqueId(std::int32_t libraryPartIndex, char (&uniqueId)[platform::LibraryPartIdChars]) {
    auto part = ZeroFilled<API_LibraryPartRecord>();
    part.index = libraryPartIndex;
    platform::CurrentHost().GetLibraryPart(&part);
    std::unique_ptr<IO::Location> attached(part.location);
    std::memcpy(uniqueId, part.uniqueId, sizeof uniqueId);
    uniqueId[sizeof uniqueId - 1] = '\0';
}

// Opens the host's object settings for the part; a confirmed dialog's element and parameters
// become the object tool's defaults as a whole.
GSErrCode ConfirmObjectSettings(const char (&uniqueId)[platform::LibraryPartIdChars]) {
    platform::Host& host = platform::CurrentHost();
    auto settings = ZeroFilled<API_ObjectSettings>();
    settings.element.header.type = ElementType::Object;
    std::memcpy(settings.libraryPartId, uniqueId, sizeof settings.libraryPartId);
    const GSErrCode confirmed = host.OpenObjectSettings(&settings);
    HostParameterList confirmedList(settings.parameters);
    if (confirmed == NoError) {
        auto element = ZeroFilled<API_ElementRecord>();
        auto memo = ZeroFilled<API_ElementMemo>();
        auto mask = ZeroFilled<API_ElementRecord>();
        platform::MarkEveryField(mask);
        element.object = settings.element.object;
        memo.parameters = confirmedList.Get();
        host.ChangeElementDefaults(&element, &memo, &mask);
    }
    return confirmed;
}

}  // namespace

LibraryPartDefaultsResult SetObjectDefaults(std::int32_t libraryPartIndex) {
    API_ElementRecord element;
    if (GSErrCode error = GetToolDefaults(ElementType::Object, element); error != NoError) {
        return {error, false};
    }
    char uniqueId[platform::LibraryPartIdChars];
    ReadUniqueId(libraryPartIndex, uniqueId);
    LibraryPartParameters parameters;
    if (GSErrCode error = QueryParameters(libraryPartIndex, parameters); error != NoError) {
        return {error, true};
    }
    ChangePartDefaults(element, &API_ElementRecord::object, libraryPartIndex, parameters);
    parameters.list.Release();
    platform::CurrentHost().SetToolbox(ToolboxItemOf(ElementType::Object));
    return {ConfirmObjectSettings(uniqueId), false};
}

LibraryPartDefaultsResult SetSkylightDefaults(std::int32_t libraryPartIndex) {
    API_ElementRecord element;
    if (GSErrCode error = GetToolDefaults(ElementType::Skylight, element); error != NoError) {
        return {error, false};
    }
    LibraryPartParameters parameters;
    if (GSErrCode error = QueryParameters(libraryPartIndex, parameters); error != NoError) {
        return {error, true};
    }
    ChangePartDefaults(element, &API_ElementRecord::skylight, libraryPartIndex, parameters);
    parameters.list.Release();
    platform::Host& host = platform::CurrentHost();
    const API_ToolboxItem item = ToolboxItemOf(ElementType::Skylight);
    host.OpenToolSettings(item);
    return {host.SetToolbox(item), false};
}

}  // namespace brenk
