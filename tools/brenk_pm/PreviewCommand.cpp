/*
 * Turns a preview request into a picture file. RunPreview checks the request, loads the catalogue,
 * has either AttributeDrawing or VariationDrawing look up what to draw, and passes the resulting
 * Drawing to the renderer, whose display list becomes SVG or PNG. The lookup helpers report what
 * they cannot find or draw by throwing std::invalid_argument with a message for the user.
 * Descriptions and figures are taken from one loaded catalogue, which has to live until the
 * drawing is made.
 */
#include "tools/brenk_pm/PreviewCommand.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/SymbolChoices.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "figures/CatalogueStructures.hpp"
#include "figures/FiguresText.hpp"
#include "icon_rules/IconLimits.hpp"
#include "preview/CatalogueSource.hpp"
#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"
#include "support/FileReplacement.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/Arguments.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"

namespace brenk::tools {

namespace {

using preview::AttributeDescription;
using preview::PreviewSize;

// Used when --size is absent: the first for a drawing without side lines, the second for one with
// them.
constexpr PreviewSize kPlainSize{512, 384};
constexpr PreviewSize kWithFiguresSize{800, 400};
constexpr std::string_view kAttributeKinds = "fill, surface, building-material or composite";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Accepts a side only if the whole text is a decimal number within the limits. from_chars stops at
// the first character that is no digit, so "512px" is caught by comparing `end` with the end of
// the text; a number too large for int comes back as an error.
std::optional<int> Side(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        side < preview::kSmallestSide || side > preview::kLargestSide) {
        return std::nullopt;
    }
    return side;
}

// Splits at the first lower-case "x": for "512x384" the cross is at 3, giving "512" and "384". In
// "512x384x2" the second side is "384x2", which Side refuses. Text without a cross leaves both
// sides empty and ends in the same message.
PreviewSize ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width =
        cross == std::string::npos ? std::nullopt : Side(std::string_view(text).substr(0, cross));
    const std::optional<int> height =
        cross == std::string::npos ? std::nullopt : Side(std::string_view(text).substr(cross + 1));
    if (!width || !height) {
        throw std::invalid_argument("--size " + Quoted(text) + ": give WIDTHxHEIGHT in pixels, " +
                                    std::to_string(preview::kSmallestSide) + " to " +
                                    std::to_string(preview::kLargestSide) + " each (512x384)");
    }
    return {*width, *height};
}

// Replaces the converter's exception with one that names the option, so the user learns which
// argument is badly encoded.
std::wstring Wide(const std::string& text, std::string_view option) {
    try {
        return valkor::ToWide(text);
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string(option) + ": the name is not UTF-8");
    }
}

// What one preview draws: the attribute and the lines beside it.
struct Drawing {
    AttributeDescription description;
    // Whether this is empty also decides the default picture size in RunPreview.
    std::vector<std::string> sideLines;
};

// Looks up "KIND:NAME" in the loaded attributes. Only a composite brings figures, so the other
// kinds return no side lines.
Drawing AttributeDrawing(const CatalogueStartup& catalogue, figures::CatalogueFigures& figures,
                         const std::string& given) {
    // The first colon separates the two, so a name may hold colons itself: "fill:A:B" asks for the
    // fill "A:B".
    const std::size_t colon = given.find(':');
    if (colon == std::string::npos) {
        throw std::invalid_argument("--attribute " + Quoted(given) +
                                    ": give KIND:NAME, KIND one of " +
                                    std::string(kAttributeKinds));
    }
    const std::string kind = given.substr(0, colon);
    const std::string name = given.substr(colon + 1);
    const std::wstring wide = Wide(name, "--attribute");
    const auto& attributes = catalogue.attributes;
    // Builds the exception without throwing it, so each branch below can throw it in its own
    // check.
    const auto missing = [&]() {
        return std::invalid_argument("no " + kind + " named " + Quoted(name) +
                                     " in the attribute file");
    };
    if (kind == "fill") {
        const auto fill = attributes.FindFill(wide);
        if (!fill) {
            throw missing();
        }
        return {preview::DescribeFill(*fill), {}};
    }
    if (kind == "surface") {
        const auto surface = attributes.FindSurfaceMaterial(wide);
        if (!surface) {
            throw missing();
        }
        return {preview::DescribeSurface(*surface), {}};
    }
    if (kind == "building-material") {
        const auto material = attributes.FindBuildingMaterial(wide);
        if (!material) {
            throw missing();
        }
        return {preview::DescribeBuildingMaterial(*material), {}};
    }
    if (kind == "composite") {
        const auto composite = attributes.FindComposite(wide);
        if (!composite) {
            throw missing();
        }
        return {preview::DescribeComposite(*composite),
                figures::FiguresLines(figures.Composite(*composite))};
    }
    // An unknown kind is noticed only here, after the name has been converted, so a name that is
    // not UTF-8 is reported first.
    throw std::invalid_argument("--attribute " + Quoted(given) + ": unknown kind " + Quoted(kind) +
                                ", give one of " + std::string(kAttributeKinds));
}

