/*
 * Checks icons made from module resources and from raw pixels, and the set-up of the widget
 * application. Module icons are looked up by module and number, decoded once and shared; what
 * cannot be found or decoded gives an empty icon instead of an exception. The lifetime test
 * registers a second module for a while to show that the shared pixels belong to the registration,
 * while icons of the other module are untouched.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/dg/Application.hpp"
#include "platform/dg/Icon.hpp"
#include "platform/dg/qt/IconData.hpp"
#include "platform/resources/ResourceImage.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace td = test_dialog;
using IconTest = DialogTest;

TEST_F(IconTest, AModuleGivesItsIconsAndPicturesByNumber) {
    const DG::Icon icon(Module(), td::RowIcon);
    const DG::Icon picture(Module(), td::BannerPicture);
    EXPECT_FALSE(icon.IsEmpty());
    EXPECT_EQ(icon.GetWidth(), 30);
    EXPECT_EQ(icon.GetHeight(), 20);
    EXPECT_EQ(picture.GetWidth(), 100);
    EXPECT_EQ(picture.GetHeight(), 60);

    const DG::Icon copy = icon;
    EXPECT_EQ(copy.GetWidth(), 30);
}

TEST_F(IconTest, WhatCannotBeShownGivesAnEmptyIcon) {
    // In order: no source at all, a number the module lacks, bytes that do not decode, and a
    // module that is not registered.
    for (const DG::Icon& icon :
         {DG::Icon(), DG::Icon(Module(), 4242), DG::Icon(Module(), td::BrokenIcon),
          DG::Icon(987654, td::RowIcon)}) {
        EXPECT_TRUE(icon.IsEmpty());
        EXPECT_EQ(icon.GetWidth(), 0);
        EXPECT_EQ(icon.GetHeight(), 0);
    }
}

TEST_F(IconTest, AModulesIconIsDecodedOnceAndGoesWithTheModule) {
    const DG::Icon first(Module(), td::RowIcon);
    const DG::Icon again(Module(), td::RowIcon);
    const QPixmap* firstPixels = DG::detail::IconAccess::NativePixmap(first);
    const QPixmap* againPixels = DG::detail::IconAccess::NativePixmap(again);
    ASSERT_TRUE(firstPixels != nullptr && againPixels != nullptr);
    // Pixmaps have equal cache keys when they share the same data, so this shows that the second
    // icon was not decoded again.
    EXPECT_EQ(firstPixels->cacheKey(), againPixels->cacheKey());

    // Another module's icon of the same number is that module's own.
    platform::resources::ResourceImageWriter writer;
    // The width of 12 against 30 tells which module an icon of this number came from.
    writer.AddImage(platform::resources::ResourceType::Icon, td::RowIcon, Png(td::Blue, 12, 8));
    const std::vector<std::byte> image = writer.Finish();
    DG::ResourceModule other = 0;
    // A weak reference, as expired() shows, so holding it does not keep the pixels alive.
    decltype(DG::detail::IconAccess::Pixels(DG::Icon())) otherPixels;
    {
        const platform::resources::ScopedModule registered(image);
        other = registered.Id();
        EXPECT_EQ(DG::Icon(other, td::RowIcon).GetWidth(), 12);
        EXPECT_EQ(DG::Icon(Module(), td::RowIcon).GetWidth(), 30);
        otherPixels = DG::detail::IconAccess::Pixels(DG::Icon(other, td::RowIcon));
        // The icon it was taken from was a temporary and is already gone, so what keeps the pixels
        // alive is the registered module.
        EXPECT_FALSE(otherPixels.expired());
    }
    // Gone with its module, though decoded before, and its pixels freed; icons made then keep
    // their pixels.
    EXPECT_TRUE(otherPixels.expired());
    EXPECT_TRUE(DG::Icon(other, td::RowIcon).IsEmpty());
    EXPECT_EQ(first.GetWidth(), 30);
}

TEST(IconFromPixelsTest, TakesPremultipliedPixelsAndRefusesTooFew) {
    // Six pixels, exactly enough for 3 x 2. They are opaque, so their premultiplied and plain
    // values are the same.
    const std::vector<std::uint32_t> pixels(6, 0xFF336699U);
    const DG::Icon icon = DG::Icon::FromPixels(3, 2, pixels);
    EXPECT_EQ(icon.GetWidth(), 3);
    EXPECT_EQ(icon.GetHeight(), 2);
    EXPECT_TRUE(DG::Icon::FromPixels(3, 3, pixels).IsEmpty());
    EXPECT_TRUE(DG::Icon::FromPixels(0, 2, pixels).IsEmpty());
    // The product of the two sizes is 6, the number of pixels given, so checking the product alone
    // would let this through.
    EXPECT_TRUE(DG::Icon::FromPixels(-3, -2, pixels).IsEmpty());
}

TEST(ApplicationTest, OneWidgetApplicationServesTheProcessOffscreen) {
    DG::EnsureApplication();
    QCoreApplication* first = QCoreApplication::instance();
    ASSERT_NE(first, nullptr);
    // A second call must keep the existing application, since Qt allows only one per process.
    DG::EnsureApplication();
    EXPECT_EQ(QCoreApplication::instance(), first);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}

}  // namespace
}  // namespace bpm::testing
