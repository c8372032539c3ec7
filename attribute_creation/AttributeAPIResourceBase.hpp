#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attributes/Attribute.hpp"
#include "platform/host/AttributeRecords.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/UniString.hpp"
#include "platform/host/ZeroFilled.hpp"

namespace valkor::ac::interop {

class Model2APIImporterContext;

// The host record of one model attribute while it is imported: the record (zero-filled), its
// definition block of host lists (zero-filled) and the name the record's header points at.
// Lives for one import; not copied or moved, since the header points into it.
//
// Owns the lists in the block: the destructor gives them back through the host that was
// installed when the resource was built, on every path out of the import.
class AttributeAPIResourceBase {
public:
    // Takes the installed host; throws platform::NoHostError (a std::logic_error) when there is
    // none.
    AttributeAPIResourceBase();
    virtual ~AttributeAPIResourceBase();
    AttributeAPIResourceBase(const AttributeAPIResourceBase&) = delete;
    AttributeAPIResourceBase& operator=(const AttributeAPIResourceBase&) = delete;

    // Writes the model attribute into the record and the block, importing the attributes it
    // refers to first (their indexes go into the record). Empty here.
    virtual void FillFromModel(Model2APIImporterContext& context);

    // Makes `attribute` the model of this resource, which must outlive the resource's use;
    // std::invalid_argument when it is not of the resource's kind.
    virtual void SetModel(const std::shared_ptr<Attribute>& attribute) = 0;

    // The name the header points at; the header's fixed name field stays empty.
    void SetName(const std::wstring& utf16Name);

    API_AttributeRecord& Record() { return record; }
    const API_AttributeRecord& Record() const { return record; }
    API_AttributeDefinitions& Definitions() { return definitions; }
    const API_AttributeDefinitions& Definitions() const { return definitions; }
    const GS::UniString& Name() const { return name; }
    platform::Host& Host() const { return *host; }

    // Set when FillFromModel found data the record cannot hold: the report line's text up to the
    // attribute's name. A rejected resource is not sent to the host.
    const std::optional<std::string>& Rejection() const { return rejection; }

protected:
    void Reject(std::string reason) { rejection = std::move(reason); }

    // Puts a new host list holding `entries` into the block's empty `slot`; the resource owns it
    // from here on.
    template <class Entry>
    void SetList(GS::Handle& slot, const std::vector<Entry>& entries) {
        slot = GS::NewHandleOf<Entry>(entries.size());
        std::copy(entries.begin(), entries.end(), GS::HandleItems<Entry>(slot));
    }

    // The low 16 bits of a model bit set, for the header's 16-bit flags.
    static std::int16_t LowBits(std::int32_t flags) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(flags));
    }

    // The project index of a referenced attribute, imported first; 0 for an empty reference.
    static std::int16_t IndexOfReference(Model2APIImporterContext& context,
                                         const std::shared_ptr<Attribute>& reference);

private:
    platform::Host* host;
    API_AttributeRecord record = platform::ZeroFilled<API_AttributeRecord>();
    API_AttributeDefinitions definitions = platform::ZeroFilled<API_AttributeDefinitions>();
    GS::UniString name;
    std::optional<std::string> rejection;
};

}  // namespace valkor::ac::interop
