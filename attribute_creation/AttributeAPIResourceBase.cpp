/*
 * Holds the parts of a resource that do not depend on its kind: taking the host, giving back the
 * lists, attaching the name and resolving references. IndexOfReference makes imports recursive,
 * since filling one record can import another attribute first.
 */
#include "attribute_creation/AttributeAPIResourceBase.hpp"

#include "attribute_creation/Model2APIImporterContext.hpp"
#include "platform/host/HostSlot.hpp"

namespace valkor::ac::interop {

AttributeAPIResourceBase::AttributeAPIResourceBase() : host(&platform::CurrentHost()) {}

AttributeAPIResourceBase::~AttributeAPIResourceBase() {
    host->ReleaseDefinitions(&definitions);
    // Zeroed so that no handle to a released list remains.
    definitions = {};
}

void AttributeAPIResourceBase::FillFromModel(Model2APIImporterContext&) {}

void AttributeAPIResourceBase::SetName(const std::wstring& utf16Name) {
    name = GS::UniString(utf16Name);
    // The header keeps a pointer to the member, so the text has to live in the resource and not in
    // the caller's argument.
    record.header.nameText = &name;
}

std::int16_t AttributeAPIResourceBase::IndexOfReference(
    Model2APIImporterContext& context, const std::shared_ptr<Attribute>& reference) {
    if (!reference) {
        return 0;
    }
    context.Import(reference);
    return context.IndexOf(reference);
}

}  // namespace valkor::ac::interop
