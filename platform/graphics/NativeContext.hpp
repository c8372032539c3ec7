#pragma once

namespace NewDisplay {

class NativeImage;

// Draws into one image (NativeImage::GetContext); valid while that image lives.
class NativeContext {
public:
    // Filtering modes of DrawImage.
    static constexpr int NearestFiltering = 0;
    static constexpr int SmoothFiltering = 1;

    explicit NativeContext(NativeImage& target) : target(&target) {}

    // Draws `source` with its top-left corner at (x, y), scaled by (scaleX, scaleY), turned by
    // `rotation` radians (clockwise on the screen) about that corner, with `opacity` from 0 to
    // 1. Filtering 1 scales smoothly (shrinking averages the pixels); any other value takes the
    // nearest pixel. What falls outside the target is cut off; a scale of 0 or a value that is
    // not a number draws nothing.
    void DrawImage(const NativeImage& source, float scaleX, float scaleY, float rotation, double x,
                   double y, double opacity, int filtering);

private:
    NativeImage* target;
};

}  // namespace NewDisplay
