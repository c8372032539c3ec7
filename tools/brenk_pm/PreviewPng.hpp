#pragma once

#include <string>

#include "preview/DisplayList.hpp"

namespace brenk::tools {

// The preview as PNG bytes, painted by Qt in a Qt application made for it when the process has
// none (offscreen without a display). For brenk-pm-gui only: brenk-pm itself loads nothing of Qt.
std::string PreviewPng(const preview::DisplayList& list);

}  // namespace brenk::tools
