/*
 * Checks how an icon name becomes a picture out of an add-on's Icons folder: which names and files
 * are refused, how a picture is shrunk to a box, what is kept and what is printed. The fixture
 * writes real files into a temporary folder and asks the cache for them by name. A request ends in
 * an icon with a picture, an icon with an empty picture when the bytes do not decode, or no icon
 * and a line on standard error. Those lines are compared word for word, so a change of wording
 * breaks the tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <iostream>
#include <string>
#include <typeinfo>

#include "platform/dg/Application.hpp"
#include "support/TypeErasedKey.hpp"
#include "tests/common/PngBytes.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/platform/TestPictures.hpp"
#include "tests/platform/simulator/SimulatorTestSupport.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"
#include "ui/ContentIcon.hpp"
#include "ui/IconCache.hpp"

// A key type of the tests' own, for the key of a wrong type.
template <>
std::size_t valkor::TypeErasedKey::Model<int>::Hash() const {
    // Has to stand before the first key made from an int, which would otherwise instantiate the
    // general Hash.
    return static_cast<std::size_t>(Value());
}

namespace bpm::testing {
namespace {

using valkor::ac::dgx::ContentIcon;
using valkor::ac::dgx::IconCache;

// An add-on folder with an Icons folder of pictures; standard error is kept for the test.
class IconCacheTest : public ::testing::Test {
protected:
    // The cache gets the add-on folder and adds Icons itself. It is built before Icons exists, so
    // making one must not need that folder.
    IconCacheTest() : icons(folder / "Icons"), cache(folder.Path().string()) {
        DG::EnsureApplication();
        std::filesystem::create_directories(icons);
        Picture("wide.png", 200, 100);
    }

    void Picture(const std::string& name, int width, int height, const char* format = "PNG") {
        std::filesystem::create_directories((icons / name).parent_path());
        WriteTextFile(icons / name, Encoded(Filled(width, height, QColor(170, 40, 30)), format));
    }
    std::string PathOf(const std::string& name) const { return (icons / name).string(); }
    // The width of the cache's icon of that name; -1 when it gives none.
    int WidthOf(const std::string& name) {
        // Three outcomes stay apart here: -1 for no icon, 0 for an icon whose picture is empty,
        // and a positive width for a decoded picture.
        const auto icon = cache.GetContentIcon(name);
        return icon ? icon->GetIcon().GetWidth() : -1;
    }

    // Members are built in the order of declaration, whatever the initialiser list says: icons and
    // cache both read folder, so it has to stay first.
    TempFolder folder;
    std::filesystem::path icons;
    IconCache cache;
    // Take gives the text caught so far and starts afresh, while Text leaves it in place, so Take
    // lets a later step be compared with its own lines alone.
    CapturedStream errors{std::cerr};
};

struct FitCase {
    const char* name;
    double maxWidth;
    double maxHeight;
    int width;
    int height;
};

// WithParamInterface is used because TestWithParam would bring in a second ::testing::Test beside
// the fixture's own.
class IconFitTest : public IconCacheTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(IconFitTest, ShrinksToFitKeepingProportionsAndNeverEnlarges) {
    const FitCase& fit = GetParam();
    // One factor serves both sides: the smaller of box width / 200 and box height / 100, and at
    // most 1.
    const auto icon = cache.GetContentIcon("wide.png", glm::dvec2(fit.maxWidth, fit.maxHeight));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetIcon().GetWidth(), fit.width);
    EXPECT_EQ(icon->GetIcon().GetHeight(), fit.height);
}

// LowBox: 300 / 200 is 1.5 and 40 / 100 is 0.4, so 0.4 gives 80 x 40. LargerBox has the factor
// 1.5, which is held at 1. TooThinToShow would be 1 wide and half a pixel high; the icon still
// exists, but its size is 0 x 0.
INSTANTIATE_TEST_SUITE_P(Sizes, IconFitTest,
                         ::testing::Values(FitCase{"SquareBox", 100, 100, 100, 50},
                                           FitCase{"LowBox", 300, 40, 80, 40},
                                           FitCase{"LargerBox", 300, 300, 200, 100},
                                           FitCase{"ExactBox", 200, 100, 200, 100},
                                           FitCase{"FamilyPopUp", 350, 46, 92, 46},
                                           FitCase{"NarrowAndLow", 50, 10, 20, 10},
                                           FitCase{"TooThinToShow", 1, 100, 0, 0}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // GoogleTest makes the test's name from this, so the names in a table
                             // must be unique and hold letters and digits, no spaces or dashes.
                             return std::string(info.param.name);
                         });

struct EncodingCase {
    const char* name;
    const char* file;
    int code;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, ComesFromTheFileNamesEndingInAnyCase) {
    EXPECT_EQ(valkor::ac::dgx::ImageEncodingOf(GetParam().file), GetParam().code);
}

// Capitals make no difference, and what follows the last dot decides: a.png.bak ends in .bak, and
// png without a dot has no ending.
INSTANTIATE_TEST_SUITE_P(
    Names, EncodingTest,
    ::testing::Values(EncodingCase{"Png", "Icons/a.png", 1}, EncodingCase{"UpperPng", "A.PNG", 1},
                      EncodingCase{"Jpg", "a.jpg", 0}, EncodingCase{"Jpeg", "a.jpeg", 0},
                      EncodingCase{"MixedJpeg", "a.JpEg", 0}, EncodingCase{"Gif", "a.gif", 2},
                      EncodingCase{"NoEnding", "png", 2},
                      EncodingCase{"PngInside", "a.png.bak", 2}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(IconCacheTest, KeepsOneIconPerNameAndSize) {
    const auto natural = cache.GetContentIcon("wide.png");
    const auto fitted = cache.GetContentIcon("wide.png", glm::dvec2(100, 100));
    ASSERT_TRUE(natural && fitted);
    // Icons are compared by identity, not by picture: the same name and size must give the very
    // object handed out before.
    EXPECT_EQ(cache.GetContentIcon("wide.png"), natural);
    EXPECT_EQ(cache.GetContentIcon("wide.png", glm::dvec2(100, 100)), fitted);
    EXPECT_NE(natural, fitted);
    // The size asked for is part of the key. A 100 x 40 box gives 80 x 40, so the 100 x 50 icon
    // made before cannot serve.
    EXPECT_NE(cache.GetContentIcon("wide.png", glm::dvec2(100, 40)), fitted);
    EXPECT_EQ(errors.Text(), "");
}

TEST_F(IconCacheTest, AMissingOrEmptyFileGivesNoIconAndIsTriedAgainEachTime) {
    EXPECT_EQ(cache.GetContentIcon("later.png"), nullptr);
    EXPECT_EQ(cache.GetContentIcon("later.png"), nullptr);
    EXPECT_EQ(errors.Take(),
              "NOT FOUND: " + PathOf("later.png") + "\nNOT FOUND: " + PathOf("later.png") + "\n");

    // A file of no bytes is answered like a missing one and does not become an icon with an empty
    // picture.
    WriteTextFile(icons / "empty.png", "");
    EXPECT_EQ(cache.GetContentIcon("empty.png"), nullptr);
    EXPECT_EQ(errors.Take(), "NOT FOUND: " + PathOf("empty.png") + "\n");

    // Nothing was kept for the missing file: once it is there, it is read.
    Picture("later.png", 30, 20);
    EXPECT_EQ(WidthOf("later.png"), 30);
}

TEST_F(IconCacheTest, BytesThatDoNotDecodeAreKeptWithAnEmptyIcon) {
    WriteTextFile(icons / "broken.png", "not a picture");
    // The file could be read, so there is an icon; callers must ask IsEmpty as well as test for
    // null.
    const auto icon = cache.GetContentIcon("broken.png");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetIcon().IsEmpty());
    EXPECT_EQ(cache.GetContentIcon("broken.png"), icon);
    // The ending decides the decoder: JPEG bytes named .png do not decode, named .gif they do.
    Picture("photo.png", 30, 20, "JPEG");
    Picture("photo.gif", 30, 20, "JPEG");
    EXPECT_EQ(WidthOf("photo.png"), 0);
    EXPECT_EQ(WidthOf("photo.gif"), 30);
}

TEST_F(IconCacheTest, ASizeKeyOfAnotherTypeIsABadCast) {
    EXPECT_THROW(ContentIcon(PathOf("wide.png"), valkor::TypeErasedKey(42)), std::bad_cast);
    const ContentIcon natural(PathOf("wide.png"), valkor::TypeErasedKey());
    EXPECT_EQ(natural.GetWidth(), 200);
    EXPECT_EQ(natural.GetSize(),
              static_cast<std::int32_t>(std::filesystem::file_size(icons / "wide.png")));
}

struct OutsideName {
    const char* name;
    const char* file;
};

class IconOutsideTest : public IconCacheTest, public ::testing::WithParamInterface<OutsideName> {};

TEST_P(IconOutsideTest, NamesThatLeaveTheIconsFolderGiveNoIcon) {
    // A picture where the name would lead, so that only the rule keeps it from being read.
    WriteTextFile(folder / "secret.png", Encoded(Filled(10, 10, QColor(0, 0, 0))));
    const std::string name = GetParam().file;
    EXPECT_EQ(cache.GetContentIcon(name), nullptr);
    // The path is joined as text because PathOf would not match for /etc/passwd: joining a path
    // with an absolute one drops the left side.
    EXPECT_EQ(errors.Take(), "NOT FOUND: " + folder.Path().string() + "/Icons/" + name + "\n");
}

// Each of these is answered like a missing file. sub/../../secret.png goes down one folder and up
// two, so it ends beside Icons, where the picture lies. In NotUtf8 the byte C3 opens a two-byte
// character that the bracket cannot finish.
INSTANTIATE_TEST_SUITE_P(Names, IconOutsideTest,
                         ::testing::Values(OutsideName{"Parent", "../secret.png"},
                                           OutsideName{"ParentInside", "sub/../../secret.png"},
                                           OutsideName{"ParentAtEnd", "sub/.."},
                                           OutsideName{"Absolute", "/etc/passwd"},
                                           OutsideName{"Drive", "C:secret.png"},
                                           OutsideName{"DriveRoot", "c:/secret.png"},
                                           OutsideName{"Backslash", "..\\secret.png"},
                                           OutsideName{"BackslashInside", "sub\\secret.png"},
                                           OutsideName{"NotUtf8", "\xC3(.png"}),
                         [](const ::testing::TestParamInfo<OutsideName>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(IconCacheTest, NamesInsideTheFolderAreRead) {
    Picture("sub/dot.two..png", 12, 10);
    Picture("ab:c.png", 14, 10);
    // Two dots inside a longer part are no step to the parent, and two letters before a colon are
    // no drive. A leading ./ changes nothing.
    EXPECT_EQ(WidthOf("sub/dot.two..png"), 12);
    EXPECT_EQ(WidthOf("./sub/dot.two..png"), 12);
    EXPECT_EQ(WidthOf("ab:c.png"), 14);
    EXPECT_EQ(errors.Text(), "");
}

TEST_F(IconCacheTest, FilesOf16MegabytesOrMoreAreNotRead) {
    const std::filesystem::path huge = icons / "huge.png";
    WriteTextFile(huge, "");
    // The file is filled up with zero bytes, so no 16 MB string has to be built. The limit itself
    // already counts as too much.
    std::filesystem::resize_file(huge, IconCache::MaxFileSize);
    EXPECT_EQ(cache.GetContentIcon("huge.png"), nullptr);
    EXPECT_EQ(errors.Take(), "Icon file of 16 MB or more, not read: " + PathOf("huge.png") + "\n");

    // One byte less is read (and does not decode).
    std::filesystem::resize_file(huge, IconCache::MaxFileSize - 1);
    const auto icon = cache.GetContentIcon("huge.png");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetIcon().IsEmpty());
}

// The sample's JPEG with its frame header claiming 65535 x 65535 pixels.
std::string JpegClaimingHugeSize() {
    std::string bytes =
        ReadWholeFile(std::string(BPM_SOURCE_DIR) + "/data/sample/Icons/termek_ke-ej-16.jpg");
    // FF C0 marks the frame header of a baseline JPEG, so the sample has to be of that kind.
    const std::size_t frame = bytes.find("\xFF\xC0");
    // After the two marker bytes come two of length and one of precision, which makes 5; height
    // and width follow with two bytes each, and FF FF reads as 65535. Four bytes replace four, so
    // nothing behind them moves.
    bytes.replace(frame + 5, 4, "\xFF\xFF\xFF\xFF");
    return bytes;
}

// The bytes come from a function, so a picture of some 16 million pixels is built when its test
// runs, not while the table is set up.
struct LargeCase {
    const char* name;
    const char* file;
    std::function<std::string()> bytes;
    const char* size;  // as the line gives it
};

class IconTooLargeTest : public IconCacheTest, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(IconTooLargeTest, IsRefusedByItsHeaderAtAnySize) {
    const LargeCase& large = GetParam();
    WriteTextFile(icons / large.file, large.bytes());
    const std::string line =
        std::string("Icon too large to show: ") + large.size + ": " + PathOf(large.file) + "\n";
    EXPECT_EQ(cache.GetContentIcon(large.file), nullptr);
    // The limits apply to the picture in the file, so asking for a small box does not help.
    EXPECT_EQ(cache.GetContentIcon(large.file, glm::dvec2(92, 46)), nullptr);
    // Nothing is kept: each request reads the file again and says so again.
    EXPECT_EQ(errors.Take(), line + line);
}

// The limits are met one at a time. 4097 x 1 has few pixels but a side over 4096. 4096 x 3907
// keeps to that side but comes to 16,003,072 pixels, while 4096 x 3906, with 15,998,976, is
// accepted further down.
INSTANTIATE_TEST_SUITE_P(
    Pictures, IconTooLargeTest,
    ::testing::Values(
        // A file of a few bytes can claim a picture of gigabytes.
        LargeCase{"PngClaimingHugeSize", "claim.png",
                  [] { return WithHeaderSize(GreyPng(2, 2), 100000, 100000); }, "100000 × 100000"},
        LargeCase{"JpegClaimingHugeSize", "claim.jpg", JpegClaimingHugeSize, "65535 × 65535"},
        LargeCase{"WiderThanAllowed", "wide-line.png", [] { return GreyPng(4097, 1); }, "4097 × 1"},
        LargeCase{"MorePixelsThanAllowed", "many.png", [] { return GreyPng(4096, 3907); },
                  "4096 × 3907"}),
    [](const ::testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

TEST_F(IconCacheTest, ALargePictureWithinTheLimitsIsShownAtTheSizeAsked) {
    WriteTextFile(icons / "large.png", GreyPng(4000, 2000));
    const auto fitted = cache.GetContentIcon("large.png", glm::dvec2(92, 46));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->GetIcon().GetWidth(), 92);
    EXPECT_EQ(fitted->GetIcon().GetHeight(), 46);
    // The largest picture allowed, at its own size (as list views show it).
    WriteTextFile(icons / "most.png", GreyPng(4096, 3906));
    const auto natural = cache.GetContentIcon("most.png");
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->GetIcon().GetWidth(), 4096);
    EXPECT_EQ(natural->GetIcon().GetHeight(), 3906);
    EXPECT_EQ(errors.Text(), "");
}

TEST_F(IconCacheTest, ALinkLeadingOutOfTheFolderGivesNoIcon) {
    WriteTextFile(folder / "secret.png", Encoded(Filled(10, 10, QColor(0, 0, 0))));
    std::filesystem::create_symlink("../secret.png", icons / "out.png");
    // up/secret.png has no .. in it, so its spelling gives nothing away; the link has to be
    // resolved to see that it leaves Icons.
    std::filesystem::create_symlink(folder.Path(), icons / "up");
    std::filesystem::create_symlink("wide.png", icons / "same.png");
    EXPECT_EQ(cache.GetContentIcon("out.png"), nullptr);
    EXPECT_EQ(cache.GetContentIcon("up/secret.png", glm::dvec2(92, 46)), nullptr);
    EXPECT_EQ(errors.Take(),
              "NOT FOUND: " + PathOf("out.png") + "\nNOT FOUND: " + PathOf("up/secret.png") + "\n");
    // A link that stays inside is followed.
    EXPECT_EQ(WidthOf("same.png"), 200);
}

TEST_F(IconCacheTest, OnlyRegularFilesAreRead) {
    // A pipe would block the reader until someone writes to it.
    ASSERT_EQ(::mkfifo((icons / "pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directories(icons / "folder.png");
    EXPECT_EQ(cache.GetContentIcon("pipe.png"), nullptr);
    EXPECT_EQ(cache.GetContentIcon("folder.png"), nullptr);
    // An empty name leads to the Icons folder itself, and PathOf gives that path with a slash at
    // its end, as the message does.
    EXPECT_EQ(cache.GetContentIcon(""), nullptr);
    EXPECT_EQ(errors.Take(), "NOT FOUND: " + PathOf("pipe.png") + "\nNOT FOUND: " +
                                 PathOf("folder.png") + "\nNOT FOUND: " + PathOf("") + "\n");
}

}  // namespace
}  // namespace bpm::testing
