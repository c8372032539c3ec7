/*
 * Registers resource images as modules and reads their contents back through the module's number.
 * Registration yields a nonzero number, the Load functions take it with a resource number, and
 * unregistering ends both the lookup and the contents. The registry is shared by the whole
 * process, so tests use ScopedModule or unregister by hand to leave no module behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/ResourceModules.hpp"

namespace bpm::testing {
namespace {

namespace rs = platform::resources;

std::vector<std::byte> MenuImage() {
    rs::ResourceImageWriter writer;
    writer.AddStrings(31666, {"Brenk Termékek", "Brenk Termékkezelő"});
    writer.AddIdentifier(32500, {1, 2});
    // The string's size leaves out the terminating zero, which is why the icon reads back as 4
    // bytes.
    const std::string png = "\x89PNG";
    writer.AddImage(rs::ResourceType::Icon, 33017,
                    std::as_bytes(std::span(png.data(), png.size())));
    return writer.Finish();
}

TEST(ResourceModulesTest, ARegisteredModuleAnswersByNumberUntilUnregistered) {
    const std::vector<std::byte> image = MenuImage();
    rs::ModuleId id = 0;
    {
        const rs::ScopedModule module(image);
        id = module.Id();
        EXPECT_NE(id, 0);
        EXPECT_EQ(rs::LoadString(id, 31666, 1), "Brenk Termékek");
        EXPECT_EQ(rs::LoadString(id, 31666, 2), "Brenk Termékkezelő");
        EXPECT_EQ(rs::LoadIdentifier(id, 32500), (rs::ModuleIdentifier{1, 2}));
        ASSERT_TRUE(rs::LoadImageBytes(id, rs::ResourceType::Icon, 33017));
        EXPECT_EQ(rs::LoadImageBytes(id, rs::ResourceType::Icon, 33017)->size(), 4U);
    }
    // The number outlives the scope on purpose: a stale number must find nothing rather than
    // another module.
    EXPECT_EQ(rs::FindModule(id), nullptr);
    EXPECT_FALSE(rs::LoadString(id, 31666, 1));
}

TEST(ResourceModulesTest, WatchersHearOfEachModuleUnregisteredAfterItIsGone) {
    // Watchers stay for the process: what they write must too.
    auto heard = std::make_shared<std::vector<std::pair<rs::ModuleId, bool>>>();
    // The lambda shares ownership of the list, since it can be called by later tests after this
    // one has returned. It asks FindModule during the notice, so the registry has to be usable at
    // that moment.
    rs::WatchUnregistering(
        [heard](rs::ModuleId id) { heard->emplace_back(id, rs::FindModule(id) != nullptr); });
    const std::vector<std::byte> image = MenuImage();
    const rs::ModuleId first = rs::RegisterModule(image);
    const rs::ModuleId second = rs::RegisterModule(image);
    rs::UnregisterModule(second);
    rs::UnregisterModule(second);
    rs::UnregisterModule(987654);
    rs::UnregisterModule(first);
    using Heard = std::vector<std::pair<rs::ModuleId, bool>>;
    // Four calls give two notices: the repeated and the unknown number are ignored. False means
    // the module was already gone when the watcher ran.
    EXPECT_EQ(*heard, (Heard{{second, false}, {first, false}}));
}

TEST(ResourceModulesTest, ItemsOutsideTheListAndOtherKindsAreNotFound) {
    const std::vector<std::byte> image = MenuImage();
    const rs::ScopedModule module(image);
    // The list has items 1 and 2, so 0 and 3 are the nearest misses on either side.
    for (std::int32_t item : {0, 3, -1}) {
        EXPECT_FALSE(rs::LoadString(module.Id(), 31666, item)) << item;
    }
    EXPECT_FALSE(rs::LoadStrings(module.Id(), 31668));
    EXPECT_FALSE(rs::LoadDialog(module.Id(), 31000));
    EXPECT_FALSE(rs::LoadImageBytes(module.Id(), rs::ResourceType::Picture, 33017));
    // Strings 31666 exists, but LoadImageBytes answers for image types and not for this one.
    EXPECT_FALSE(rs::LoadImageBytes(module.Id(), rs::ResourceType::Strings, 31666));
}

TEST(ResourceModulesTest, NumbersAreNeverReusedAndModulesStaySeparate) {
    const std::vector<std::byte> first = MenuImage();
    rs::ResourceImageWriter writer;
    writer.AddStrings(31666, {"Más"});
    const std::vector<std::byte> second = writer.Finish();

    const rs::ModuleId gone = rs::RegisterModule(first);
    // Unregistered before the next two registrations, so a registry that filled free numbers again
    // would hand this one out.
    rs::UnregisterModule(gone);
    const rs::ScopedModule a(first);
    const rs::ScopedModule b(second);
    EXPECT_NE(a.Id(), gone);
    EXPECT_NE(b.Id(), gone);
    EXPECT_EQ(rs::LoadString(a.Id(), 31666, 1), "Brenk Termékek");
    EXPECT_EQ(rs::LoadString(b.Id(), 31666, 1), "Más");
}

TEST(ResourceModulesTest, ABrokenImageIsNotRegistered) {
    // Four bytes cannot even hold the image header, so parsing fails and no number is handed out.
    const std::vector<std::byte> broken(4, std::byte{0});
    EXPECT_THROW(rs::RegisterModule(broken), rs::FormatError);
}

}  // namespace
}  // namespace bpm::testing
