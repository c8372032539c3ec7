/*
 * Implements platform::Host with overrides that throw without looking at their arguments, to test
 * the code that turns a host's exceptions into results. The private Throw is the common way out,
 * and GetOwnLocation alone bypasses it. The object keeps no state, so a failed call has no effect
 * on the next and one instance can serve a whole test.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/Host.hpp"

namespace bpm::testing {

// A host whose every operation throws, as a faulty host (or a simulator fed a broken record)
// might: std::runtime_error "the host fell over", and for GetOwnLocation an int, which is no
// exception at all.
class ThrowingHost final : public platform::Host {
public:
    GSErrCode Report(const std::string&, bool) override { Throw(); }
    GSErrCode RegisterMenu(std::int16_t, std::int16_t, std::int32_t, std::int32_t) override {
        Throw();
    }
    GSErrCode InstallMenuHandler(std::int16_t, API_MenuHandler) override { Throw(); }
    // Returns a module number and not a GSErrCode, so whoever catches this failure has to answer
    // without an error code.
    platform::ResourceModule OwnResourceModule() override { Throw(); }
    GSErrCode GetStringResource(GS::UniString*, std::int32_t, std::int32_t,
                                platform::ResourceModule) override {
        Throw();
    }
    // An int does not derive from std::exception, so a handler for that type misses it and only
    // catch (...) or a handler for int stops it.
    GSErrCode GetOwnLocation(IO::Location*) override { throw 42; }
    GSErrCode GetSpecialLocation(std::int32_t, IO::Location*) override { Throw(); }
    GSErrCode GetLibraries(std::vector<API_LibraryInfo>*) override { Throw(); }
    GSErrCode AddLibrary(const IO::Location&) override { Throw(); }
    GSErrCode SetToolbox(const API_ToolboxItem&) override { Throw(); }
    GSErrCode OpenToolSettings(const API_ToolboxItem&) override { Throw(); }
    GSErrCode OpenObjectSettings(API_ObjectSettings*) override { Throw(); }
    GSErrCode CreateAttribute(API_AttributeRecord*, API_AttributeDefinitions*) override { Throw(); }
    GSErrCode OverwriteAttribute(API_AttributeRecord*, API_AttributeDefinitions*) override {
        Throw();
    }
    GSErrCode SearchAttribute(API_AttributeHeader*) override { Throw(); }
    GSErrCode ReleaseDefinitions(API_AttributeDefinitions*) override { Throw(); }
    GSErrCode GetElementDefaults(API_ElementRecord*, API_ElementMemo*) override { Throw(); }
    GSErrCode ChangeElementDefaults(API_ElementRecord*, API_ElementMemo*,
                                    const API_ElementRecord*) override {
        Throw();
    }
    GSErrCode SearchLibraryPart(API_LibraryPartRecord*, bool, bool) override { Throw(); }
    GSErrCode GetLibraryPart(API_LibraryPartRecord*) override { Throw(); }
    GSErrCode GetLibraryPartParameters(std::int32_t, double*, double*, std::int32_t*,
                                       GS::Handle*) override {
        Throw();
    }
    GSErrCode ReleaseParameterList(GS::Handle*) override { Throw(); }

private:
    // [[noreturn]] tells the compiler that the overrides never reach their end, so they need no
    // return statement after the call.
    [[noreturn]] static void Throw();
};

}  // namespace bpm::testing
