#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "controller/ApplicationController.hpp"
#include "controller/ApplicationView.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

// The notifications a controller sent, by name, in order.
class RecordingView : public brenk::ApplicationView {
public:
    void OnProductTypeChanged() override { calls.push_back("type"); }
    void OnProductFamilyChanged() override { calls.push_back("family"); }
    void OnProductChanged() override { calls.push_back("product"); }
    void OnFilterChanged() override { calls.push_back("filter"); }
    void OnVariationChanged() override { calls.push_back("variation"); }

    // The calls so far, forgotten afterwards.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

private:
    std::vector<std::string> calls;
};

// The small catalogue of the controller tests, as the two data files of one folder.
//
// Types: "magasep" (families FB, HT), "kemeny" (no families), "tetorendszer" (family HF), and
// "terburk", which no variation names. Family FB holds P30 (variations V30a, V30b, V30c, with
// colours C1/C2 and layouts L1/L2) and P38 (V38, whose building material the attribute file
// lacks); HT holds HT1 (VHT); HF holds HF1 (VHF, an object). V30a is a wall or slab with every
// attribute and a bitmap symbol; V30b has no usage; V30c is a slab without a bitmap symbol.
std::string CatalogueXml();
std::string AttributeXml();

// The catalogue folder, a simulated host whose special folder 6 is a folder of the test, and a
// controller on both, with a recording view.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest();

    std::shared_ptr<brenk::ProductFamily> FamilyNamed(const std::wstring& id) const;
    std::shared_ptr<brenk::Product> ProductNamed(const std::wstring& id) const;
    std::shared_ptr<brenk::ProductVariation> VariationNamed(const std::wstring& id) const;
    // Identifiers of the variations the controller shows, in order.
    std::vector<std::wstring> Visible() const;

    TempFolder data;
    TempFolder special;
    ScopedEnvironmentVariable specialVariable;
    platform::SimulatedArchiCAD host;
    platform::HostScope scope{host};
    std::unique_ptr<brenk::ApplicationController> controller;
    RecordingView view;
};

}  // namespace bpm::testing
