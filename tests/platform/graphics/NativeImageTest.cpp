/*
 * Checks decoding and drawing of images by encoding small Qt pictures in memory, building images
 * from the bytes and reading sizes and pixels back. The first tests cover the encoding codes, the
 * size limit and decoding to a requested size; one of them reads icon files from the source tree.
 * The drawing tests then compose images through a target's context, varying scale, angle,
 * position, opacity and filtering. Failure shows as an empty image or an untouched target, not as
 * an exception.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

#include "platform/graphics/NativeContext.hpp"
#include "platform/graphics/NativeImage.hpp"
#include "platform/graphics/qt/NativeImageData.hpp"
#include "tests/platform/TestPictures.hpp"

namespace bpm::testing {
namespace {

using NewDisplay::NativeImage;

// The length is passed along with the pointer because encoded pictures may contain zero bytes.
NativeImage Decoded(const std::string& bytes, int encoding) {
    return NativeImage(bytes.data(), bytes.size(), encoding);
}

// PNG is lossless and keeps alpha, so the pixels survive the round trip and tests can compare
// colours exactly.
NativeImage FromQImage(const QImage& image) {
    return Decoded(Encoded(image, "PNG"), NativeImage::PngEncoding);
}

// The position has to lie inside the image, as QImage::pixelColor gives no valid colour outside
// it.
QColor PixelOf(const NativeImage& image, int x, int y) {
    return NewDisplay::ImageAccess::Pixels(image).pixelColor(x, y);
}

struct DecodeCase {
    std::string name;
    std::string bytes;
    // As the cases use it, 0 stands for JPEG, 1 for PNG and 2 for finding the format from the
    // content.
    int encoding;
    bool decodes;
};

// Without this GoogleTest would print the raw bytes of the encoded picture on a failure.
void PrintTo(const DecodeCase& value, std::ostream* out) {
    *out << value.name;
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesWhatTheCodeNamesAndNothingElse) {
    const DecodeCase& decode = GetParam();
    const NativeImage image = Decoded(decode.bytes, decode.encoding);
    EXPECT_EQ(image.IsEmpty(), !decode.decodes);
    // 20 x 10 is the size of the pictures encoded below; an empty image reports 0 for both sides.
    EXPECT_EQ(image.GetWidth(), decode.decodes ? 20 : 0);
    EXPECT_EQ(image.GetHeight(), decode.decodes ? 10 : 0);
}

// Both come from the same red picture, so the cases differ in encoding alone.
const std::string png = Encoded(Filled(20, 10, Qt::red), "PNG");
const std::string jpeg = Encoded(Filled(20, 10, Qt::red), "JPEG");

// A named format is binding: good bytes under the other format's code give an empty image, with no
// fallback to their content. Half a PNG gives nothing either, rather than a partial picture, and
// neither does a good PNG under the unknown code 7.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeTest,
    ::testing::Values(
        DecodeCase{"PngAsPng", png, 1, true}, DecodeCase{"JpegAsJpeg", jpeg, 0, true},
        DecodeCase{"PngByContent", png, 2, true}, DecodeCase{"JpegByContent", jpeg, 2, true},
        DecodeCase{"JpegCalledPng", jpeg, 1, false}, DecodeCase{"PngCalledJpeg", png, 0, false},
        DecodeCase{"TruncatedPng", png.substr(0, png.size() / 2), 1, false},
        DecodeCase{"Junk", "no picture at all", 2, false}, DecodeCase{"NoBytes", "", 2, false},
        DecodeCase{"UnknownCode", png, 7, false}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(NativeImageTest, TheSampleCataloguesIconsDecode) {
    // A JPEG product icon and an 8-bit colour-map PNG family icon of the sample.
    for (const auto& [name, encoding, width, height] :
         {std::tuple{"termek_ke-ej-16.jpg", 0, 90, 45},
          std::tuple{"csalad_ke-ej.png", 1, 46, 46}}) {
        // Opened in binary mode so that no line-end translation alters the bytes. If the file
        // cannot be opened, the bytes stay empty and the size checks fail with its name.
        std::ifstream file(std::string(BPM_SOURCE_DIR) + "/data/sample/Icons/" + name,
                           std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const NativeImage image = Decoded(bytes, encoding);
        EXPECT_EQ(image.GetWidth(), width) << name;
        EXPECT_EQ(image.GetHeight(), height) << name;
    }
}

TEST(NativeImageTest, ANullPointerGivesAnEmptyImage) {
    // The length claims 100 bytes that are not there, so the pointer has to be checked before
    // anything is read.
    EXPECT_TRUE(NativeImage(nullptr, 100, 1).IsEmpty());
    EXPECT_TRUE(NativeImage().IsEmpty());
}

TEST(NativeImageTest, ANewImageOfTheSameKindIsTransparent) {
    const NativeImage source = FromQImage(Filled(5, 5, Qt::red));
    // The third argument lends its kind, not its content: the source is 5 x 5 and opaque red,
    // while the new image is 30 x 20 and transparent.
    const NativeImage image(30, 20, source);
    EXPECT_EQ(image.GetWidth(), 30);
    EXPECT_EQ(image.GetHeight(), 20);
    EXPECT_EQ(PixelOf(image, 29, 19).alpha(), 0);
    // A side of zero or less gives an empty image.
    EXPECT_TRUE(NativeImage(0, 20, source).IsEmpty());
    EXPECT_TRUE(NativeImage(30, -1, source).IsEmpty());
}

// 200 x 100: red left half, blue right half.
QImage HalvesPicture() {
    QImage image = Filled(200, 100, Qt::red);
    for (int y = 0; y < 100; ++y) {
        // Columns 0 to 99 stay red and 100 to 199 turn blue.
        for (int x = 100; x < 200; ++x) {
            image.setPixelColor(x, y, Qt::blue);
        }
    }
    return image;
}

NativeImage Halves() {
    return FromQImage(HalvesPicture());
}

TEST(NativeImageTest, DecodesStraightToTheSizeAsked) {
    for (const auto& [format, encoding] : {std::pair{"PNG", 1}, std::pair{"JPEG", 0}}) {
        const std::string bytes = Encoded(HalvesPicture(), format);
        // 200 x 100 shrinks to a fifth, which moves the border between the colours from x = 100 to
        // x = 20. The samples at 5 and 35 lie 15 pixels from it, clear of any blending there.
        const NativeImage image(bytes.data(), bytes.size(), encoding, 40, 20);
        ASSERT_EQ(image.GetWidth(), 40) << format;
        ASSERT_EQ(image.GetHeight(), 20) << format;
        // The halves stay where they were (a JPEG's colours within its loss).
        EXPECT_NEAR(PixelOf(image, 5, 10).red(), 255, 8) << format;
        EXPECT_NEAR(PixelOf(image, 35, 10).blue(), 255, 8) << format;
        EXPECT_NEAR(PixelOf(image, 35, 10).red(), 0, 8) << format;
    }
    // Hides the 20 x 10 picture of the same name above; this one holds the two halves.
    const std::string png = Encoded(HalvesPicture(), "PNG");
    EXPECT_TRUE(NativeImage(png.data(), png.size(), 1, 0, 20).IsEmpty());
    EXPECT_TRUE(NativeImage(png.data(), png.size(), 0, 40, 20).IsEmpty()) << "PNG named JPEG";
}

TEST(NativeImageTest, APictureTooLargeForAnIconIsNotDecodedInAnyFormat) {
    // BMP: a format whose header only the decoder reads.
    for (const auto& [format, encoding] : {std::pair{"PNG", 1}, std::pair{"BMP", 2}}) {
        // One pixel wider than the 4096 still allowed. The limit applies to the encoded picture,
        // not to the result, so asking for 40 x 1 does not get round it.
        const std::string large = Encoded(Filled(4097, 1, Qt::red), format);
        EXPECT_TRUE(NativeImage(large.data(), large.size(), encoding).IsEmpty()) << format;
        EXPECT_TRUE(NativeImage(large.data(), large.size(), encoding, 40, 1).IsEmpty()) << format;
        const std::string allowed = Encoded(Filled(4096, 1, Qt::red), format);
        EXPECT_EQ(NativeImage(allowed.data(), allowed.size(), encoding).GetWidth(), 4096) << format;
    }
}

TEST(DrawImageTest, HalfScaleFillsAHundredByFifty) {
    const NativeImage source = Halves();
    NativeImage target(120, 60, source);
    // Half of 200 x 100 covers x 0 to 99 and y 0 to 49, with the colours meeting at x = 50. The
    // 120 x 60 target leaves a margin in which anything drawn too far would show.
    target.GetContext().DrawImage(source, 0.5F, 0.5F, 0.0F, 0.0, 0.0, 1.0, 1);
    EXPECT_EQ(PixelOf(target, 10, 10), QColor(Qt::red));
    EXPECT_EQ(PixelOf(target, 90, 40), QColor(Qt::blue));
    EXPECT_EQ(PixelOf(target, 99, 49).alpha(), 255) << "the content's last pixel";
    EXPECT_EQ(PixelOf(target, 100, 10).alpha(), 0) << "right of the content";
    EXPECT_EQ(PixelOf(target, 10, 50).alpha(), 0) << "below the content";
}

TEST(DrawImageTest, SmoothFilteringAveragesWhatItShrinks) {
    QImage checks(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Checks of one pixel: at half scale each target pixel covers a 2 x 2 block of two
            // black and two white ones, whose mean is 127.5. Without smoothing one source pixel is
            // taken as it is, so the result is pure black or pure white.
            checks.setPixelColor(x, y, (x + y) % 2 == 0 ? Qt::black : Qt::white);
        }
    }
    const NativeImage source = FromQImage(checks);
    NativeImage smooth(20, 20, source);
    NativeImage nearest(20, 20, source);
    smooth.GetContext().DrawImage(source, 0.5F, 0.5F, 0.0F, 0.0, 0.0, 1.0, 1);
    nearest.GetContext().DrawImage(source, 0.5F, 0.5F, 0.0F, 0.0, 0.0, 1.0, 0);
    EXPECT_NEAR(PixelOf(smooth, 10, 10).red(), 128, 8);
    const int sampled = PixelOf(nearest, 10, 10).red();
    EXPECT_TRUE(sampled == 0 || sampled == 255) << sampled;
}

TEST(DrawImageTest, PlacesTurnsAndFades) {
    const NativeImage red = FromQImage(Filled(10, 10, Qt::red));
    NativeImage target(40, 40, red);
    // The square covers x 5 to 14 and y 20 to 29, so x = 4 is the first column outside it. An
    // opacity of 0.5 gives an alpha of about 128 on the transparent target.
    target.GetContext().DrawImage(red, 1.0F, 1.0F, 0.0F, 5.0, 20.0, 0.5, 1);
    EXPECT_EQ(PixelOf(target, 4, 25).alpha(), 0);
    EXPECT_NEAR(PixelOf(target, 10, 25).alpha(), 128, 2);
    // A quarter turn clockwise about (30, 0) covers x 20..30, y 0..10.
    target.GetContext().DrawImage(red, 1.0F, 1.0F, std::numbers::pi_v<float> / 2, 30.0, 0.0, 1.0,
                                  1);
    EXPECT_EQ(PixelOf(target, 25, 5), QColor(Qt::red));
    // An unturned square would have covered this point, so the check shows that the angle took
    // effect.
    EXPECT_EQ(PixelOf(target, 35, 5).alpha(), 0);
}

TEST(DrawImageTest, DrawingIntoACopyLeavesTheOriginal) {
    const NativeImage red = FromQImage(Filled(10, 10, Qt::red));
    const NativeImage original(10, 10, red);
    // Copies behave as separate images: drawing into one must not write to pixels the other still
    // uses.
    NativeImage copy = original;
    copy.GetContext().DrawImage(red, 1.0F, 1.0F, 0.0F, 0.0, 0.0, 1.0, 1);
    EXPECT_EQ(PixelOf(copy, 5, 5), QColor(Qt::red));
    EXPECT_EQ(PixelOf(original, 5, 5).alpha(), 0);
}

TEST(DrawImageTest, NothingDrawsFromOrIntoAnEmptyImageOrWithoutANumber) {
    const NativeImage red = FromQImage(Filled(10, 10, Qt::red));
    NativeImage empty;
    // Even an empty image hands out a context, and drawing into it does nothing.
    empty.GetContext().DrawImage(red, 1.0F, 1.0F, 0.0F, 0.0, 0.0, 1.0, 1);
    EXPECT_TRUE(empty.IsEmpty());
    NativeImage target(10, 10, red);
    target.GetContext().DrawImage(NativeImage(), 1.0F, 1.0F, 0.0F, 0.0, 0.0, 1.0, 1);
    // A scale that is not a number and a scale of zero both leave the target untouched.
    target.GetContext().DrawImage(red, NAN, 1.0F, 0.0F, 0.0, 0.0, 1.0, 1);
    target.GetContext().DrawImage(red, 0.0F, 1.0F, 0.0F, 0.0, 0.0, 1.0, 1);
    EXPECT_EQ(PixelOf(target, 5, 5).alpha(), 0);
}

}  // namespace
}  // namespace bpm::testing
