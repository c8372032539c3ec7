#pragma once

#include <QImage>
#include <QString>

namespace brenk::artwork {

// The name shown on a category button; where it does not fit one line it breaks after
// `firstLine` (with a hyphen when the break falls inside a word).
struct CategoryLabel {
    QString name;
    QString firstLine;
    QString secondLine;
    bool hyphen = false;
};

// The six categories, in button order.
CategoryLabel CategoryLabelOf(int category);

// The face of category button `category` (0..5), 144 x 42: its pictogram and its name.
QImage DrawCategoryButton(int category);

}  // namespace brenk::artwork
