/*
 * Command-line tool that paints the add-on's artwork in code and saves it as PNG into the files
 * the resource sources name. It parses the sources, matches each image entry to a drawing by
 * resource number, checks the drawn size against the file name, and saves the picture. Pictures
 * that pass are kept in a map from which the optional proof sheets and dialog mock-up are made. A
 * picture that fails is reported and the run goes on, yet the exit code is then 1.
 */
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "resources/ResourceIds.hpp"
#include "tools/artwork/Brand.hpp"
#include "tools/artwork/CategoryButtons.hpp"
#include "tools/artwork/Mockup.hpp"
#include "tools/artwork/Pictures.hpp"
#include "tools/artwork/ProofSheet.hpp"
#include "tools/artwork/UsageIcons.hpp"
#include "tools/resource_compiler/ImageFile.hpp"
#include "tools/resource_compiler/ResourceCompiler.hpp"

namespace {

namespace fs = std::filesystem;
namespace art = brenk::artwork;
namespace ids = brenk::resources;

// Every picture and icon of the add-on by its resource number; the file each goes to is the one
// the resource sources name for that number.
std::map<int, std::function<QImage()>> Drawings() {
    std::map<int, std::function<QImage()>> drawings;
    drawings[ids::BannerPicture] = art::DrawBanner;
    drawings[ids::SidePicture] = art::DrawSidePanel;
    for (int i = 0; i < ids::CategoryCount; ++i) {
        // The index is captured by value because the lambda runs after the loop variable is gone;
        // nothing is painted until main calls it.
        drawings[ids::CategoryIcon(i)] = [i] { return art::DrawCategoryButton(i); };
    }
    for (int i = 0; i < ids::UsageCount; ++i) {
        drawings[ids::UsageIcon(i)] = [i] { return art::DrawUsageIcon(i); };
    }
    return drawings;
}

// Looks at the alpha of the pixels and stops at the first one below 255. An image with no pixels
// counts as opaque.
bool IsOpaque(const QImage& image) {
    // ARGB32 puts each pixel in one 32-bit value, which is what the cast of the scan line to QRgb
    // relies on.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

// Opaque pictures are written without an alpha channel: smaller, and the same to look at.
bool Save(const QImage& image, const fs::path& path) {
    const QImage written = IsOpaque(image) ? image.convertToFormat(QImage::Format_RGB888)
                                           : image.convertToFormat(QImage::Format_ARGB32);
    return written.save(QString::fromStdString(path.string()), "PNG");
}

// One sheet for each kind of artwork, enlarged as far as suits its size.
bool WriteProofSheets(const std::map<int, QImage>& drawn, const fs::path& folder) {
    // Takes the drawn images numbered first to first + count - 1, in that order, and leaves out
    // those that were not drawn; a sheet whose list ends up empty is not written.
    const auto pick = [&drawn](int first, int count) {
        std::vector<QImage> images;
        for (int number = first; number < first + count; ++number) {
            if (drawn.contains(number)) {
                images.push_back(drawn.at(number));
            }
        }
        return images;
    };
    struct Sheet {
        const char* name;
        std::vector<QImage> images;
        int zoom;
        int columns;
    };
    const std::vector<Sheet> sheets{
        {"Banner.png", pick(ids::BannerPicture, 1), 2, 1},
        {"SidePanel.png", pick(ids::SidePicture, 1), 2, 1},
        {"CategoryButtons.png", pick(ids::FirstCategoryIcon, ids::CategoryCount), 3, 3},
        {"UsageIcons.png", pick(ids::FirstUsageIcon, ids::UsageCount), 6, 7},
    };
    // The error_code overload keeps a failed create_directories from throwing; a folder that
    // cannot be made shows when saving a sheet into it returns false.
    std::error_code error;
    fs::create_directories(folder, error);
    for (const Sheet& sheet : sheets) {
        if (sheet.images.empty()) {
            continue;
        }
        const QString path = QString::fromStdString((folder / sheet.name).string());
        if (!art::DrawProofSheet(sheet.images, sheet.zoom, sheet.columns).save(path, "PNG")) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so the variable has to be
    // set first. With offscreen the tool needs no display, and a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);

    CLI::App cli{
        "Draws the add-on's pictures and icons into the files that its resource sources name."};
    std::vector<std::string> sources;
    std::string imageFolder = ".";
    std::string mockup;
    std::string proof;
    int scale = 1;
    cli.add_option("sources", sources, "Preprocessed resource sources")->required();
    cli.add_option("--images", imageFolder, "Folder the sources' image file names start from");
    cli.add_option("--mockup", mockup, "Also draw a mock-up of the product-manager dialog");
    cli.add_option("--proof", proof, "Also draw proof sheets of the artwork into this folder");
    cli.add_option("--scale", scale, "Enlargement of the mock-up")->check(CLI::Range(1, 4));
    // On --help or a bad argument the macro returns from main here, with the exit code CLI11
    // chooses.
    CLI11_PARSE(cli, argc, argv);

    try {
        art::LoadBrandFonts();
        std::vector<brenk::rc::SourceText> texts;
        for (const std::string& source : sources) {
            std::optional<brenk::rc::SourceText> text = brenk::rc::ReadSource(source);
            if (!text) {
                std::cerr << "bpm-artwork: cannot read " << source << "\n";
                return 1;
            }
            texts.push_back(std::move(*text));
        }
        brenk::rc::Diagnostics diagnostics;
        const brenk::rc::ResourceSet resources =
            brenk::rc::ParseResourceSources(texts, imageFolder, diagnostics);
        // The parse errors are all printed before giving up, and no picture has been drawn or
        // written by then.
        for (const std::string& error : diagnostics.Errors()) {
            std::cerr << error << "\n";
        }
        if (diagnostics.HasErrors()) {
            return 1;
        }

        std::map<int, std::function<QImage()>> drawings = Drawings();
        std::map<int, QImage> drawn;
        bool failed = false;
        for (const brenk::rc::ImageSource& image : resources.images) {
            const auto drawing = drawings.find(image.number);
            if (drawing == drawings.end()) {
                std::cerr << brenk::rc::Describe(image.location) << ": no drawing for image "
                          << image.number << "\n";
                failed = true;
                continue;
            }
            const QImage picture = drawing->second();
            // The file name has to state the picture's size, so a name without one is refused just
            // like a wrong one. The banner, 884 x 83, is saved only under a name from which those
            // two numbers are read.
            const auto named = brenk::rc::SizeInFileName(image.file.filename().string());
            if (!named || static_cast<int>(named->width) != picture.width() ||
                static_cast<int>(named->height) != picture.height()) {
                std::cerr << brenk::rc::Describe(image.location) << ": the drawing for image "
                          << image.number << " is " << picture.width() << " x " << picture.height()
                          << ", not what " << image.file.filename().string() << " says\n";
                failed = true;
                continue;
            }
            if (!Save(picture, image.file)) {
                std::cerr << "bpm-artwork: cannot write " << image.file.string() << "\n";
                failed = true;
                continue;
            }
            drawn[image.number] = picture;
            // Removed only after a successful save, so a second source entry with the same number
            // finds no drawing and fails the run.
            drawings.erase(drawing);
        }
        for (const auto& [number, drawing] : drawings) {
            std::cerr << "bpm-artwork: the sources name no file for image " << number << "\n";
            failed = true;
        }
        // Gets just the pictures that were saved, so a sheet may lack some after a failure above.
        if (!proof.empty() && !WriteProofSheets(drawn, proof)) {
            std::cerr << "bpm-artwork: cannot write the proof sheets into " << proof << "\n";
            return 1;
        }
        if (!mockup.empty()) {
            const brenk::rc::DialogSource* dialog = nullptr;
            // The loop runs to the end: if several dialogs carry the number, the last is taken.
            // The pointer stays valid because resources is const and outlives the mock-up.
            for (const brenk::rc::DialogSource& candidate : resources.dialogs) {
                if (candidate.number == ids::MainDialog) {
                    dialog = &candidate;
                }
            }
            if (dialog == nullptr) {
                std::cerr << "bpm-artwork: the sources hold no dialog " << ids::MainDialog
                          << " for the mock-up\n";
                return 1;
            }
            if (!art::DrawMockup(*dialog, drawn, scale)
                     .save(QString::fromStdString(mockup), "PNG")) {
                std::cerr << "bpm-artwork: cannot write " << mockup << "\n";
                return 1;
            }
        }
        // Failures of single pictures surface here, after the proof sheets and the mock-up have
        // had their turn.
        return failed ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "bpm-artwork: " << error.what() << "\n";
        return 1;
    }
}
