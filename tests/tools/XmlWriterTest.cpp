/*
 * Checks the text that the catalogue generator's XML writer produces, down to the byte. Numbers
 * are tried alone through FormatNumber, then one small document runs through the writer's calls in
 * the order a caller needs: declaration, open, attributes, close, children, end, finish. The last
 * test writes the same large document with and without a stream and requires equal results.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/catalogue_generator/XmlWriter.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::generator;

TEST(XmlWriter, NumbersAreShortFixedAndLocaleFree) {
    struct Case {
        double value;
        const char* text;
    };
    // At most six decimals remain, without trailing zeros or an exponent: 0.1 + 0.2 is
    // 0.30000000000000004 in binary and comes out as "0.3". Values that round to zero lose their
    // sign too, so -1e-9 gives "0" and not "-0".
    const Case cases[] = {
        {30, "30"},
        {0.065, "0.065"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {1e-7, "0"},
        {-1e-9, "0"},
        {0.21213203, "0.212132"},
        {123456.75, "123456.75"},
        {1e12, "1000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
    }
}

TEST(XmlWriter, WritesOneElementPerLineWithEscapedValues) {
    XmlWriter out;
    out.Declaration();
    out.Open("Root");
    // The third argument is a suffix set right after the value. Quotes are escaped here because
    // they would end the attribute; in the Leaf text below they stay as they are.
    out.Attribute("name", "a<b & \"c\"", " #2");
    out.Close();
    out.Open("Empty");
    out.AttributeBool("on", true);
    out.CloseEmpty();
    out.Leaf("Text", "x > \"y\" & z", "!");
    out.LeafInteger("Count", -42);
    out.LeafNumber("Size", 2.5);
    // The suffix follows each entry, even the empty one, so the list ends in ", #2".
    out.LeafList("List", {"A", "B", ""}, ',', " #2");
    out.End("Root");
    EXPECT_EQ(out.Finish(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Root name=\"a&lt;b &amp; &quot;c&quot; #2\">\n"
              "\t<Empty on=\"true\"/>\n"
              "\t<Text>x &gt; \"y\" &amp; z!</Text>\n"
              "\t<Count>-42</Count>\n"
              "\t<Size>2.5</Size>\n"
              "\t<List>A #2,B #2, #2</List>\n"
              "</Root>\n");
}

TEST(XmlWriter, StreamedOutputEqualsTheBuffered) {
    const auto write = [](XmlWriter& out) {
        out.Open("Root");
        out.Close();
        // Past the size at which the writer hands its buffer to the sink, several times.
        for (int i = 0; i < 200000; ++i) {
            // About 20 bytes a line, so the document grows to over four megabytes.
            out.LeafInteger("Value", i);
        }
        out.End("Root");
    };
    XmlWriter buffered;
    write(buffered);
    std::ostringstream stream;
    XmlWriter streamed(&stream);
    write(streamed);
    // With a stream the text has gone there, and Finish has nothing left to return.
    EXPECT_EQ(streamed.Finish(), "");
    // The stream is read after Finish, when everything must have arrived. Comparing inside
    // EXPECT_TRUE keeps a failure from printing both huge texts.
    EXPECT_TRUE(stream.str() == buffered.Finish());
}

}  // namespace
}  // namespace bpm::testing
