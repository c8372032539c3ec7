/*
 * Reads preprocessed resource sources, compiles them together into one resource image and writes
 * that image out as a C++ source. Control runs straight through main: parse the options, read each
 * input, compile, write the output, then write the depfile if one was asked for. A failure to
 * read, compile or write prints to standard error and ends the run with status 1. Both outputs go
 * through WriteIfChanged, which compares the new text with what is on disk before touching it.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/resource_compiler/CppSource.hpp"
#include "tools/resource_compiler/ResourceCompiler.hpp"

namespace {

namespace fs = std::filesystem;
using namespace brenk::rc;

// Leaves an unchanged file alone, so that the build does not recompile what it already has; a
// changed one is replaced whole, never left half written.
bool WriteIfChanged(const fs::path& path, const std::string& content) {
    const std::optional<SourceText> old = ReadSource(path);
    if (old && old->text == content) {
        return true;
    }
    // The partial file lies beside the target, so the rename stays within one folder and replaces
    // the old file in one step.
    const fs::path partial = path.string() + ".partial";
    {
        // The block closes the stream before the rename; the flush comes before the test so that a
        // failed buffered write shows in the stream's state.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << content;
        file.flush();
        if (!file) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, path, error);
    return !error;
}

std::string DepfilePath(const fs::path& path) {
    std::string escaped;
    for (const char c : path.generic_string()) {
        if (c == ' ' || c == '#' || c == '\\') {
            escaped += '\\';
        }
        escaped += c == '$' ? std::string("$$") : std::string(1, c);
    }
    return escaped;
}

// Builds one rule with the output as target and each input on its own continued line; with no
// inputs it is just the target, a colon and a line break.
std::string Depfile(const fs::path& output, const std::vector<fs::path>& inputs) {
    std::string rule = DepfilePath(fs::absolute(output)) + ":";
    for (const fs::path& input : inputs) {
        rule += " \\\n  " + DepfilePath(fs::absolute(input));
    }
    return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Compiles the add-on's resource sources (after the C preprocessor) into a C++ source "
        "that holds them as one resource image."};
    std::vector<std::string> inputs;
    std::string output;
    std::string function = "brenk::resources::CompiledImage";
    std::string header = "resources/CompiledResources.hpp";
    std::string imageFolder = ".";
    std::string depfile;
    app.add_option("sources", inputs, "Preprocessed resource sources")->required();
    app.add_option("-o,--output", output, "The C++ source to write")->required();
    app.add_option("--function", function, "Qualified name of the function to define");
    app.add_option("--header", header, "Include that declares the function");
    app.add_option("--images", imageFolder, "Folder of the image files the sources name");
    app.add_option("--depfile", depfile, "Also write the image files read, for the build");
    CLI11_PARSE(app, argc, argv);

    std::vector<SourceText> sources;
    for (const std::string& input : inputs) {
        std::optional<SourceText> source = ReadSource(input);
        if (!source) {
            std::cerr << "bpm-rc: cannot read " << input << "\n";
            return 1;
        }
        sources.push_back(std::move(*source));
    }
    const CompileResult result = CompileResources(sources, imageFolder);
    if (!result.Succeeded()) {
        for (const std::string& error : result.errors) {
            std::cerr << error << "\n";
        }
        std::cerr << "bpm-rc: " << result.errors.size()
                  << (result.errors.size() == 1 ? " error" : " errors") << ", nothing written\n";
        return 1;
    }
    if (!WriteIfChanged(output, CppSource(result.image, function, header))) {
        std::cerr << "bpm-rc: cannot write " << output << "\n";
        return 1;
    }
    if (!depfile.empty() && !WriteIfChanged(depfile, Depfile(output, result.imageFiles))) {
        std::cerr << "bpm-rc: cannot write " << depfile << "\n";
        return 1;
    }
    return 0;
}
