#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_creation/Model2APIImporterContext.hpp"
#include "attribute_creation/Model2APIVisitor.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/AttributeTables.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {

template <class T>
std::shared_ptr<T> Named(const std::wstring& name) {
    auto attribute = std::make_shared<T>();
    attribute->name = name;
    return attribute;
}

inline std::shared_ptr<valkor::ac::SurfaceMaterialAttribute> Surface(
    const std::wstring& name, std::shared_ptr<valkor::ac::FillAttribute> fill = {}) {
    auto surface = Named<valkor::ac::SurfaceMaterialAttribute>(name);
    surface->fill = std::move(fill);
    return surface;
}

inline std::shared_ptr<valkor::ac::BuildingMaterialAttribute> Material(
    const std::wstring& name, std::shared_ptr<valkor::ac::FillAttribute> cutFill = {},
    std::shared_ptr<valkor::ac::SurfaceMaterialAttribute> cutMaterial = {}) {
    auto material = Named<valkor::ac::BuildingMaterialAttribute>(name);
    material->cutFill = std::move(cutFill);
    material->cutMaterial = std::move(cutMaterial);
    return material;
}

// A composite of the given skins (thickness 0.1 each) and `lineCount` line components.
inline std::shared_ptr<valkor::ac::CompositeAttribute> Composite(
    const std::wstring& name,
    std::vector<std::shared_ptr<valkor::ac::BuildingMaterialAttribute>> skins,
    std::size_t lineCount) {
    auto composite = Named<valkor::ac::CompositeAttribute>(name);
    for (auto& material : skins) {
        composite->skins.push_back({std::move(material), 0.1, 1, 0});
    }
    for (std::size_t i = 0; i < lineCount; ++i) {
        composite->lineComponents.push_back({static_cast<std::int32_t>(i + 1), 3});
    }
    return composite;
}

// The simulated host installed for the test, an importer context with its visitor, and the
// check that every host list and attached texture image is released by the end of the test.
class ImportTest : public ::testing::Test {
protected:
    ImportTest() {
        context.SetVisitor(
            std::make_unique<valkor::ac::interop::detail::Model2APIVisitor>(&context));
    }

    void TearDown() override {
        EXPECT_EQ(GS::LiveHandleCount(), handlesAtStart) << "host lists left unreleased";
        EXPECT_EQ(API_TextureImage::LiveCount(), imagesAtStart) << "texture images not deleted";
    }

    // The created attribute of that type and name in the project, or null.
    const platform::StoredAttribute* Stored(platform::AttributeType type,
                                            const std::wstring& name) const {
        return host.Project().attributes.Find(type, GS::UniString(name));
    }

    // The attribute of that type and name in the project; throws (failing the test) when the
    // project lacks it.
    const platform::StoredAttribute& Created(platform::AttributeType type,
                                             const std::wstring& name) const {
        const platform::StoredAttribute* stored = Stored(type, name);
        if (stored == nullptr) {
            throw std::runtime_error("not in the project: " + GS::UniString(name).ToUtf8() +
                                     "; host calls:\n" + CallText());
        }
        return *stored;
    }

    std::string CallText() const {
        std::string text;
        for (const platform::HostCall& call : host.Log().Calls()) {
            text += call.ToString() + (call.note.empty() ? "" : " (" + call.note + ")") + "\n";
        }
        return text;
    }

    // The arguments of every create call, in order ("type=fill name=...").
    std::vector<std::string> CreateCalls() const {
        std::vector<std::string> calls;
        for (const platform::HostCall& call :
             host.Log().CallsOf(platform::HostOperation::CreateAttribute)) {
            calls.push_back(call.arguments);
        }
        return calls;
    }

    std::size_t CountOf(platform::HostOperation operation) const {
        return host.Log().CountOf(operation);
    }

    const std::size_t handlesAtStart = GS::LiveHandleCount();
    const std::size_t imagesAtStart = API_TextureImage::LiveCount();
    platform::SimulatedArchiCAD host{platform::SimulationOptions{42, true}};
    platform::HostScope scope{host};
    std::ostringstream errors;
    valkor::ac::interop::Model2APIImporterContext context{errors};
};

}  // namespace bpm::testing
