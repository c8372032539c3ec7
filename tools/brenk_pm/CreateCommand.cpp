#include "tools/brenk_pm/CreateCommand.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "catalogue/SymbolChoices.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "support/EchoText.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/CommandFiles.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/ProcessLifetime.hpp"
#include "tools/brenk_pm/SimulatedAddOnHost.hpp"

namespace brenk::tools {

namespace {

[[noreturn]] void Missing(const std::string& what, const std::string& id) {
    throw std::invalid_argument("No " + what + " " + valkor::EchoText(id) + " in the catalogue");
}

// The dialog offers only the selected type's families and the selected family's products: the
// child of that identifier, which is not the database's first of it when an identifier is given
// twice (the later one takes the variations).
template <class Child, class Parent>
std::shared_ptr<Child> ChildOf(const std::shared_ptr<Parent>& parent,
                               const std::shared_ptr<Child>& anyOfId, const std::string& childWhat,
                               const std::string& parentWhat) {
    for (const auto& child : parent->GetChildren()) {
        if (child->id == anyOfId->id) {
            return child;
        }
    }
    throw std::invalid_argument(childWhat + " " + valkor::EchoText(valkor::ToUtf8(anyOfId->id)) +
                                " is not in " + parentWhat + " " +
                                valkor::EchoText(valkor::ToUtf8(parent->id)));
}

// Selects type, family, product, variation and usage as the dialog does, and fails on the first
// one the catalogue lacks or the dialog would not offer.
void Select(ApplicationController& controller, const CreateRequest& request) {
    const ProductDB& db = controller.GetProductDB();
    const std::wstring typeId = valkor::ToWide(request.type);
    controller.SelectProductType(typeId, false);
    // The selection is read back to learn whether the identifier was found: no type at all, or a
    // type with another identifier, both count as missing.
    if (!controller.GetProductType() || controller.GetProductType()->id != typeId) {
        Missing("product type", request.type);
    }
    const auto anyFamily = db.FindProductFamily(valkor::ToWide(request.family));
    if (!anyFamily) {
        Missing("product family", request.family);
    }
    // The database search only proves that the identifier exists somewhere; the family used from
    // here on is the selected type's own child.
    const auto family =
        ChildOf(controller.GetProductType(), anyFamily, "Product family", "product type");
    controller.SelectProductFamily(family, false);
    const auto anyProduct = db.FindProduct(valkor::ToWide(request.product));
    if (!anyProduct) {
        Missing("product", request.product);
    }
    const auto product = ChildOf(family, anyProduct, "Product", "product family");
    controller.SelectProduct(product);

    const std::wstring variationId = valkor::ToWide(request.variation);
    std::shared_ptr<ProductVariation> variation;
    // Searches only the chosen product's variations, so an identifier that belongs to another
    // product is reported as missing. The first match wins.
    for (const auto& candidate : product->GetChildren()) {
        if (candidate->id == variationId) {
            variation = candidate;
            break;
        }
    }
    if (!variation) {
        Missing("variation", request.variation + " of product " + request.product);
    }
    controller.SelectVariation(variation);

    std::shared_ptr<VariationUsage> usage;
    for (const auto& candidate : variation->usages) {
        // Usages are matched by their token, such as "wall" or "slab", and the first one with that
        // token is taken.
        if (request.usage == VariationUsageToken(candidate->GetIndex())) {
            usage = candidate;
            break;
        }
    }
    if (!usage) {
        Missing("usage", request.usage + " of variation " + request.variation);
    }
    controller.SelectUsage(usage);
}

// A choice as --symbol names it: the empty symbol is "none" too, as it creates no 2D fill either.
std::string_view OptionOf(SymbolChoice choice) {
    return choice == SymbolChoice::Empty ? "none" : SymbolChoiceName(choice);
}

std::string Offered(const std::vector<SymbolChoice>& offered) {
    std::string text;
    for (const SymbolChoice choice : offered) {
        text += text.empty() ? "" : " or ";
        text += OptionOf(choice);
        if (choice == SymbolChoice::Empty) {
            text += " (the empty symbol)";
        } else if (choice == SymbolChoice::None) {
            text += " (it shows no 2D symbol choice)";
        } else if (offered.size() > 1 && choice == offered.front()) {
            text += " (the default)";
        }
    }
    return text;
}

// The radio the dialog would have selected: the one the option names, or the dialog's own
// default without one. A choice the dialog does not offer for the variation is refused.
SymbolChoice ChosenSymbol(const std::optional<std::string>& option,
                          const ProductVariation& variation) {
    if (!option) {
        return DefaultSymbolChoice(variation);
    }
    const std::vector<SymbolChoice> offered = OfferedSymbolChoices(variation);
    for (const SymbolChoice choice : offered) {
        if (OptionOf(choice) == *option) {
            return choice;
        }
    }
    throw std::invalid_argument("The dialog cannot choose the 2D symbol " + *option +
                                " for variation " + valkor::ToUtf8(variation.id) + ": it offers " +
                                Offered(offered));
}

}  // namespace

int RunCreate(const CreateRequest& request) {
    if (request.symbol && *request.symbol != "vector" && *request.symbol != "bitmap" &&
        *request.symbol != "none") {
        throw std::invalid_argument("Unknown 2D symbol " + *request.symbol +
                                    " (vector, bitmap or none)");
    }
    RefuseOutputsOverInputs({request.dataFolder, request.projectFile, request.saveFile, {}});
    SimulatedAddOnHost addOnHost(request.dataFolder, request.projectFile);
    platform::SimulatedArchiCAD& host = addOnHost.Host();

    // Kept to the end of the process: nothing needs the catalogue's teardown.
    ApplicationController& controller =
        KeepUntilExit(std::make_unique<ApplicationController>(request.dataFolder));
    Select(controller, request);
    const SymbolFlags flags = FlagsOf(ChosenSymbol(request.symbol, *controller.GetVariation()));
    controller.Create(flags.vectorChosen, flags.bitmapChosen);

    const std::string report = controller.ErrorText();
    const std::string document =
        "{\n\"report\": " +
        nlohmann::json(report).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
        ",\n\"project\": " +
        platform::ProjectToJson(host.Project())
            .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
        "\n}\n";
    if (request.saveFile) {
        host.SaveProject(*request.saveFile);
    }
    std::cout << document << std::flush;
    return StatusOfErrorText(report);
}

}  // namespace brenk::tools
