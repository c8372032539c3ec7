// brenk-catalogue-gen: writes a Brenk catalogue (attribute file and product database) into a
// folder, or prints what the sample needs besides the two files.
#include <CLI/CLI.hpp>
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>

#include "tools/catalogue_generator/CatalogueGenerator.hpp"

// The exit code is 0 on success, 1 when the generator throws and 2 when OUTDIR is missing; a
// faulty command line ends with CLI11's own code.
int main(int argc, char** argv) {
    CLI::App app{
        "Writes brenk_attributes.xml and Brenk_product_DB_Current.xml into OUTDIR: the "
        "hand-designed sample, or with --variations a catalogue of that many variations."};
    std::size_t variations = 0;
    std::size_t attributeCopies = 0;
    std::string folder;
    bool iconTable = false;
    bool libraryParts = false;
    app.add_option("--variations", variations,
                   "number of variations; 0 (the default) writes the sample");
    app.add_option("--attribute-copies", attributeCopies,
                   "how many copies of the sample's attributes the attribute file holds; later "
                   "copies of the products name those of an earlier one (0, the default: one "
                   "per copy of the products)");
    app.add_flag("--icon-table", iconTable,
                 "print the icon files the catalogue names, one per line: file width height "
                 "motif colour accent; writes no catalogue");
    app.add_flag("--library-parts", libraryParts,
                 "print the library part names the catalogue uses, one per line; writes no "
                 "catalogue");
    // Not marked as required, because the two printing modes work without a folder; the check
    // follows once they have returned.
    app.add_option("OUTDIR", folder, "folder to write the two files into");
    // The macro returns from main on a parse error and also for --help, so nothing below runs in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    const brenk::generator::GeneratorOptions options{variations, attributeCopies};
    try {
        // Tested first, so the icon table wins when both printing flags are given. It takes no
        // options: --variations does not change it.
        if (iconTable) {
            for (const auto& icon : brenk::generator::SampleIcons()) {
                // Single spaces separate the fields, so a reader can split a line on them only
                // while no field contains a space itself.
                std::cout << icon.fileName << ' ' << icon.width << ' ' << icon.height << ' '
                          << icon.motif << ' ' << icon.colour << ' ' << icon.accent << '\n';
            }
            return 0;
        }
        if (libraryParts) {
            for (const std::string& name : brenk::generator::LibraryPartNames(options)) {
                std::cout << name << '\n';
            }
            return 0;
        }
        if (folder.empty()) {
            // Messages go to stderr, which keeps them out of a list redirected from stdout.
            std::cerr << "brenk-catalogue-gen: OUTDIR is required\n" << app.help();
            return 2;
        }
        brenk::generator::WriteCatalogue(options, folder);
    } catch (const std::exception& error) {
        std::cerr << "brenk-catalogue-gen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
