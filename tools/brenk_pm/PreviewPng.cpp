/*
 * Encodes a display list as PNG, making sure the application exists before any painting starts.
 */
#include "tools/brenk_pm/PreviewPng.hpp"

#include "platform/dg/Application.hpp"
#include "preview/png/PngWriter.hpp"

namespace brenk::tools {

std::string PreviewPng(const preview::DisplayList& list) {
    DG::EnsureApplication();
    return preview::EncodePng(list);
}

}  // namespace brenk::tools
