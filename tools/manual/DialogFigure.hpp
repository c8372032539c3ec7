#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "tools/manual/ManualContent.hpp"
#include "tools/manual/UiTexts.hpp"

namespace brenk::manual {

// Draws the screenshot of the dialog into `target` (keeping its proportions: the target's
// height is taken from its width) with a thin frame and the numbered callouts as vector badges
// of `badgeRadius` device units. The screenshot must be the dialog's client area at its own
// size, as the callouts are placed by the items' rectangles.
void DrawDialogFigure(QPainter& painter, const QRectF& target, const QImage& screenshot,
                      const UiTexts& ui, const std::vector<Callout>& callouts, double badgeRadius);

}  // namespace brenk::manual
