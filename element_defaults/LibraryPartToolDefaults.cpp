// The setters of the tools that place a library part: object and skylight.

#include <cstring>
#include <memory>

#include "element_defaults/HostRecordHelpers.hpp"
#include "element_defaults/RefusedCalls.hpp"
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

    // The host's answer; NoError when there is nothing to release.
    GSErrCode Release() {
        if (list == nullptr) {
            return NoError;
        }
        const GSErrCode released = platform::CurrentHost().ReleaseParameterList(&list);
        list = nullptr;
        return released;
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

// Queries the part's parameters, writes the part and its sizes into the tool's part of the
// record and its parameters into the memo, changes the defaults and releases the list. Answers
// the parameter query's code: when it failed, nothing else was done.
GSErrCode SetPart(API_ElementRecord& element, API_LibraryPartDefaults API_ElementRecord::*tool,
                  std::int32_t libraryPartIndex, RefusedCalls& calls) {
    platform::Host& host = platform::CurrentHost();
    LibraryPartParameters parameters;
    std::int32_t count = 0;
    if (GSErrCode error =
            calls.Note(operation::GetLibraryPartParameters,
                       host.GetLibraryPartParameters(libraryPartIndex, &parameters.a, &parameters.b,
                                                     &count, parameters.list.Slot()));
        error != NoError) {
        return error;
    }
    auto mask = ZeroFilled<API_ElementRecord>();
    auto memo = ZeroFilled<API_ElementMemo>();
    MarkedWriter<API_LibraryPartDefaults> writer(element.*tool, mask.*tool);
    writer.Set(&API_LibraryPartDefaults::libraryPartIndex, libraryPartIndex);
    writer.Set(&API_LibraryPartDefaults::a, parameters.a);
    writer.Set(&API_LibraryPartDefaults::b, parameters.b);
    memo.parameters = parameters.list.Get();
    calls.Note(operation::ChangeElementDefaults,
               host.ChangeElementDefaults(&element, &memo, &mask));
    calls.Note(operation::ReleaseParameterList, parameters.list.Release());
    return NoError;
}

// The part's identifier text (empty when the host refused the record); the location the host
// attaches to the record is deleted.
GSErrCode ReadUniqueId(std::int32_t libraryPartIndex,
                       char (&uniqueId)[platform::LibraryPartIdChars]) {
    auto part = ZeroFilled<API_LibraryPartRecord>();
    part.index = libraryPartIndex;
    const GSErrCode read = platform::CurrentHost().GetLibraryPart(&part);
    std::unique_ptr<IO::Location> attached(part.location);
    std::memcpy(uniqueId, part.uniqueId, sizeof uniqueId);
    uniqueId[sizeof uniqueId - 1] = '\0';
    return read;
}

// Opens the host's object settings for the part; a confirmed dialog's element and parameters
// become the object tool's defaults as a whole.
GSErrCode ConfirmObjectSettings(const char (&uniqueId)[platform::LibraryPartIdChars],
                                RefusedCalls& calls) {
    platform::Host& host = platform::CurrentHost();
    auto settings = ZeroFilled<API_ObjectSettings>();
    settings.element.header.type = ElementType::Object;
    std::memcpy(settings.libraryPartId, uniqueId, sizeof settings.libraryPartId);
    const GSErrCode confirmed = host.OpenObjectSettings(&settings);
    // The user closed the settings without confirming: the part stays the tool's as set.
    if (confirmed != platform::ErrCancelled) {
        calls.Note(operation::OpenObjectSettings, confirmed);
    }
    HostParameterList confirmedList(settings.parameters);
    if (confirmed == NoError) {
        auto element = ZeroFilled<API_ElementRecord>();
        auto memo = ZeroFilled<API_ElementMemo>();
        auto mask = ZeroFilled<API_ElementRecord>();
        platform::MarkEveryField(mask);
        element.object = settings.element.object;
        memo.parameters = confirmedList.Get();
        calls.Note(operation::ChangeElementDefaults,
                   host.ChangeElementDefaults(&element, &memo, &mask));
    }
    calls.Note(operation::ReleaseParameterList, confirmedList.Release());
    return confirmed;
}

}  // namespace

ToolDefaultsResult SetObjectDefaults(std::int32_t libraryPartIndex) {
    RefusedCalls calls;
    API_ElementRecord element;
    if (GSErrCode error = calls.Note(operation::GetElementDefaults,
                                     GetToolDefaults(ElementType::Object, element));
        error != NoError) {
        return calls.Result(error);
    }
    char uniqueId[platform::LibraryPartIdChars];
    calls.Note(operation::GetLibraryPart, ReadUniqueId(libraryPartIndex, uniqueId));
    if (GSErrCode error = SetPart(element, &API_ElementRecord::object, libraryPartIndex, calls);
        error != NoError) {
        return calls.Result(error);
    }
    calls.Note(operation::SetToolbox,
               platform::CurrentHost().SetToolbox(ToolboxItemOf(ElementType::Object)));
    return calls.Result(ConfirmObjectSettings(uniqueId, calls));
}

ToolDefaultsResult SetSkylightDefaults(std::int32_t libraryPartIndex) {
    RefusedCalls calls;
    API_ElementRecord element;
    if (GSErrCode error = calls.Note(operation::GetElementDefaults,
                                     GetToolDefaults(ElementType::Skylight, element));
        error != NoError) {
        return calls.Result(error);
    }
    if (GSErrCode error = SetPart(element, &API_ElementRecord::skylight, libraryPartIndex, calls);
        error != NoError) {
        return calls.Result(error);
    }
    platform::Host& host = platform::CurrentHost();
    const API_ToolboxItem item = ToolboxItemOf(ElementType::Skylight);
    calls.Note(operation::OpenToolSettings, host.OpenToolSettings(item));
    return calls.Result(calls.Note(operation::SetToolbox, host.SetToolbox(item)));
}

}  // namespace brenk
