/*
 * Takes source texts all the way to one resource image: parse, load the image files, check, and
 * build only if no step reported an error. One Diagnostics object goes through the steps, so a
 * failed run lists the faults of all of them together. The loaded bytes travel beside the resource
 * set, in the same order as its images.
 */
#include "tools/resource_compiler/ResourceCompiler.hpp"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/resources/ResourceImage.hpp"
#include "tools/resource_compiler/ImageFile.hpp"
#include "tools/resource_compiler/ResourceChecker.hpp"
#include "tools/resource_compiler/ResourceParser.hpp"

namespace brenk::rc {

namespace {

namespace rs = platform::resources;

// Needs resources that passed the checks, and one entry in `imageBytes` for each image, because
// the two lists are matched by index.
std::vector<std::byte> BuildImage(const ResourceSet& resources,
                                  const std::vector<std::vector<std::byte>>& imageBytes) {
    rs::ResourceImageWriter writer;
    for (const StringsSource& strings : resources.strings) {
        std::vector<std::string> texts;
        for (const StringItemSource& item : strings.items) {
            // The item's number is not handed on; the order of the texts carries it, which the
            // check has confirmed.
            texts.push_back(item.text);
        }
        writer.AddStrings(strings.number, texts);
    }
    for (const IdentifierSource& identifier : resources.identifiers) {
        writer.AddIdentifier(identifier.number, identifier.identifier);
    }
    for (std::size_t i = 0; i < resources.images.size(); ++i) {
        writer.AddImage(resources.images[i].type, resources.images[i].number, imageBytes[i]);
    }
    for (const DialogSource& source : resources.dialogs) {
        rs::DialogResource dialog{source.title, source.frame, {}};
        for (const DialogItemSource& item : source.items) {
            dialog.items.push_back(item.item);
        }
        writer.AddDialog(source.number, dialog);
    }
    return writer.Finish();
}

}  // namespace

std::optional<SourceText> ReadSource(const std::filesystem::path& path) {
    // Binary mode leaves line endings as they are; the tokenizer skips a carriage return as a
    // blank.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return SourceText{path.string(), content.str()};
}

ResourceSet ParseResourceSources(const std::vector<SourceText>& sources,
                                 const std::filesystem::path& imageFolder,
                                 Diagnostics& diagnostics) {
    ResourceSet resources;
    for (const SourceText& source : sources) {
        ParseResourceSource(source.text, source.name, imageFolder, resources, diagnostics);
    }
    return resources;
}

CompileResult CompileResources(const std::vector<SourceText>& sources,
                               const std::filesystem::path& imageFolder) {
    Diagnostics diagnostics;
    const ResourceSet resources = ParseResourceSources(sources, imageFolder, diagnostics);
    CompileResult result;
    std::vector<std::vector<std::byte>> imageBytes;
    for (const ImageSource& image : resources.images) {
        // Recorded before loading, so the list also names files that could not be loaded and is
        // filled when the compile fails.
        result.imageFiles.push_back(image.file);
        std::optional<std::vector<std::byte>> bytes = LoadImageFile(image, diagnostics);
        // The empty entry keeps later indexes in step with the images. It is not written out,
        // since the error reported for the file stops the run before BuildImage.
        imageBytes.push_back(bytes ? std::move(*bytes) : std::vector<std::byte>());
    }
    CheckResources(resources, diagnostics);
    if (diagnostics.HasErrors()) {
        result.errors = diagnostics.Errors();
        return result;
    }
    result.image = BuildImage(resources, imageBytes);
    return result;
}

}  // namespace brenk::rc
