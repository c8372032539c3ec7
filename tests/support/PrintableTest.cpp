/*
 * Checks that the output operator inherited from Printable calls the virtual Print, so a Fill seen
 * through a Shape pointer still prints as a Fill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

#include "support/Printable.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

class Shape : public Printable<Shape> {
public:
    virtual ~Shape() = default;
    virtual std::ostream& Print(std::ostream& stream) const { return stream << "Shape"; }
};

class Fill : public Shape {
public:
    std::ostream& Print(std::ostream& stream) const override { return stream << "Fill 7"; }
};

TEST(PrintableTest, TheOutputOperatorDispatchesToTheMostDerivedPrint) {
    const std::unique_ptr<Shape> fill = std::make_unique<Fill>();
    const Shape shape;
    std::ostringstream text;
    // The temporary Fill shows that the operator also accepts an object that cannot be modified
    // through a reference.
    text << *fill << "|" << shape << "|" << Fill();
    EXPECT_EQ(text.str(), "Fill 7|Shape|Fill 7");
}

}  // namespace
}  // namespace bpm::testing