// Finds the variation by exact identifier. The reference returned points into the catalogue's
// product database and is good only as long as the catalogue lives.
const ProductVariation& FindVariation(const CatalogueStartup& catalogue, const std::string& id) {
    const std::wstring wide = Wide(id, "--variation");
    const ProductVariation* found = nullptr;
    std::size_t count = 0;
    // The loop runs on after a match in order to count duplicates: two variations with the same
    // identifier make the request ambiguous, and it is refused rather than settled by taking one
    // of them.
    for (const auto& variation : catalogue.productDB.GetVariations()) {
        if (variation->id == wide) {
            found = variation.get();
            ++count;
        }
    }
    if (found == nullptr) {
        throw std::invalid_argument("no variation " + Quoted(id) + " in the product database");
    }
    if (count > 1) {
        throw std::invalid_argument(std::to_string(count) + " variations of the product database " +
                                    "are named " + Quoted(id) + "; the preview needs one");
    }
    return *found;
}

// Translates the usage word into its kind and checks that the variation offers it. The kind is the
// word's position in kVariationUsageTokens, so the order of that array must agree with the indices
// the usages return.
int UsageKind(const ProductVariation& variation, const std::string& id, const std::string& usage) {
    const auto token = std::find(kVariationUsageTokens.begin(), kVariationUsageTokens.end(), usage);
    const int kind = static_cast<int>(token - kVariationUsageTokens.begin());
    // Collects the usages passed on the way, for the message; it is complete only if the loop ends
    // without a match, which is the only case that uses it.
    std::string offered;
    for (const auto& each : variation.usages) {
        if (each->GetIndex() == kind) {
            return kind;
        }
        offered +=
            (offered.empty() ? "" : ", ") + std::string(VariationUsageToken(each->GetIndex()));
    }
    throw std::invalid_argument("variation " + Quoted(id) + " does not become a " + usage +
                                " (it becomes: " + (offered.empty() ? "nothing" : offered) + ")");
}

// Draws the section of the wall, slab, roof or mesh the variation becomes. The structure chosen is
// either a composite or a single building material with a thickness, and each is described in its
// own way.
Drawing StructureDrawing(const CatalogueStartup& catalogue, figures::CatalogueFigures& figures,
                         const ProductVariation& variation, const std::string& id, int kind) {
    const std::string usage(VariationUsageToken(kind));
    const std::optional<figures::VariationStructure> structure =
        figures::ChooseVariationStructure(catalogue.attributes, variation, kind);
    if (!structure) {
        throw std::invalid_argument("variation " + Quoted(id) + " builds no " + usage +
                                    ": it names neither a building material with a thickness "
                                    "nor a composite that the attribute file holds");
    }
    // Everything but a wall, so roofs and meshes too, is laid out as a slab.
    const preview::SectionLayout layout =
        kind == usage_kind::Wall ? preview::SectionLayout::Wall : preview::SectionLayout::Slab;
    Drawing drawing;
    if (structure->kind == figures::StructureKind::Composite) {
        // DescribeComposite is not given the layout here, so it is set on the description before
        // that is moved into the drawing.
        preview::CompositeDescription section = preview::DescribeComposite(*structure->composite);
        section.layout = layout;
        drawing.description = std::move(section);
    } else {
        drawing.description = preview::DescribeBasicStructure(*structure->buildingMaterial,
                                                              structure->thickness, layout);
    }
    // The title comes first and is added even if no figures are found, so a variation's section
    // always gets the wider default size.
    drawing.sideLines.push_back(id + " as " + usage);
    // A null result means there are no figures for this usage; the section is then drawn with its
    // title alone.
    if (const figures::VariationFigures* found = figures.Variation(variation, kind)) {
        for (std::string& line : figures::FiguresLines(*found->figures, found->heatFlow)) {
            drawing.sideLines.push_back(std::move(line));
        }
    }
    return drawing;
}

