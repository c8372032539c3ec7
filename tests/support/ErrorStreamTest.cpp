/*
 * Fixes the message texts of the exception types, and how HasErrorStream keeps, appends and moves
 * its text. AppendErrors adds the source's whole text and then one line break, so a text that
 * already ends in a break is followed by an empty line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "support/FileNotFoundException.hpp"
#include "support/HasErrorStream.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/ValkorException.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

TEST(ValkorExceptionTest, KeepsTheMessageUnchanged) {
    const ValkorException exception("Xml object Root not found in a.xml");
    EXPECT_STREQ(exception.what(), "Xml object Root not found in a.xml");
}

TEST(ValkorExceptionTest, FileNotFoundNamesThePathWithNothingAfterIt) {
    const FileNotFoundException exception("data/Brenk árvíztűrő.xml");
    EXPECT_STREQ(exception.what(), "File not found: data/Brenk árvíztűrő.xml");
}

TEST(ValkorExceptionTest, OneHandlerCatchesFileNotFoundButNotTheXmlReaderException) {
    // Tells which handler takes the exception. Handlers are tried in order, so the more specific
    // one must stand first.
    auto caughtAsValkor = [](auto&& thrower) {
        try {
            thrower();
        } catch (const ValkorException&) {
            return true;
        } catch (const std::exception&) {
            return false;
        }
        // Reached when nothing was thrown, which then fails an EXPECT_TRUE.
        return false;
    };
    EXPECT_TRUE(caughtAsValkor([] { throw FileNotFoundException("x"); }));
    EXPECT_FALSE(caughtAsValkor([] { throw importers::PugiXmlImportException("x"); }));
    static_assert(std::is_base_of_v<std::runtime_error, importers::PugiXmlImportException>);
}

TEST(HasErrorStreamTest, StartsEmptyAndReadingDoesNotConsume) {
    HasErrorStream holder;
    EXPECT_EQ(holder.ErrorText(), "");
    holder.ErrorStream() << "Missing fill: " << 12 << std::endl;
    EXPECT_EQ(holder.ErrorText(), "Missing fill: 12\n");
    EXPECT_EQ(holder.ErrorText(), "Missing fill: 12\n");
}

TEST(HasErrorStreamTest, AppendingAnEmptySourceAddsOneLineBreak) {
    HasErrorStream target;
    const HasErrorStream source;
    target.AppendErrors(source);
    EXPECT_EQ(target.ErrorText(), "\n");
}

TEST(HasErrorStreamTest, AppendingTwiceCopiesTheWholeTextTwiceAndKeepsTheSource) {
    HasErrorStream target;
    target.ErrorStream() << "own" << std::endl;
    HasErrorStream source;
    source.ErrorStream() << "a" << std::endl << "b" << std::endl;

    target.AppendErrors(source);
    EXPECT_EQ(source.ErrorText(), "a\nb\n");
    target.AppendErrors(source);
    EXPECT_EQ(source.ErrorText(), "a\nb\n");
    // Pieced together: "own\n", then twice "a\nb\n" with the "\n" that AppendErrors adds.
    EXPECT_EQ(target.ErrorText(), "own\na\nb\n\na\nb\n\n");
}

TEST(HasErrorStreamTest, AppendingIntoItselfDoublesTheText) {
    HasErrorStream holder;
    holder.ErrorStream() << "x" << std::endl;
    // Source and target are one stream here, so the text must be taken in full before anything is
    // added: "x\n", then "x\n" and "\n".
    holder.AppendErrors(holder);
    EXPECT_EQ(holder.ErrorText(), "x\nx\n\n");
}

TEST(HasErrorStreamTest, MoveTakesTheTextAlongAndWritingGoesOn) {
    // Copying is ruled out at compile time; moving is the one way to hand the text on.
    static_assert(!std::is_copy_constructible_v<HasErrorStream>);
    static_assert(!std::is_copy_assignable_v<HasErrorStream>);

    HasErrorStream source;
    source.ErrorStream() << "first" << std::endl;
    HasErrorStream moved(std::move(source));
    // Writing after the move must add to the end of the moved text, not overwrite it from the
    // start.
    moved.ErrorStream() << "second" << std::endl;
    EXPECT_EQ(moved.ErrorText(), "first\nsecond\n");

    HasErrorStream assigned;
    assigned = std::move(moved);
    assigned.ErrorStream() << "third" << std::endl;
    EXPECT_EQ(assigned.ErrorText(), "first\nsecond\nthird\n");
}

TEST(HasErrorStreamTest, AFailedStreamIgnoresWritesUntilClearedAndKeepsItsText) {
    HasErrorStream holder;
    holder.ErrorStream() << "kept" << std::endl;
    // With failbit set, the stream's output operators do nothing, yet the text already in the
    // buffer can still be read.
    holder.ErrorStream().setstate(std::ios::failbit);
    holder.ErrorStream() << "lost" << std::endl;
    EXPECT_EQ(holder.ErrorText(), "kept\n");

    // clear() resets the state flags and not the text, so "again" follows "kept" and "lost" never
    // arrives.
    holder.ErrorStream().clear();
    holder.ErrorStream() << "again" << std::endl;
    EXPECT_EQ(holder.ErrorText(), "kept\nagain\n");
}

}  // namespace
}  // namespace bpm::testing
