// The selection file on any bytes, in the simulated host: restored twice (as two runs of the
// command in one process do), which must end on the same selection, saved, and restored by a new
// controller, which must end on the selection the first one saved. Nothing may be thrown.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "fuzz/FuzzInput.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/TextConversion.hpp"
#include "tests/common/CapturedStream.hpp"

namespace {

namespace fs = std::filesystem;

// The restore reads the product tree only: the attributes are left out, which costs a few
// error lines and keeps every run short.
constexpr char kNoAttributes[] = "<AttributeFile><RegisteredAttributes/></AttributeFile>";

const std::string& CatalogueText() {
    static const std::string text = [] {
        std::ifstream file(fs::path(BPM_FUZZ_CATALOGUE) / brenk::kProductDBFileName,
                           std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return text;
}

brenk::CatalogueStartup LoadCatalogue() {
    const valkor::ParsedXmlFile attributeFile(brenk::kAttributeFileName, kNoAttributes);
    const valkor::ParsedXmlFile productFile(brenk::kProductDBFileName, CatalogueText());
    return brenk::CatalogueStartup(valkor::ac::LoadAttributeDatabase(attributeFile),
                                   brenk::LoadProductDB(productFile));
}

std::string Selection(const brenk::ApplicationController& controller) {
    std::string text;
    for (const brenk::ProductDBElement* element :
         {static_cast<const brenk::ProductDBElement*>(controller.GetProductType().get()),
          static_cast<const brenk::ProductDBElement*>(controller.GetProductFamily().get()),
          static_cast<const brenk::ProductDBElement*>(controller.GetProduct().get())}) {
        text += element != nullptr ? valkor::ToUtf8(element->id) : "-";
        text += '\n';
    }
    return text;
}

fs::path SelectionFile() {
    return bpm::fuzz::ScratchFolder() / "Graphisoft-Brenk" / "BrenkProductManagerData.xml";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::create_directories(SelectionFile().parent_path());
    setenv(platform::SpecialFolderVariable, bpm::fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bpm::fuzz::WriteScratchFile(SelectionFile(), bpm::fuzz::InputText(data, size));
    const bpm::testing::CapturedStream console(std::cout);
    platform::SimulatedArchiCAD host;
    const platform::HostScope scope(host);

    brenk::ApplicationController controller(LoadCatalogue());
    controller.RestoreSelection();
    const std::string restored = Selection(controller);
    controller.RestoreSelection();
    if (Selection(controller) != restored) {
        std::fprintf(stderr, "restored once\n%sand again\n%s", restored.c_str(),
                     Selection(controller).c_str());
        std::abort();
    }
    controller.SaveSelection();

    // A file without a type restores nothing at all, whatever family it names.
    if (!controller.GetProductType()) {
        return 0;
    }
    brenk::ApplicationController next(LoadCatalogue());
    next.RestoreSelection();
    if (Selection(next) != restored) {
        std::fprintf(stderr, "the saved selection\n%srestores as\n%s", restored.c_str(),
                     Selection(next).c_str());
        std::abort();
    }
    return 0;
}
