#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace brenk::artwork {

// Images side by side in rows of `columns`, each at its own size on light and on dark ground
// and beneath that enlarged `zoom` times without smoothing, to judge the artwork pixel by
// pixel.
QImage DrawProofSheet(const std::vector<QImage>& images, int zoom, int columns);

}  // namespace brenk::artwork
