/*
 * Turns generator options into an attribute file, a product file and a library manifest, either as
 * strings or as files in a folder. Both routes derive the same ReplicaPlan from the options and
 * pass the sample catalogue to the same writers, so they differ only in where the XmlWriter sends
 * its text. The manifest is built from the distinct part names the variations use.
 */
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/catalogue_generator/AttributeFileWriter.hpp"
#include "tools/catalogue_generator/LibraryManifest.hpp"
#include "tools/catalogue_generator/ProductFileWriter.hpp"
#include "tools/catalogue_generator/ReplicaPlan.hpp"
#include "tools/catalogue_generator/SampleCatalogue.hpp"
#include "tools/catalogue_generator/XmlWriter.hpp"

namespace brenk::generator {
namespace {

ReplicaPlan PlanFor(const GeneratorOptions& options) {
    return ReplicaPlan::For(options.variations, sample::Sample().catalogue.variations.size(),
                            options.attributeCopies);
}

template <typename Write>
void WriteFile(const std::filesystem::path& path, Write write) {
    // Binary mode prevents newline translation on Windows, which would make the bytes depend on
    // the platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error(std::string("cannot open for writing: ") + path.string());
    }
    // Finish stays inside the try block so that a runtime_error it raises also gets the path put
    // in front. Exceptions of other types pass through unchanged.
    try {
        XmlWriter out(&file);
        write(out);
        out.Finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("cannot write ") + path.string() + ": " +
                                 error.what());
    }
}

}  // namespace

CatalogueText GenerateCatalogue(const GeneratorOptions& options) {
    const Catalogue& catalogue = sample::Sample().catalogue;
    const ReplicaPlan plan = PlanFor(options);
    CatalogueText text;
    XmlWriter attributes;
    WriteAttributeFile(catalogue.attributes, plan, attributes);
    text.attributeFile = attributes.Finish();
    XmlWriter products;
    WriteProductFile(catalogue, plan, products);
    text.productFile = products.Finish();
    text.libraryFile = LibraryManifestText(LibraryPartNames(options));
    return text;
}

void WriteCatalogue(const GeneratorOptions& options, const std::filesystem::path& folder) {
    const Catalogue& catalogue = sample::Sample().catalogue;
    const ReplicaPlan plan = PlanFor(options);
    // Has to come before the first file is opened, because an output stream does not create
    // missing folders. An existing folder is accepted.
    std::filesystem::create_directories(folder);
    WriteFile(folder / kAttributeFileName,
              [&](XmlWriter& out) { WriteAttributeFile(catalogue.attributes, plan, out); });
    WriteFile(folder / kProductFileName,
              [&](XmlWriter& out) { WriteProductFile(catalogue, plan, out); });
    const std::filesystem::path library = folder / kLibraryFileName;
    std::ofstream(library, std::ios::binary | std::ios::trunc)
        << LibraryManifestText(LibraryPartNames(options));
    if (!std::ifstream(library)) {
        throw std::runtime_error(std::string("cannot write ") + library.string());
    }
}

std::vector<std::string> LibraryPartNames(const GeneratorOptions& options) {
    const Catalogue& catalogue = sample::Sample().catalogue;
    // Every copy uses the library parts of the first, which is the longest.
    const std::size_t count = PlanFor(options).VariationsOf(0);
    // The set both sorts and removes duplicates, and variations without a part are skipped: "B",
    // "", "A", "B" gives "A", "B".
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        if (!catalogue.variations[i].gsmObject.empty()) {
            names.insert(catalogue.variations[i].gsmObject);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<IconSpec> SampleIcons() {
    return sample::Sample().icons;
}

}  // namespace brenk::generator
