#include <gtest/gtest.h>

#include <memory>

#include "support/VirtualSharedFromThis.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

// Two interfaces reaching shared ownership along separate virtual paths, as the attribute and
// icon classes do, and a concrete class over both.
class Attribute : public virtual VirtualSharedFromThis<Attribute> {};
class IconOwner : public virtual VirtualSharedFromThis<IconOwner> {};
class Fill : public Attribute, public IconOwner, public SharedFromThisCaster<Fill> {
public:
    using SharedFromThisCaster<Fill>::shared_from_this;
};
// Takes part in the shared-ownership machinery of Attribute without being one.
class Impostor : public virtual VirtualSharedFromThis<Attribute> {};

TEST(VirtualSharedFromThisTest, EveryPathSharesTheOneOwner) {
    const auto fill = std::make_shared<Fill>();
    const Attribute& attribute = *fill;
    const std::shared_ptr<Attribute> asAttribute =
        fill->VirtualSharedFromThis<Attribute>::shared_from_this();
    const std::shared_ptr<IconOwner> asIconOwner =
        fill->VirtualSharedFromThis<IconOwner>::shared_from_this();
    const std::shared_ptr<const Attribute> asConst = attribute.shared_from_this();

    EXPECT_EQ(asAttribute.get(), static_cast<Attribute*>(fill.get()));
    EXPECT_EQ(asIconOwner.get(), static_cast<IconOwner*>(fill.get()));
    EXPECT_EQ(asConst.get(), static_cast<const Attribute*>(fill.get()));
    EXPECT_EQ(fill.use_count(), 4);
}

TEST(VirtualSharedFromThisTest, TheCasterGivesTheConcreteType) {
    const auto fill = std::make_shared<Fill>();
    const std::shared_ptr<Fill> typed = fill->shared_from_this();
    EXPECT_EQ(typed, fill);
    const Fill& constFill = *fill;
    const std::shared_ptr<const Fill> constTyped = constFill.shared_from_this();
    EXPECT_EQ(constTyped, fill);
}

TEST(VirtualSharedFromThisTest, AnObjectOfAnotherTypeGivesAnEmptyPointer) {
    const auto impostor = std::make_shared<Impostor>();
    EXPECT_EQ(impostor->VirtualSharedFromThis<Attribute>::shared_from_this(), nullptr);
    const Impostor& constImpostor = *impostor;
    EXPECT_EQ(constImpostor.shared_from_this(), nullptr);
    // The root still knows its owner: only the typed view is empty.
    EXPECT_EQ(impostor->VirtualSharedFromThisBase::shared_from_this(), impostor);
}

TEST(VirtualSharedFromThisTest, AnObjectWithoutOwnerThrowsBadWeakPtr) {
    Fill fill;
    EXPECT_THROW(fill.shared_from_this(), std::bad_weak_ptr);
    EXPECT_THROW(fill.VirtualSharedFromThis<Attribute>::shared_from_this(), std::bad_weak_ptr);
    const Fill& constFill = fill;
    EXPECT_THROW(constFill.shared_from_this(), std::bad_weak_ptr);
}

}  // namespace
}  // namespace bpm::testing
