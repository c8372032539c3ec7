/*
 * Carries one model attribute into the project through its resource: the resource is filled, the
 * host is asked to create the record, and an existing attribute is overwritten if the policy
 * allows. Filling can re-enter this path for referenced attributes through the context, so those
 * are registered before the attribute that needs them. Whether rejected, refused or accepted, the
 * attribute ends up in the context's table unless an exception is thrown.
 */
#include "attribute_creation/ImportResource.hpp"

#include <algorithm>
#include <string>

#include "attribute_creation/AttributeAPIResourceBase.hpp"
#include "attribute_creation/Model2APIImporterContext.hpp"
#include "platform/host/Guid.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "support/CreateProblem.hpp"
#include "support/ErrorCodeText.hpp"
#include "support/TextConversion.hpp"

namespace valkor::ac::interop {

namespace {

// The model keeps the bytes in RFC 4122 order.
AttributeGuid ModelGuid(const API_Guid& hostGuid) {
    const platform::RfcGuidBytes bytes = platform::RfcBytesOf(hostGuid);
    AttributeGuid guid{};
    std::copy(bytes.begin(), bytes.end(), guid.begin());
    return guid;
}

const char* KindWords(platform::AttributeType type) {
    switch (type) {
        case platform::AttributeType::Fill:
            return "fill";
        case platform::AttributeType::SurfaceMaterial:
            return "surface material";
        case platform::AttributeType::BuildingMaterial:
            return "building material";
        case platform::AttributeType::Composite:
            return "composite";
    }
    return "attribute";
}

struct HostAnswer {
    ImportStatus status;
    const char* refusedOperation;  // null unless the host refused the record
    GSErrCode error;
};

// Creating is tried first, and the host's ErrAttributeExists answer is what reveals a same-named
// attribute. Any other answer counts as Created, failures included, so callers must test
// refusedOperation, not the status, to learn whether the host took the record.
HostAnswer CreateOrOverwrite(AttributeAPIResourceBase& resource, int policy) {
    platform::Host& host = resource.Host();
    const GSErrCode created = host.CreateAttribute(&resource.Record(), &resource.Definitions());
    if (created != platform::ErrAttributeExists) {
        return {ImportStatus::Created, created == NoError ? nullptr : "create", created};
    }
    if (policy != 1) {
        // Not a refusal: the caller goes on to register the index and GUID as the create call left
        // them in the header.
        return {ImportStatus::Created, nullptr, NoError};
    }
    const GSErrCode overwritten =
        host.OverwriteAttribute(&resource.Record(), &resource.Definitions());
    if (overwritten != NoError) {
        return {ImportStatus::OverwriteFailed, "overwrite", overwritten};
    }
    return {ImportStatus::Overwritten, nullptr, NoError};
}

// Needs an answer with refusedOperation set, since adding a null pointer to a std::string is
// undefined.
void ReportRefusal(Model2APIImporterContext& context, const HostAnswer& answer,
                   const AttributeAPIResourceBase& resource) {
    const std::string name = resource.Name().ToUtf8();
    valkor::ReportCreateProblem(context.Errors(), context.ProblemSink(),
                                {valkor::CreateProblemKind::HostRefusedAttribute,
                                 std::string("Host refused to ") + answer.refusedOperation + ' ' +
                                     KindWords(resource.Record().header.type) + " (" +
                                     valkor::ErrorCodeText(answer.error) + "): " + name,
                                 {name}});
}

// What stands in for an attribute that was not created: the project's attribute of its type and
// name (an earlier run's), as the host finds it by name, or none (index 0).
ImportedAttribute ExistingOfName(const AttributeAPIResourceBase& resource) {
    // A separate header keeps the search from changing the resource's own record; nameText points
    // at a local copy that outlives the call.
    auto header = platform::ZeroFilled<API_AttributeHeader>();
    header.type = resource.Record().header.type;
    GS::UniString name = resource.Name();
    header.nameText = &name;
    if (resource.Host().SearchAttribute(&header) != NoError) {
        return {};
    }
    return {header.index, header.guid};
}

}  // namespace

ImportStatus ImportResource(AttributeAPIResourceBase& resource,
                            const std::shared_ptr<Attribute>& attribute,
                            Model2APIImporterContext& context) {
    resource.SetModel(attribute);
    // Set before filling, so that a rejected resource still has the name ExistingOfName searches
    // by.
    resource.SetName(attribute->name);
    resource.FillFromModel(context);
    if (const auto& rejection = resource.Rejection()) {
        const std::string name = ToUtf8(attribute->name);
        valkor::ReportCreateProblem(
            context.Errors(), context.ProblemSink(),
            {valkor::CreateProblemKind::AttributeTooLargeForHost, *rejection + name, {name}});
        // Registered even though nothing was created: otherwise IndexOf would throw for whatever
        // refers to it, and each further Import would report it again.
        context.Register(attribute, ExistingOfName(resource), ImportStatus::NotCreated);
        return ImportStatus::NotCreated;
    }

    const int policy = context.Configuration().ExistingAttributePolicy(resource);
    const HostAnswer answer = CreateOrOverwrite(resource, policy);
    if (answer.refusedOperation != nullptr) {
        ReportRefusal(context, answer, resource);
        context.Register(attribute, ExistingOfName(resource), answer.status);
        return answer.status;
    }
    // The header is read only now, after the host calls that fill in its index and GUID.
    const API_AttributeHeader& header = resource.Record().header;
    if (context.Configuration().WritesGuidsToModel()) {
        attribute->guid = ModelGuid(header.guid);
    }
    context.Register(attribute, ImportedAttribute{header.index, header.guid}, answer.status);
    return answer.status;
}

}  // namespace valkor::ac::interop
