#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace NewDisplay {

class NativeContext;

// A decoded picture. Copies are independent (drawing into one leaves the others as they were)
// and cheap until one is drawn into.
class NativeImage {
public:
    // The host's encoding codes.
    static constexpr int PngEncoding = 1;
    static constexpr int JpegEncoding = 0;
    static constexpr int OtherEncoding = 2;  // any format, told by the bytes

    // An empty image (0 x 0).
    NativeImage();
    // Decodes `size` bytes in the given encoding: PNG bytes only as PNG, JPEG bytes only as
    // JPEG, other ones by their content. Bytes that do not decode, a null pointer, an unknown
    // code and a picture too large for an icon (valkor::icons::IsTooLargeToShow) give an empty
    // image; nothing throws.
    NativeImage(const void* bytes, std::size_t size, int encoding);
    // The same, decoded straight to `width` x `height` pixels (smoothly, without holding the
    // picture at its own size where the format allows): for a picture shown smaller than it
    // is. Empty for a size below 1.
    NativeImage(const void* bytes, std::size_t size, int encoding, std::int32_t width,
                std::int32_t height);
    // A transparent image of the given size, of the same kind as `sameKindAs` (every image here
    // is of one kind, with an alpha channel). Empty for a size below 1 or too large to hold.
    NativeImage(std::int32_t width, std::int32_t height, const NativeImage& sameKindAs);

    NativeImage(const NativeImage& other);
    NativeImage& operator=(const NativeImage& other);
    ~NativeImage();

    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    bool IsEmpty() const;

    // Draws into this image; the context must not outlive it.
    NativeContext GetContext();

private:
    friend struct ImageAccess;
    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace NewDisplay
