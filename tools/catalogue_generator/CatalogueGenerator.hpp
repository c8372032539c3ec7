#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Writes Brenk catalogues: the attribute file and the product database, either the hand-designed
// sample or a larger catalogue of the same shape for measurements. Everything is deterministic:
// the same options always give the same bytes.
namespace brenk::generator {

inline constexpr const char* kAttributeFileName = "brenk_attributes.xml";
inline constexpr const char* kProductFileName = "Brenk_product_DB_Current.xml";
inline constexpr const char* kLibraryFileName = "Brenk_2014.lib";

struct GeneratorOptions {
    // 0 writes the hand-designed sample. Any other value writes exactly that many variations:
    // the sample first, then numbered copies of it (ids and attribute names get a suffix), the
    // last copy cut short; the attribute file grows with every copy.
    std::size_t variations = 0;
    // How many of those copies the attribute file holds; 0 (the default) one per copy. Fewer
    // make a smaller attribute file beside the same product file: a copy past them names the
    // attributes of copy (copy modulo attributeCopies), so every name still resolves.
    std::size_t attributeCopies = 0;
};

// Both files of one catalogue as UTF-8 text.
struct CatalogueText {
    std::string attributeFile;
    std::string productFile;
    // The simulated library's manifest of every library part the variations name.
    std::string libraryFile;
};

// Builds both files in memory. Suits tests and small catalogues; large ones are better written
// with WriteCatalogue, which streams.
CatalogueText GenerateCatalogue(const GeneratorOptions& options);

// Creates the folder if needed and writes kAttributeFileName, kProductFileName and
// kLibraryFileName into it,
// replacing existing files. Throws std::runtime_error naming the file when one cannot be written.
void WriteCatalogue(const GeneratorOptions& options, const std::filesystem::path& folder);

// The distinct library-part names (`gsmObject` values) the catalogue's variations use, sorted.
// Copies of the sample share the sample's library parts.
std::vector<std::string> LibraryPartNames(const GeneratorOptions& options);

// One icon file the sample refers to. The drawing itself is left to scripts/make-sample-icons;
// the generator only says what each file shows, so that names in the XML and files agree.
struct IconSpec {
    std::string fileName;  // in the Icons folder; .png or .jpg
    int width = 0;
    int height = 0;
    std::string motif;   // what the picture shows, e.g. "falazat", "teto"
    std::string colour;  // main colour, "#rrggbb"
    std::string accent;  // darker companion colour, "#rrggbb"
};

// Every icon file name the catalogue uses (copies reuse the sample's), sorted by file name.
std::vector<IconSpec> SampleIcons();

}  // namespace brenk::generator
