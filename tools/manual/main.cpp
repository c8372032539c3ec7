/*
 * Command-line entry point that joins the steps: it loads the screenshot, reads the interface
 * texts from the compiled-in resources, composes the content from them and writes the PDF. The
 * hash seed and the platform choice have to be settled before the Qt application object exists.
 */
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QHashSeed>
#include <QImage>
#include <exception>
#include <iostream>
#include <string>

#include "resources/CompiledResources.hpp"
#include "tools/manual/ManualContent.hpp"
#include "tools/manual/ManualWriter.hpp"
#include "tools/manual/UiTexts.hpp"

int main(int argc, char** argv) {
    // Qt orders what it writes (the fonts of a PDF among them) by hashes that are seeded at
    // random in every process; a fixed seed gives the same bytes on every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Qt reads the variable when the application is constructed. The offscreen platform needs no
    // display; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);

    CLI::App cli{
        "Typesets the add-on's user manual as a PDF, with a screenshot of the product-manager "
        "dialog (brenk-pm dialog --screenshot) and the texts of the add-on's resources."};
    std::string screenshotFile;
    std::string output;
    cli.add_option("--screenshot", screenshotFile, "PNG of the dialog's client area")->required();
    cli.add_option("--output", output, "The PDF file to write (replaced once complete)")
        ->required();
    // The macro returns from main itself, for bad arguments and for --help.
    CLI11_PARSE(cli, argc, argv);

    try {
        const QImage screenshot(QString::fromStdString(screenshotFile));
        // QImage does not throw: a missing or undecodable file gives a null image.
        if (screenshot.isNull()) {
            std::cerr << "bpm-manual: cannot read the picture " << screenshotFile << "\n";
            return 1;
        }
        const brenk::manual::UiTexts ui =
            brenk::manual::ReadUiTexts(brenk::resources::CompiledImage());
        const brenk::manual::ManualContent content =
            brenk::manual::ComposeManual(ui, BPM_ADDON_FILE_NAME);
        brenk::manual::WriteManual(content, ui, screenshot,
                                   std::string(BPM_ADDON_NAME) + " " + BPM_VERSION, output);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bpm-manual: " << error.what() << "\n";
        return 1;
    }
}
