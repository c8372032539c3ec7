/*
 * Assembles the catalogue and attribute texts for the controller tests, writes them into a
 * temporary folder and starts a controller on it. The files must be written first, because the
 * controller reads them while it is constructed; the view is attached last and so records nothing
 * from the start. The lookup helpers ask the controller's own database, so what they return can be
 * compared by pointer with the current selection.
 */
#include "tests/controller/ControllerFixture.hpp"

#include "platform/simulator/SimulatedEnvironment.hpp"
#include "tests/attributes/AttributeXml.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/controller/FixtureCatalogueXml.hpp"

namespace bpm::testing {

using namespace brenk;

std::string CatalogueXml() {
    const std::string full = bpm::testing::FullAttributeResources;
    // The three variations of P30 cover the pairs C1/L1, C2/L1 and C1/L2, so that one colour or
    // layout filter can single out V30b or V30c.
    const std::string v30a =
        "<thickness>30</thickness><variation_tooltip>30 vörös</variation_tooltip>"
        "<color_ID>C1</color_ID><layout_ID>L1</layout_ID>"
        "<ElementUsages wall=\"true\" slab=\"true\" bitmap2DEnabled=\"true\"/>" +
        full;
    const std::string v30b =
        "<thickness>30</thickness><color_ID>C2</color_ID><layout_ID>L1</layout_ID>" + full;
    const std::string v30c =
        "<thickness>30</thickness><color_ID>C1</color_ID><layout_ID>L2</layout_ID>"
        "<ElementUsages slab=\"true\" empty2DEnabled=\"true\"/>" +
        full;
    // No attribute of this name is in the attribute file, which gives the start-up text its line
    // and makes creating this variation fail.
    const std::string v38 =
        "<thickness>38</thickness><color_ID>C2</color_ID><layout_ID>L2</layout_ID>"
        "<ElementUsages wall=\"true\"/>"
        "<AttributeResources><buildingMaterial>Hiányzó</buildingMaterial>"
        "</AttributeResources>";
    const std::string vht = "<thickness>12</thickness><ElementUsages wall=\"true\"/>" + full;
    const std::string vhf =
        "<ElementUsages object=\"true\"/>"
        "<AttributeResources><gsmObject>Hódfarkú cserép</gsmObject>"
        "</AttributeResources>";
    // The rows hold pointers into the strings above, which must therefore outlive the call below.
    // Row order matters, as the tests expect V30a to be the first variation of P30.
    const VariationText variations[] = {
        {"V30a", "magasep", "FB", "P30", v30a.c_str()},
        {"V30b", "magasep", "FB", "P30", v30b.c_str()},
        {"V30c", "magasep", "FB", "P30", v30c.c_str()},
        {"V38", "magasep", "FB", "P38", v38.c_str()},
        {"VHT", "magasep", "HT", "HT1", vht.c_str()},
        {"VHF", "tetorendszer", "HF", "HF1", vhf.c_str()},
    };
    return FixtureCatalogueXml(
        "<Family id=\"FB\" displayName=\"Falazóblokkok\"/>"
        "<Family id=\"HT\" displayName=\"Homlokzati téglák\"/>"
        "<Family id=\"HF\" displayName=\"Hódfarkú cserepek\"/>",
        "<Product id=\"P30\" displayName=\"Blokk 30\">"
        "<website>https://brenk.example/p30</website></Product>"
        "<Product id=\"P38\" displayName=\"Blokk 38\"/>"
        "<Product id=\"HT1\" displayName=\"Homlokzati tégla\"/>"
        "<Product id=\"HF1\" displayName=\"Hódfarkú\"/>",
        variations);
}

std::string AttributeXml() {
    return bpm::testing::FixtureAttributeXml();
}

// Members are built in the order of their declaration, so the special folder exists before its
// path goes into the environment variable, and the variable is set before the simulated host is
// built.
ControllerTest::ControllerTest()
    : specialVariable(platform::SpecialFolderVariable, special.Path().string()) {
    WriteTextFile(data / "brenk_attributes.xml", AttributeXml());
    WriteTextFile(data / "Brenk_product_DB_Current.xml", CatalogueXml());
    controller = std::make_unique<ApplicationController>(data.Path().string());
    controller->SetView(&view);
}

std::shared_ptr<ProductFamily> ControllerTest::FamilyNamed(const std::wstring& id) const {
    return controller->GetProductDB().FindProductFamily(id);
}

std::shared_ptr<Product> ControllerTest::ProductNamed(const std::wstring& id) const {
    return controller->GetProductDB().FindProduct(id);
}

std::shared_ptr<ProductVariation> ControllerTest::VariationNamed(const std::wstring& id) const {
    for (const auto& variation : controller->GetProductDB().GetVariations()) {
        if (variation->id == id) {
            return variation;
        }
    }
    // Recorded here because the null returned would otherwise compare equal to an empty selection
    // and let a test with a mistyped identifier pass.
    ADD_FAILURE() << "no variation of that identifier in the fixture";
    return nullptr;
}

std::vector<std::wstring> ControllerTest::Visible() const {
    std::vector<std::wstring> ids;
    for (const auto& variation : controller->GetFilteredVariations()) {
        ids.push_back(variation->id);
    }
    return ids;
}

}  // namespace bpm::testing
