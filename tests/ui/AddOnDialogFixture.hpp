#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "controller/ApplicationController.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/platform/simulator/SimulatorTestSupport.hpp"
#include "ui/MainDialog.hpp"

namespace bpm::testing {

// The small catalogue of the dialog tests, as the two data files and the Icons folder of
// `folder`.
//
// Types: "magasep" (families FB, HT), "kemeny" (none), "tetorendszer" (HF), "terburk" (named by
// no variation). FB "Falazóblokkok" (icon fb.png, 200 x 100) holds P30 "Blokk 30" (icon
// p30.jpg, website https://brenk.example/p30), P38 "Blokk 38" (icon p38.png missing, no
// website) and P44 "Blokk 44" (website C:\Windows\notepad.exe). P30's variations: V30a (colour
// C1 "vörös", layout L1 "futósoros", wall and slab, bitmap symbol, icon voros.png), V30b (C2
// "natúr", L1, no usage, no 2D choice, icon natur.png), V30c (C1, L2 "kereszt", slab, empty
// symbol only, icon voros.png). P38: V38 (C2, L2, slab, no 2D choice), so one colour and one
// layout. P44: V44 (C1, L1, wall). HT "Homlokzati téglák" (icon missing) holds HT1 with VHT (wall).
// HF holds HF1 (website HTTP://brenk.example/hf) with VHF (object).
void WriteSmallCatalogue(const std::filesystem::path& folder);

// A variation to create, by identifiers, and its usage by kind (VariationUsage::GetIndex).
struct CreateSelection {
    std::wstring product;
    std::wstring variation;
    int usageKind = 0;
};

// The project after the controller alone (no dialog) selects `selection` in the catalogue of
// `folder` and creates it with the given choices, on a host of its own seeded as
// AddOnDialogTest's, so that it matches a dialog's run that did the same.
nlohmann::ordered_json ControllerProject(const std::filesystem::path& folder,
                                         const CreateSelection& selection, bool vectorChosen,
                                         bool bitmapChosen);

// A simulated ArchiCAD set up as the add-on's host: its compiled resources as the own resource
// module, special folder 6 a folder of the test; installed for the test. UseCatalogue puts the
// add-on module into a catalogue folder; OpenDialog builds the controller and the dialog as the
// run sequence does.
class AddOnDialogTest : public ::testing::Test {
public:
    // The host's GUIDs come from this seed, so that two runs can be compared.
    static constexpr std::uint64_t Seed = 8;

protected:
    AddOnDialogTest();
    ~AddOnDialogTest() override;

    void UseCatalogue(const std::filesystem::path& folder);

    // The controller (through the host) and the dialog on it, which fills itself.
    void OpenDialog();

    DG::Automation::ItemState Item(short number) const;
    std::vector<std::string> EntryTexts(short number) const;

    // Standard error of the test, where the lines of missing icons go.
    CapturedStream errors{std::cerr};
    TempFolder special;
    ScopedEnvironmentVariable specialVariable;
    platform::resources::ScopedModule resources;
    platform::SimulatedArchiCAD host{platform::SimulationOptions::Seeded(Seed)};
    platform::HostScope scope{host};
    std::unique_ptr<brenk::ApplicationController> controller;
    std::unique_ptr<brenk::MainDialog> dialog;
};

// The dialog on the small catalogue; the folder is the test's own.
class SmallCatalogueTest : public AddOnDialogTest {
protected:
    SmallCatalogueTest();

    std::shared_ptr<brenk::Product> ProductNamed(const std::wstring& id) const;
    std::shared_ptr<brenk::ProductVariation> VariationNamed(const std::wstring& id) const;

    TempFolder data;
};

// The dialog on the committed sample catalogue (data/sample).
class SampleCatalogueTest : public AddOnDialogTest {
protected:
    SampleCatalogueTest();
};

std::filesystem::path SampleFolder();

}  // namespace bpm::testing
