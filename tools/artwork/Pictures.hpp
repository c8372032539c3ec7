#pragma once

#include <QImage>

namespace brenk::artwork {

// The banner across the top of the product-manager dialog (884 x 83).
QImage DrawBanner();

// The backdrop of the dialog's left column (164 x 490); the category buttons lie on it at
// x 6..156, y 8..326.
QImage DrawSidePanel();

}  // namespace brenk::artwork
