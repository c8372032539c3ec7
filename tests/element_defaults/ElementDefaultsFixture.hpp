#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/LibraryManifest.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {

using nlohmann::json;
using platform::ElementType;
using platform::HostOperation;

enum class SceneKind { VectorFill, ImageFill, SurfaceMaterial, BuildingMaterial, Composite };

// One attribute a variation names: in the attribute file (model), in the project, or both.
struct SceneAttribute {
    SceneKind kind;
    std::wstring name;
    std::int16_t projectIndex;
    bool inModel = true;
    bool inProject = true;
};

// The standard scene: every attribute the variation names exists in the attribute file and in
// the project, under these names and indexes.
inline const std::wstring VectorFillName = L"Tégla 2D";
inline const std::wstring ImageFillName = L"Tégla kép";
inline const std::wstring SurfaceName = L"Tégla felület";
inline const std::wstring BuildingMaterialName = L"Tégla";
inline const std::wstring FirstCompositeName = L"Falazat A";
inline const std::wstring SecondCompositeName = L"Falazat B";
inline constexpr std::int16_t VectorFillIndex = 3;
inline constexpr std::int16_t ImageFillIndex = 5;
inline constexpr std::int16_t SurfaceIndex = 7;
inline constexpr std::int16_t BuildingMaterialIndex = 9;
inline constexpr std::int16_t FirstCompositeIndex = 11;
inline constexpr std::int16_t SecondCompositeIndex = 12;
inline constexpr double ThicknessCentimetres = 30.0;

// The library part of the standard scene.
inline const std::wstring PartName = L"Kémény D20";
inline constexpr std::int32_t PartIndex = 4;
inline constexpr const char* PartId = "{8A3C0D52-4B1E-4C3F-9E21-6D0B7F1A2C34}";
inline constexpr double PartA = 0.6;
inline constexpr double PartB = 0.9;
// The fields of an object or skylight tool set to the part.
inline const json PartFields = {{"libraryPartIndex", PartIndex}, {"a", PartA}, {"b", PartB}};

// A simulated host installed for the test, the standard scene (changeable until Applier() is
// first called) and a variation that names all of it.
class ElementDefaultsTest : public ::testing::Test {
protected:
    ElementDefaultsTest();

    // The scene entry of that name; fails the test when there is none.
    SceneAttribute& Scene(const std::wstring& name);

    // Builds the attribute database and the project attributes from the scene at the first call.
    brenk::ApplyVariationUsage& Applier();

    // The applier's error text split into lines (without line ends).
    std::vector<std::string> ErrorLines();
    // "type name" of every attribute search the host received, in order.
    std::vector<std::string> AttributeSearches() const;
    std::vector<std::string> CallNames() const { return host.Log().CallNames(); }
    std::size_t CountOf(platform::HostOperation operation) const {
        return host.Log().CountOf(operation);
    }

    // Gives every field of the tool's defaults a value no setter writes, and returns them.
    nlohmann::json SetSentinelDefaults(platform::ElementType tool);
    // The fields of the tool's current defaults by name.
    nlohmann::json DefaultFields(platform::ElementType tool) const;
    nlohmann::ordered_json Parameters(platform::ElementType tool) const;
    std::vector<platform::InterfaceRequest> Requests() const { return host.Project().requests; }
    std::optional<platform::ElementType> Toolbox() const { return host.Project().toolbox; }

    platform::SimulatedArchiCAD host;
    platform::HostScope scope{host};
    std::vector<SceneAttribute> scene;
    brenk::ProductVariation variation;
    platform::LibraryPart part;

private:
    std::optional<valkor::ac::AttributeDatabase> database;
    std::optional<brenk::ApplyVariationUsage> applier;
};

// The applier's line for a host call of the tool's setter that the host refused with the code
// written as "0x80BB0001".
std::string RefusalLine(platform::ElementType tool, platform::HostOperation operation,
                        const std::string& hexCode);

// The base with the patch's members replaced (null removes one).
nlohmann::json Patched(nlohmann::json base, const nlohmann::json& patch);

// Cases of the test tables carry a `name`, which stands for them in test names and output; a
// test file makes the printer visible to its cases with `using bpm::testing::PrintTo;`.
template <class Case>
concept NamedCase = requires(const Case& testCase) {
    { testCase.name } -> std::convertible_to<const char*>;
};

template <NamedCase Case>
void PrintTo(const Case& testCase, std::ostream* stream) {
    *stream << testCase.name;
}

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace bpm::testing
