#include "ImportResource.hpp"

#include <cstring>

#include "AttributeAPIResourceBase.hpp"
#include "Model2APIImporterContext.hpp"
#include "TextConversion.hpp"

namespace valkor::ac::interop {

namespace {

static_assert(sizeof(API_Guid) == 16 && sizeof(AttributeGuid) == 16);

// The host keeps the first three groups as little-endian integers; the model keeps the bytes
// in RFC 4122 (big-endian group) order.
AttributeGuid ModelGuid(const API_Guid& hostGuid) {
    unsigned char host[16];
    std::memcpy(host, &hostGuid, sizeof host);
    AttributeGuid guid{};
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i) {
        guid.data[i] = host[order[i]];
    }
    return guid;
}

ImportStatus CreateOrOverwrite(AttributeAPIResourceBase& resource, int policy) {
    platform::Host& host = resource.Host();
    const GSErrCode created = host.CreateAttribute(&resource.Record(), &resource.Definitions());
    if (created != platform::ErrAttributeExists || policy != 1) {
        return ImportStatus::Created;
    }
    return host.OverwriteAttribute(&resource.Record(), &resource.Definitions()) == NoError
               ? ImportStatus::Overwritten
               : ImportStatus::OverwriteFailed;
}

}  // namespace

ImportStatus ImportResource(AttributeAPIResourceBase& resource,
                            const std::shared_ptr<Attribute>& attribute,
                            Model2APIImporterContext& context) {
    resource.SetModel(attribute);
    resource.SetName(attribute->name);
    resource.FillFromModel(context);
    if (const auto& rejection = resource.Rejection()) {
        context.Errors() << *rejection << ToUtf8(attribute->name) << std::endl;
        context.Register(attribute, ImportedAttribute{}, ImportStatus::NotCreated);
        return ImportStatus::NotCreated;
    }

    const int policy = context.Configuration().ExistingAttributePolicy(resource);
    const ImportStatus status = CreateOrOverwrite(resource, policy);
    const API_AttributeHeader& header = resource.Record().header;
    attribute->guid = ModelGuid(header.guid);
    context.Register(attribute, ImportedAttribute{header.index, header.guid}, status);
    return status;
}

}  // namespace valkor::ac::interop