// The fill the usage's tool takes with the 2D symbol the dialog starts with.
Drawing FillDrawing(const CatalogueStartup& catalogue, const ProductVariation& variation,
                    const std::string& id) {
    // The mode selects which of the variation's fill names applies; 0 means that no 2D symbol is
    // chosen, so there is no name to look up.
    const int mode = Symbol2DMode(variation, FlagsOf(DefaultSymbolChoice(variation)));
    if (mode == 0) {
        throw std::invalid_argument("variation " + Quoted(id) +
                                    " chooses no 2D symbol, so its fill usage makes no fill");
    }
    const std::wstring& name = SymbolFillName(variation.attributeIds, mode);
    const auto fill = catalogue.attributes.FindFill(name);
    if (!fill) {
        // The replacing conversion is used for the message so that a name with invalid characters
        // can still be shown.
        throw std::invalid_argument("the fill " + Quoted(valkor::ToUtf8Replacing(name)) +
                                    " of variation " + Quoted(id) +
                                    " is not in the attribute file");
    }
    // The one title line makes this drawing count as having side lines, unlike the same fill asked
    // for with --attribute.
    return {preview::DescribeFill(*fill), {id + " as fill"}};
}

// Resolves the identifier before the usage, because the usages on offer depend on the variation.
// Kinds that create a section share one path, a fill has its own, and the remaining kinds are
// refused.
Drawing VariationDrawing(const CatalogueStartup& catalogue, figures::CatalogueFigures& figures,
                         const std::string& id, const std::string& usage) {
    const ProductVariation& variation = FindVariation(catalogue, id);
    const int kind = UsageKind(variation, id, usage);
    switch (kind) {
        case usage_kind::Wall:
        case usage_kind::Slab:
        case usage_kind::Roof:
        case usage_kind::Mesh:
            return StructureDrawing(catalogue, figures, variation, id, kind);
        case usage_kind::Fill:
            return FillDrawing(catalogue, variation, id);
        default:
            throw std::invalid_argument("a " + usage +
                                        " is a library part: it has no section or fill to preview");
    }
}

// A texture's picture beside the catalogue, as the library would hold it. The name comes from
// the catalogue, so a picture it leads to outside the data folder ("../", an absolute name, a
// link) is none.
preview::TextureFinder TexturesOf(const std::string& dataFolder) {
    // The folder is captured by value because the finder is called later, during rendering, when
    // the parameter may be gone.
    return [dataFolder](const std::string& name) -> std::optional<std::string> {
        const std::filesystem::path folder(dataFolder);
        // The first hit wins: for "brick", brick.png, brick.jpg and brick.jpeg in the data folder
        // itself, then the same three in its Textures folder.
        for (const std::filesystem::path& place : {folder, folder / "Textures"}) {
            for (const char* extension : {".png", ".jpg", ".jpeg"}) {
                // Joining with an absolute name discards `place` altogether, which is why the
                // result is checked against the folder below.
                const std::filesystem::path file = place / (name + extension);
                // With an error code, a path that cannot be examined counts as no file instead of
                // throwing and ending the preview.
                std::error_code error;
                if (std::filesystem::is_regular_file(file, error) &&
                    valkor::icons::ResolvesInside(file, folder)) {
                    return file.string();
                }
            }
        }
        return std::nullopt;
    };
}

}  // namespace

