/*
 * Checks that an image takes its size from the native image it wraps and turns into a dialog icon
 * with the same pixels. The pixel test goes the whole way: it builds a one-button dialog resource
 * in memory, registers it as a module, sets the icon and reads a colour back from a screenshot.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "platform/dg/Automation.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "platform/graphics/Image.hpp"
#include "platform/resources/ResourceImage.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/platform/TestPictures.hpp"

namespace bpm::testing {
namespace {

// Encodes a single-colour picture as PNG and decodes it again, so the tests start from an image
// made the way real picture data is.
NewDisplay::NativeImage Picture(int width, int height, QColor colour) {
    const std::string bytes = Encoded(Filled(width, height, colour));
    return NewDisplay::NativeImage(bytes.data(), bytes.size(),
                                   NewDisplay::NativeImage::PngEncoding);
}

TEST(ImageTest, TakesTheSizeOfItsNativeImage) {
    const GX::Image image(Picture(28, 24, Qt::green));
    EXPECT_EQ(image.GetWidth(), 28);
    EXPECT_EQ(image.GetHeight(), 24);
    const GX::Image empty{NewDisplay::NativeImage()};
    EXPECT_EQ(empty.GetWidth(), 0);
    // An image without pixels converts to an empty icon and does not throw.
    EXPECT_TRUE(empty.ToDGIcon().IsEmpty());
}

TEST(ImageTest, ItsDialogIconShowsItsPixels) {
    const QColor colour(40, 120, 200);
    const DG::Icon icon = GX::Image(Picture(40, 30, colour)).ToDGIcon();
    ASSERT_FALSE(icon.IsEmpty());
    EXPECT_EQ(icon.GetWidth(), 40);
    EXPECT_EQ(icon.GetHeight(), 30);

    platform::resources::DialogResource dialog;
    dialog.title = "Ikon";
    dialog.frame = {0, 0, 100, 80};
    platform::resources::DialogItemResource button;
    button.kind = platform::resources::DialogItemKind::IconButton;
    button.rect = {10, 10, 60, 50};
    dialog.items.push_back(button);
    platform::resources::ResourceImageWriter writer;
    writer.AddDialog(1, dialog);
    const std::vector<std::byte> image = writer.Finish();
    // Declared before the dialog that is built from it, so the module stays registered until the
    // dialog has been destroyed.
    const platform::resources::ScopedModule module(image);
    DG::ModalDialog shown(module.Id(), 1);
    DG::IconButton(shown, 1).SetIcon(icon);

    const TempFolder folder;
    // The dialog is drawn without being invoked, so no modal loop or hook is needed.
    DG::Automation::Screenshot(shown, folder / "icon.png");
    const QImage shot(QString::fromStdString((folder / "icon.png").string()));
    // The point lies within the button's area and the icon has a single colour. The colours can be
    // compared exactly because PNG loses nothing.
    EXPECT_EQ(shot.pixelColor(40, 35).rgb(), colour.rgb());
}

}  // namespace
}  // namespace bpm::testing
