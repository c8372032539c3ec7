#pragma once

// The one seam between the add-on and its host: every host operation the add-on uses is a
// virtual function of platform::Host. The add-on reaches the installed host through
// CurrentHost() (platform/host/HostSlot.hpp); a module receives its host as a table of C
// functions (platform/host/AddOnInterface.hpp).
//
// All operations answer a host error code (0 = success). Records are the caller's: the host
// reads and writes them during the call and keeps no pointer to them. What the host hands over
// (handles, attached objects) is named per operation, with who releases it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/AddOnRecords.hpp"
#include "platform/host/AttributeRecords.hpp"
#include "platform/host/ElementRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

class Host {
public:
    virtual ~Host() = default;

    // --- report window and add-on registration
    // Shows the UTF-8 text in the report window; with alert, as an alert.
    virtual GSErrCode Report(const std::string& utf8Text, bool alert) = 0;
    // Adds a menu whose texts are string resource menuResource (item 1 the menu, item 2 the
    // command) of the add-on's own module.
    virtual GSErrCode RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                                   std::int32_t position, std::int32_t flags) = 0;
    // The handler is called with the command of a registered menu.
    virtual GSErrCode InstallMenuHandler(std::int16_t menuResource, API_MenuHandler handler) = 0;

    // --- resources and locations
    virtual ResourceModule OwnResourceModule() = 0;
    // The text of item `item` (from 1) of string resource `resource` of `module`.
    virtual GSErrCode GetStringResource(GS::UniString* text, std::int32_t resource,
                                        std::int32_t item, ResourceModule module) = 0;
    // The same as UTF-8 text; not a host operation of its own.
    GSErrCode GetUtf8StringResource(std::string* utf8Text, std::int32_t resource, std::int32_t item,
                                    ResourceModule module);
    // The location of the add-on module file itself.
    virtual GSErrCode GetOwnLocation(IO::Location* location) = 0;
    // One of the host's special folders by number (the add-on uses 6).
    virtual GSErrCode GetSpecialLocation(std::int32_t number, IO::Location* location) = 0;

    // --- environment requests
    // 'GLIB': replaces *libraries with the libraries in use.
    virtual GSErrCode GetLibraries(std::vector<API_LibraryInfo>* libraries) = 0;
    // 'ALIB': adds a library to the libraries in use.
    virtual GSErrCode AddLibrary(const IO::Location& library) = 0;
    // 'STBX': switches the toolbox to the item's tool.
    virtual GSErrCode SetToolbox(const API_ToolboxItem& item) = 0;

    // --- interface requests
    // 'SETD': opens the settings of the item's tool.
    virtual GSErrCode OpenToolSettings(const API_ToolboxItem& item) = 0;
    // 'OBJS': opens the object settings for the record's library part; on 0 the record holds
    // the confirmed element and a parameter list, which the caller releases.
    virtual GSErrCode OpenObjectSettings(API_ObjectSettings* settings) = 0;

    // --- attributes
    // Creates the attribute of the header's type and name (header's nameText, or its name
    // field when nameText is null) from the record and the definition block (may be null).
    // On 0 the header holds the new index and GUID; ErrAttributeExists when the type already
    // has that name, with the existing attribute's index and GUID in the header.
    virtual GSErrCode CreateAttribute(API_AttributeRecord* record,
                                      API_AttributeDefinitions* definitions) = 0;
    // Replaces the data of the existing attribute of that type and name; index and GUID stay
    // and are written into the header.
    virtual GSErrCode OverwriteAttribute(API_AttributeRecord* record,
                                         API_AttributeDefinitions* definitions) = 0;
    // Finds the attribute of the header's type and name; on 0 the header holds index and GUID.
    virtual GSErrCode SearchAttribute(API_AttributeHeader* header) = 0;
    // Frees every list of the block and clears it.
    virtual GSErrCode ReleaseDefinitions(API_AttributeDefinitions* definitions) = 0;

    // --- element defaults
    // Copies the defaults of the tool of element->header.type into *element; with a memo, a
    // new copy of the tool's parameter list (or null) goes into it, which the caller releases.
    virtual GSErrCode GetElementDefaults(API_ElementRecord* element, API_ElementMemo* memo) = 0;
    // Copies into the tool's defaults the fields marked in the mask; with a memo whose list is
    // not null (object and skylight), a copy of that list becomes the tool's parameter list.
    virtual GSErrCode ChangeElementDefaults(API_ElementRecord* element, API_ElementMemo* memo,
                                            const API_ElementRecord* mask) = 0;

    // --- library parts
    // Finds a part of the libraries in use by its file name; on 0 the record holds index,
    // identifier and an attached location. A miss leaves index 0.
    virtual GSErrCode SearchLibraryPart(API_LibraryPartRecord* part, bool ignoreCase,
                                        bool reportDuplicates) = 0;
    // Fills in the record of the part of part->index, with an attached location.
    virtual GSErrCode GetLibraryPart(API_LibraryPartRecord* part) = 0;
    // A and B sizes and a new parameter list of the part, which the caller releases.
    virtual GSErrCode GetLibraryPartParameters(std::int32_t index, double* a, double* b,
                                               std::int32_t* count, GS::Handle* parameters) = 0;
    // Frees a parameter list and clears the handle; a null list does nothing.
    virtual GSErrCode ReleaseParameterList(GS::Handle* parameters) = 0;
};

}  // namespace platform
