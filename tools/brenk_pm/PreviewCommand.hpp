#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

#include "preview/DisplayList.hpp"

namespace brenk::tools {

// What `brenk-pm preview` is asked to do: one attribute ("KIND:NAME") or one variation's usage,
// the picture to write (.svg or .png) and its size ("WxH"; empty: the default).
struct PreviewRequest {
    std::string dataFolder;
    std::optional<std::string> attribute;
    std::optional<std::string> variation;
    std::optional<std::string> usage;
    std::string out;
    std::string size;
};

// Declares the subcommand "preview" and its options on `app` (its --data into `dataFolder`),
// writing into `request`; both must outlive the parse. brenk-pm and brenk-pm-gui both declare it
// thus. Returns the subcommand.
CLI::App* AddPreviewCommand(CLI::App& app, std::string& dataFolder, PreviewRequest& request);

// Whether the request's picture is a PNG file (its name ends in ".png", in any case), which
// needs Qt to paint.
bool WantsPng(const PreviewRequest& request);

// The bytes of a picture file of a display list.
using PictureEncoder = std::function<std::string(const preview::DisplayList&)>;

// Loads the folder as `check` does, draws the preview (a variation's: the section or fill its
// usage creates, with its figures beside a section) and writes it whole to the request's file:
// SVG, or what `png` encodes for a PNG file. The load's problem lines go to standard error;
// returns the exit status of their text. Throws std::invalid_argument with the reason for an
// unknown kind, attribute, variation or usage, a usage that builds nothing to draw, a bad size
// or file type, or a PNG file without `png`; valkor::FileReplacementError for a file that cannot
// be written (nothing is left of it); and what the load throws.
int RunPreview(const PreviewRequest& request, const PictureEncoder& png = {});

}  // namespace brenk::tools
