#include "preview/Pens.hpp"

#include <array>

namespace brenk::preview {

namespace {

// Our own pen table, chosen for reading on screen: the low numbers are the black and grey
// contour and hatch pens, 19 is the white a cut fill's background commonly names, the rest a
// few clear colours for fills and surfaces.
constexpr std::array<PenStyle, 24> kPens = {{
    {{0, 0, 0}, 2.0},        // 1
    {{0, 0, 0}, 1.4},        // 2
    {{64, 64, 64}, 1.0},     // 3
    {{96, 96, 96}, 0.8},     // 4
    {{128, 128, 128}, 0.8},  // 5
    {{160, 160, 160}, 0.6},  // 6
    {{190, 40, 40}, 1.0},    // 7
    {{40, 110, 190}, 1.0},   // 8
    {{40, 150, 70}, 1.0},    // 9
    {{200, 130, 30}, 1.0},   // 10
    {{130, 70, 150}, 1.0},   // 11
    {{120, 80, 40}, 1.0},    // 12
    {{0, 0, 0}, 0.6},        // 13
    {{80, 80, 80}, 0.6},     // 14
    {{200, 200, 200}, 0.6},  // 15
    {{230, 230, 230}, 0.6},  // 16
    {{245, 240, 225}, 0.6},  // 17
    {{235, 235, 245}, 0.6},  // 18
    {{255, 255, 255}, 0.6},  // 19
    {{250, 235, 215}, 0.6},  // 20
    {{150, 60, 40}, 1.0},    // 21
    {{90, 90, 60}, 1.0},     // 22
    {{60, 90, 110}, 1.0},    // 23
    {{110, 110, 110}, 1.0},  // 24
}};

constexpr int kContourPens = 6;

}  // namespace

PenStyle PenOf(int pen) {
    const int count = static_cast<int>(kPens.size());
    // Past the table the black and grey pens repeat, so that an unknown number still draws as a
    // line one can see on any swatch.
    const int position = pen < 1 ? 0 : pen <= count ? pen - 1 : (pen - 1) % kContourPens;
    return kPens[static_cast<std::size_t>(position)];
}

}  // namespace brenk::preview