CLI::App* AddPreviewCommand(CLI::App& app, std::string& dataFolder, PreviewRequest& request) {
    CLI::App* command = app.add_subcommand(
        "preview",
        "Draw one attribute, or the section or fill a variation's usage creates with its figures "
        "beside it, as an SVG or PNG picture (exit statuses as for check)");
    AddDataOption(command, dataFolder);
    CLI::Option* attribute = command->add_option(
        "--attribute", request.attribute, "KIND:NAME, KIND one of " + std::string(kAttributeKinds));
    CLI::Option* variation =
        command->add_option("--variation", request.variation, "Variation identifier");
    CLI::Option* usage =
        command->add_option("--usage", request.usage, "The tool the variation becomes")
            ->check(CLI::IsMember(std::vector<std::string>(kVariationUsageTokens.begin(),
                                                           kVariationUsageTokens.end())));
    // An attribute rules out both other options, and those two require each other. RunPreview
    // relies on this when it reads the usage of a variation without testing it.
    attribute->excludes(variation)->excludes(usage);
    variation->needs(usage);
    usage->needs(variation);
    command->add_option("--out", request.out, "The picture to write: FILE.svg or FILE.png")
        ->required();
    command->add_option("--size", request.size,
                        "WIDTHxHEIGHT in pixels (default 512x384, 800x400 with figures)");
    return command;
}

bool WantsPng(const PreviewRequest& request) {
    // Lowering the extension makes "plan.PNG" count as PNG.
    return Lower(std::filesystem::path(request.out).extension().string()) == ".png";
}

// Checks everything that can be judged from the request alone before loading the catalogue, so a
// mistyped option fails at once. From there on the order is load, report problems, draw, write.
int RunPreview(const PreviewRequest& request, const PictureEncoder& png) {
    const bool wantsPng = WantsPng(request);
    if (!wantsPng && Lower(std::filesystem::path(request.out).extension().string()) != ".svg") {
        throw std::invalid_argument("--out " + Quoted(request.out) +
                                    ": name a .svg or a .png file");
    }
    if (wantsPng && !png) {
        throw std::invalid_argument("a PNG preview needs the painter of brenk-pm-gui");
    }
    if (!request.attribute && !request.variation) {
        throw std::invalid_argument("give --attribute KIND:NAME or --variation ID --usage KIND");
    }
    // Parsed this early so that a bad size is refused before the load; an empty text leaves the
    // choice until the side lines are known.
    const std::optional<PreviewSize> size =
        request.size.empty() ? std::nullopt : std::optional<PreviewSize>(ParseSize(request.size));

    const CatalogueStartup catalogue(request.dataFolder);
    // Works over the attributes of `catalogue`, so it must be declared after it and be destroyed
    // first.
    figures::CatalogueFigures figures(catalogue.attributes);
    const std::string errors = catalogue.ErrorText();
    // Problems in the catalogue do not stop the preview: they are printed before drawing starts,
    // and the picture is still written if what it needs was found.
    std::cerr << ProblemLines(errors) << std::flush;

    Drawing drawing = request.attribute ? AttributeDrawing(catalogue, figures, *request.attribute)
                                        : VariationDrawing(catalogue, figures, *request.variation,
                                                           *request.usage);
    preview::PreviewOptions options;
    // This must come before the next line, which moves the side lines away and would leave nothing
    // to test.
    options.size = size ? *size : drawing.sideLines.empty() ? kPlainSize : kWithFiguresSize;
    options.sideLines = std::move(drawing.sideLines);
    options.findTexture = TexturesOf(request.dataFolder);
    const preview::DisplayList list = preview::RenderPreview(drawing.description, options);
    // The picture is encoded in full before ReplaceFile is entered, so an encoder that throws
    // leaves an existing file as it was.
    valkor::ReplaceFile(request.out, wantsPng ? png(list) : preview::ToSvg(list));
    // The status reflects the load's problems, so it can report them even though the picture was
    // written.
    return StatusOfErrorText(errors);
}

}  // namespace brenk::tools
