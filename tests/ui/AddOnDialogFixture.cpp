/*
 * Sets up what the dialog tests run on: a small catalogue written to disk, a simulated host, and
 * the controller with its dialog. The fixture's constructor prepares the host, a derived
 * constructor points it at a catalogue folder, and OpenDialog then builds the controller and the
 * dialog on it. ControllerProject repeats a creation without the dialog on a second host with the
 * same seed, so that the two projects can be compared. Item and EntryTexts read the dialog's state
 * back for the expectations.
 */
#include "tests/ui/AddOnDialogFixture.hpp"

#include <QColor>
#include <QImage>

#include "catalogue/Product.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "platform/dg/Application.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "resources/CompiledResources.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/controller/FixtureCatalogueXml.hpp"
#include "tests/platform/TestPictures.hpp"

namespace bpm::testing {

namespace {

std::string CatalogueXml() {
    // Appended to the variations below except VHF, which brings an AttributeResources element of
    // its own.
    const std::string full = FullAttributeResources;
    const std::string v30a =
        "<variation_icon>voros.png</variation_icon><thickness>30</thickness>"
        "<variation_tooltip>30 vörös futósoros</variation_tooltip>"
        "<color_ID>C1</color_ID><layout_ID>L1</layout_ID>"
        "<ElementUsages wall=\"true\" slab=\"true\" bitmap2DEnabled=\"true\"/>" +
        full;
    const std::string v30b =
        "<variation_icon>natur.png</variation_icon><thickness>30</thickness>"
        "<variation_tooltip>30 natúr futósoros</variation_tooltip>"
        "<color_ID>C2</color_ID><layout_ID>L1</layout_ID>" +
        full;
    const std::string v30c =
        "<variation_icon>voros.png</variation_icon><thickness>30</thickness>"
        "<variation_tooltip>30 vörös kereszt</variation_tooltip>"
        "<color_ID>C1</color_ID><layout_ID>L2</layout_ID>"
        "<ElementUsages slab=\"true\" empty2DEnabled=\"true\"/>" +
        full;
    const std::string v38 =
        "<thickness>38</thickness><variation_tooltip>38 natúr</variation_tooltip>"
        "<color_ID>C2</color_ID><layout_ID>L2</layout_ID><ElementUsages slab=\"true\"/>" +
        full;
    const std::string v44 =
        "<thickness>44</thickness><variation_tooltip>44 vörös</variation_tooltip>"
        "<color_ID>C1</color_ID><layout_ID>L1</layout_ID><ElementUsages wall=\"true\"/>" +
        full;
    const std::string vht =
        "<thickness>12</thickness><variation_tooltip>Homlokzati</variation_tooltip>"
        "<ElementUsages wall=\"true\"/>" +
        full;
    const std::string vhf =
        "<variation_tooltip>Hódfarkú</variation_tooltip><ElementUsages object=\"true\"/>"
        "<AttributeResources><gsmObject>Hódfarkú cserép</gsmObject></AttributeResources>";
    // A row holds the variation's identifier, its type, family and product, and the XML inside it.
    // The c_str() pointers stay valid because the strings are named locals that outlive the call
    // below.
    const VariationText variations[] = {
        {"V30a", "magasep", "FB", "P30", v30a.c_str()},
        {"V30b", "magasep", "FB", "P30", v30b.c_str()},
        {"V30c", "magasep", "FB", "P30", v30c.c_str()},
        {"V38", "magasep", "FB", "P38", v38.c_str()},
        {"V44", "magasep", "FB", "P44", v44.c_str()},
        {"VHT", "magasep", "HT", "HT1", vht.c_str()},
        {"VHF", "tetorendszer", "HF", "HF1", vhf.c_str()},
    };
    // The families and products that the rows above refer to by identifier; a new row needs its
    // family and product here. The icons nincs.png and p38.png are named on purpose without
    // WriteSmallCatalogue writing them, which gives the tests missing icons.
    return FixtureCatalogueXml(
        "<Family id=\"FB\" displayName=\"Falazóblokkok\" icon=\"fb.png\"/>"
        "<Family id=\"HT\" displayName=\"Homlokzati téglák\" icon=\"nincs.png\"/>"
        "<Family id=\"HF\" displayName=\"Hódfarkú cserepek\" icon=\"hf.png\"/>",
        "<Product id=\"P30\" displayName=\"Blokk 30\" icon=\"p30.jpg\">"
        "<website>https://brenk.example/p30</website></Product>"
        "<Product id=\"P38\" displayName=\"Blokk 38\" icon=\"p38.png\"/>"
        "<Product id=\"P44\" displayName=\"Blokk 44\">"
        "<website>C:\\Windows\\notepad.exe</website></Product>"
        "<Product id=\"HT1\" displayName=\"Homlokzati tégla\"/>"
        "<Product id=\"HF1\" displayName=\"Hódfarkú\">"
        "<website>HTTP://brenk.example/hf</website></Product>",
        variations);
}

}  // namespace

void WriteSmallCatalogue(const std::filesystem::path& folder) {
    // Comes before the Qt pictures that are made and encoded below.
    DG::EnsureApplication();
    WriteTextFile(folder / "brenk_attributes.xml", FixtureAttributeXml());
    WriteTextFile(folder / "Brenk_product_DB_Current.xml", CatalogueXml());
    const std::filesystem::path icons = folder / "Icons";
    // The folder must exist before the pictures are written into it; one that is already there is
    // no error.
    std::filesystem::create_directories(icons);
    WriteTextFile(icons / "fb.png", Encoded(Filled(200, 100, QColor(180, 60, 40))));
    // The one picture in JPEG, so the format is passed to match the file's extension.
    WriteTextFile(icons / "p30.jpg", Encoded(Filled(90, 45, QColor(200, 90, 60)), "JPEG"));
    WriteTextFile(icons / "voros.png", Encoded(Filled(95, 65, QColor(170, 40, 30))));
    WriteTextFile(icons / "natur.png", Encoded(Filled(95, 65, QColor(210, 170, 120))));
    WriteTextFile(icons / "hf.png", Encoded(Filled(46, 46, QColor(150, 50, 40))));
}

nlohmann::ordered_json ControllerProject(const std::filesystem::path& folder,
                                         const CreateSelection& selection, bool vectorChosen,
                                         bool bitmapChosen) {
    // The seed must be the fixture's own, since the GUIDs in the project come from it and would
    // otherwise differ from the dialog's run.
    platform::SimulatedArchiCAD reference(
        platform::SimulationOptions::Seeded(AddOnDialogTest::Seed));
    reference.Environment().SetOwnLocation(IO::Location(folder / "BrenkProductManager.apx"));
    // The order of these locals matters: the host gets its location and is installed before the
    // controller is built. On return they go in reverse, so the controller ends while its host is
    // still installed.
    const platform::HostScope scope(reference);
    brenk::ApplicationController controller;
    const auto product = controller.GetProductDB().FindProduct(selection.product);
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and a
    // null JSON value goes back.
    if (!product) {
        ADD_FAILURE() << "no such product";
        return {};
    }
    // The selection goes from the top down, as a user would make it: type, family, product,
    // variation, usage. The type is the parent of the product's parent.
    controller.SelectProductType(product->GetParent()->GetParent()->id, false);
    controller.SelectProductFamily(product->GetParent(), false);
    controller.SelectProduct(product);
    for (const auto& variation : product->GetChildren()) {
        if (variation->id == selection.variation) {
            controller.SelectVariation(variation);
            // A variation without usages, such as V30b, passes this loop without a selection, and
            // Create works with the controller's own state.
            for (const auto& usage : variation->usages) {
                if (usage->GetIndex() == selection.usageKind) {
                    controller.SelectUsage(usage);
                }
            }
        }
    }
    controller.Create(vectorChosen, bitmapChosen);
    return platform::ProjectToJson(reference.Project());
}

// BPM_SOURCE_DIR must be defined by the build as a string literal.
std::filesystem::path SampleFolder() {
    return std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample";
}

// Members are initialised in the order of their declaration, not of this list: the special folder
// exists before the variable takes its path, and both precede the host. By the time the body runs,
// the host is built and installed.
AddOnDialogTest::AddOnDialogTest()
    : specialVariable(platform::SpecialFolderVariable, special.Path().string()),
      resources(brenk::resources::CompiledImage()) {
    host.Environment().SetOwnResourceModule(resources.Id());
}

// The body runs before the members are destroyed, so both objects end while the simulated host is
// still installed.
AddOnDialogTest::~AddOnDialogTest() {
    // The dialog goes before the controller, as in the run sequence.
    dialog.reset();
    controller.reset();
}

// Comes before OpenDialog, so that the controller built there finds the location already set. The
// catalogue files are expected beside the module.
void AddOnDialogTest::UseCatalogue(const std::filesystem::path& folder) {
    host.Environment().SetOwnLocation(IO::Location(folder / "BrenkProductManager.apx"));
}

void AddOnDialogTest::OpenDialog() {
    // An earlier dialog must go first: it was built on the old controller, which the next
    // assignment destroys. This also lets a test open the dialog a second time.
    dialog.reset();
    controller = std::make_unique<brenk::ApplicationController>();
    dialog = std::make_unique<brenk::MainDialog>(*controller);
}

// Item numbers start at 1 and the vector at 0, so item 1 is element 0. A number outside the
// dialog, 0 included, makes at() throw. OpenDialog must have run, and the result is a snapshot
// that later changes do not reach.
DG::Automation::ItemState AddOnDialogTest::Item(short number) const {
    return DG::Automation::Describe(*dialog).items.at(static_cast<std::size_t>(number) - 1);
}

std::vector<std::string> AddOnDialogTest::EntryTexts(short number) const {
    std::vector<std::string> texts;
    // The loop's reference to the entries keeps the temporary item state alive until the loop
    // ends.
    for (const DG::Automation::EntryState& entry : Item(number).entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

// The base class has set up the host and the folder member exists by now. The files are written
// before the host is pointed at them, and the test itself still calls OpenDialog.
SmallCatalogueTest::SmallCatalogueTest() {
    WriteSmallCatalogue(data.Path());
    UseCatalogue(data.Path());
}

// Passes on what FindProduct returns and records no failure of its own, unlike VariationNamed.
std::shared_ptr<brenk::Product> SmallCatalogueTest::ProductNamed(const std::wstring& id) const {
    return controller->GetProductDB().FindProduct(id);
}

// Searches the variations of the whole catalogue, whatever is selected in the dialog. A miss fails
// the test but does not stop it, so a caller must expect null.
std::shared_ptr<brenk::ProductVariation> SmallCatalogueTest::VariationNamed(
    const std::wstring& id) const {
    for (const auto& variation : controller->GetProductDB().GetVariations()) {
        if (variation->id == id) {
            return variation;
        }
    }
    ADD_FAILURE() << "no variation of that identifier in the fixture";
    return nullptr;
}

// The sample is used where it lies, without a copy, so tests on it must not write into its folder.
SampleCatalogueTest::SampleCatalogueTest() {
    UseCatalogue(SampleFolder());
}

}  // namespace bpm::testing
