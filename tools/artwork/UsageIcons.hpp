#pragma once

#include <QImage>

namespace brenk::artwork {

// The seven usages, in usage order: wall, slab, roof, fill, mesh, object, skylight.
inline constexpr int kUsageCount = 7;

// The icon of the tool a usage makes (usage 0..6), 28 x 24, on a transparent ground.
QImage DrawUsageIcon(int usage);

}  // namespace brenk::artwork
