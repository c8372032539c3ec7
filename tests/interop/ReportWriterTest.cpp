/*
 * Checks that a ReportWriter takes over a stream's output while it lives and hands the collected
 * text to the current host as one report when it is destroyed. The fixture puts a simulated host
 * in the host slot, and each test ends its writers by leaving an inner block, then compares the
 * stream's own text with the reports the simulator recorded. The last test does without the
 * fixture and can therefore look only at the stream.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "interop/ReportWriter.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

class ReportWriterTest : public ::testing::Test {
protected:
    // EXPECT, not ASSERT, checks the alert flag because ASSERT returns void and this function
    // returns a value.
    std::vector<std::string> ReportedTexts() const {
        std::vector<std::string> texts;
        for (const platform::ReportEntry& entry : host.Environment().Reports()) {
            EXPECT_FALSE(entry.alert);
            texts.push_back(entry.text);
        }
        return texts;
    }

    platform::SimulatedArchiCAD host;
    // Declared after the host, so it is built on a live simulator and gives up the slot before the
    // simulator is destroyed.
    platform::HostScope scope{host};
};

TEST_F(ReportWriterTest, AWriterThatCapturedNothingReportsTheEmptyTextOnce) {
    std::ostringstream stream;
    { ReportWriter writer(stream); }
    // An empty capture still counts as a report: the list holds one empty string and is not itself
    // empty.
    EXPECT_EQ(ReportedTexts(), std::vector<std::string>{""});
}

TEST_F(ReportWriterTest, CapturesOnlyWhileItLives) {
    std::ostringstream stream;
    stream << "before ";
    {
        ReportWriter writer(stream);
        stream << "inside" << std::endl;
        EXPECT_TRUE(ReportedTexts().empty()) << "nothing is reported before the writer goes";
    }
    stream << "after";
    EXPECT_EQ(stream.str(), "before after");
    EXPECT_EQ(ReportedTexts(), std::vector<std::string>{"inside\n"});
}

TEST_F(ReportWriterTest, ErrorTextIsReportedBeforeProgressTextWhateverTheOrderOfWriting) {
    {
        // Locals are destroyed in reverse order of declaration, so declaring the writer on
        // std::cerr last is what puts the error text first.
        ReportWriter out(std::cout);
        ReportWriter err(std::cerr);
        std::cout << "progress 1" << std::endl;
        std::cerr << "error 1" << std::endl;
        std::cout << "progress 2" << std::endl;
        std::cerr << "error 2" << std::endl;
    }
    EXPECT_EQ(ReportedTexts(),
              (std::vector<std::string>{"error 1\nerror 2\n", "progress 1\nprogress 2\n"}));
}

TEST_F(ReportWriterTest, NestedWritersOnOneStreamHandTheStreamBackInStackOrder) {
    std::ostringstream stream;
    {
        ReportWriter outer(stream);
        stream << "outer ";
        {
            // The inner text does not flow into the outer capture, which resumes where it stopped:
            // "outer " and "again" join into "outer again".
            ReportWriter inner(stream);
            stream << "inner";
        }
        stream << "again";
    }
    stream << "free";
    EXPECT_EQ(ReportedTexts(), (std::vector<std::string>{"inner", "outer again"}));
    EXPECT_EQ(stream.str(), "free");
}

TEST(ReportWriterWithoutHost, DropsTheTextButRestoresTheStream) {
    std::ostringstream stream;
    {
        ReportWriter writer(stream);
        stream << "lost";
    }
    stream << "kept";
    EXPECT_EQ(stream.str(), "kept");
}

}  // namespace
}  // namespace bpm::testing
