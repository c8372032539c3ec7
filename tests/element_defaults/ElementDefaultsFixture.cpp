/*
 * Sets up a simulated host with a known scene for tests that apply a variation to tool defaults.
 * The constructor fills the scene list, a variation that names its attributes, and a library part,
 * but the scene reaches the attribute database and the host's project only at the first Applier()
 * call. SetSentinelDefaults plants recognisable values beforehand; DefaultFields, Parameters,
 * ErrorLines and the host's call log show the outcome, and RefusalLine and Patched build expected
 * values.
 */
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/ElementTools.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "platform/simulator/RecordFields.hpp"
#include "support/TextConversion.hpp"

namespace bpm::testing {

namespace {

using namespace brenk;

template <class T>
std::shared_ptr<T> Named(const std::wstring& name) {
    auto attribute = std::make_shared<T>();
    attribute->name = name;
    return attribute;
}

// Vector and image fills are separate classes in the model but share one Fill type in the project,
// so there only name and index tell them apart. The return after the switch is reached only by a
// value outside the enumeration.
platform::AttributeType ProjectType(SceneKind kind) {
    switch (kind) {
        case SceneKind::VectorFill:
        case SceneKind::ImageFill:
            return platform::AttributeType::Fill;
        case SceneKind::SurfaceMaterial:
            return platform::AttributeType::SurfaceMaterial;
        case SceneKind::BuildingMaterial:
            return platform::AttributeType::BuildingMaterial;
        case SceneKind::Composite:
            return platform::AttributeType::Composite;
    }
    return platform::AttributeType::Fill;
}

const platform::ToolDescription& Tool(platform::ElementType type) {
    const platform::ToolDescription* tool = platform::FindTool(type);
    if (tool == nullptr) {
        throw std::logic_error("no such tool");
    }
    return *tool;
}

}  // namespace

ElementDefaultsTest::ElementDefaultsTest()
    : scene{{SceneKind::VectorFill, VectorFillName, VectorFillIndex},
            {SceneKind::ImageFill, ImageFillName, ImageFillIndex},
            {SceneKind::SurfaceMaterial, SurfaceName, SurfaceIndex},
            {SceneKind::BuildingMaterial, BuildingMaterialName, BuildingMaterialIndex},
            {SceneKind::Composite, FirstCompositeName, FirstCompositeIndex},
            {SceneKind::Composite, SecondCompositeName, SecondCompositeIndex}} {
    AttributeIds& ids = variation.attributeIds;
    ids.fill2D = VectorFillName;
    ids.imageFill2D = ImageFillName;
    ids.surfaceMaterial = SurfaceName;
    ids.buildingMaterial = BuildingMaterialName;
    ids.composites = {FirstCompositeName, SecondCompositeName};
    ids.gsmObject = PartName;
    variation.thickness = ThicknessCentimetres;

    part.index = PartIndex;
    part.file = GS::UniString(PartName + L".gsm");
    part.uniqueId = PartId;
    part.a = PartA;
    part.b = PartB;
    part.parameters = {platform::NumberParameter(GS::UniString("height"), 1.25),
                       platform::TextParameter(GS::UniString("material"), GS::UniString("Tégla"))};
    host.Project().library.RestorePart(part);
}

SceneAttribute& ElementDefaultsTest::Scene(const std::wstring& name) {
    for (SceneAttribute& attribute : scene) {
        if (attribute.name == name) {
            return attribute;
        }
    }
    // A reference must be returned even on a miss, so the first entry stands in once the failure
    // is recorded. A change made through it lands on the wrong attribute, but in a test that has
    // already failed.
    ADD_FAILURE() << "no scene attribute " << valkor::ToUtf8(name);
    return scene.front();
}

ApplyVariationUsage& ElementDefaultsTest::Applier() {
    if (applier) {
        return *applier;
    }
    std::vector<std::shared_ptr<valkor::ac::FillAttribute>> fills;
    std::vector<std::shared_ptr<valkor::ac::SurfaceMaterialAttribute>> surfaces;
    std::vector<std::shared_ptr<valkor::ac::BuildingMaterialAttribute>> buildingMaterials;
    std::vector<std::shared_ptr<valkor::ac::CompositeAttribute>> composites;
    for (const SceneAttribute& attribute : scene) {
        if (attribute.inModel) {
            switch (attribute.kind) {
                case SceneKind::VectorFill:
                    fills.push_back(Named<valkor::ac::VectorFillAttribute>(attribute.name));
                    break;
                case SceneKind::ImageFill:
                    fills.push_back(Named<valkor::ac::ImageFillAttribute>(attribute.name));
                    break;
                case SceneKind::SurfaceMaterial:
                    surfaces.push_back(Named<valkor::ac::SurfaceMaterialAttribute>(attribute.name));
                    break;
                case SceneKind::BuildingMaterial:
                    buildingMaterials.push_back(
                        Named<valkor::ac::BuildingMaterialAttribute>(attribute.name));
                    break;
                case SceneKind::Composite:
                    composites.push_back(Named<valkor::ac::CompositeAttribute>(attribute.name));
                    break;
            }
        }
        // The two flags are tested independently: an entry with only inProject set reaches the
        // host but not the database, which lets a test make a name known to one side alone.
        if (attribute.inProject) {
            platform::StoredAttribute stored{};
            stored.record.header.type = ProjectType(attribute.kind);
            stored.record.header.index = attribute.projectIndex;
            stored.name = GS::UniString(attribute.name);
            host.Project().attributes.Restore(stored);
        }
    }
    // The applier is given the database's address, so the database must exist first. Being
    // declared before applier, it is also destroyed after it.
    database.emplace(std::move(fills), std::move(surfaces), std::move(buildingMaterials),
                     std::move(composites));
    applier.emplace(&*database);
    return *applier;
}

std::vector<std::string> ElementDefaultsTest::ErrorLines() {
    std::vector<std::string> lines;
    // Goes through Applier(), so calling this first builds the scene. A line end closing the text
    // adds no empty last line, and empty text gives no lines at all.
    std::istringstream text(Applier().ErrorText());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ElementDefaultsTest::AttributeSearches() const {
    std::vector<std::string> searches;
    for (const platform::HostCall& call :
         host.Log().CallsOf(platform::HostOperation::SearchAttribute)) {
        searches.push_back(call.arguments);
    }
    return searches;
}

nlohmann::json ElementDefaultsTest::SetSentinelDefaults(platform::ElementType tool) {
    const platform::ToolDescription& description = Tool(tool);
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Counted up for every field, switches included, so numeric fields get different values: a
    // double, a switch and a double in turn get 41.5, 7 and 43.5. A value copied into the wrong
    // numeric field then shows.
    int distinct = 40;
    for (const platform::RecordField& field : description.fields) {
        ++distinct;
        switch (field.kind) {
            case platform::FieldKind::Double:
                fields[field.name] = distinct + 0.5;
                break;
            case platform::FieldKind::Switch:
                fields[field.name] = 7;
                break;
            default:
                fields[field.name] = distinct;
                break;
        }
    }
    auto record = platform::ZeroFilled<API_ElementRecord>();
    record.header.type = tool;
    platform::ReadFields(description.fields, fields, &record);
    host.Project().defaults.Set(tool, record, {});
    // Read back from the host rather than returned from fields, so the baseline has passed through
    // the record's own types, like the later readings it is compared with.
    return DefaultFields(tool);
}

nlohmann::json ElementDefaultsTest::DefaultFields(platform::ElementType tool) const {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    platform::WriteFields(Tool(tool).fields, &host.Project().defaults.Of(tool), fields);
    // Compared as plain objects, whose equality ignores the order of the members.
    return nlohmann::json::parse(fields.dump());
}

// Returns ordered JSON, whose equality depends on member order, so unlike with DefaultFields a
// comparison here also checks the order of the parameters.
nlohmann::ordered_json ElementDefaultsTest::Parameters(platform::ElementType tool) const {
    return platform::ParametersToJson(host.Project().defaults.ParametersOf(tool));
}

std::string RefusalLine(platform::ElementType tool, platform::HostOperation operation,
                        const std::string& hexCode) {
    // hexCode is inserted as given, so its letter case and width must match the applier's text
    // exactly.
    return std::string("Could not set the ") + Tool(tool).name +
           " tool's defaults: " + platform::OperationName(operation) + " failed (error code " +
           hexCode + ")";
}

nlohmann::json Patched(nlohmann::json base, const nlohmann::json& patch) {
    // base is a copy, so the caller's baseline stays as it was. A merge patch descends into nested
    // objects but replaces arrays whole: {"a": 1, "b": 2} patched with {"a": 0.6} gives {"a": 0.6,
    // "b": 2}.
    base.merge_patch(patch);
    return base;
}

}  // namespace bpm::testing
