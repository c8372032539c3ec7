/*
 * Compares digests with the standard's published values, then checks that feeding a Sha256 object
 * piece by piece gives the same result as hashing in one go.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/Sha256.hpp"

namespace {

using brenk::report::Sha256;
using brenk::report::Sha256Hex;

TEST(Sha256Test, GivesTheStandardsDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first padded block.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256Test, GivesTheSameDigestForAnySplitOfTheBytes) {
    Sha256 pieces;
    // A million bytes in all, in pieces that do not line up with the blocks.
    for (int i = 0; i < 10000; ++i) {
        pieces.Add(std::string(100, 'a'));
    }
    EXPECT_EQ(pieces.HexDigest(),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    Sha256 odd;
    const std::string text(1000, 'x');
    // The last piece has only 6 bytes, since 1000 = 142 * 7 + 6.
    for (std::size_t at = 0; at < text.size(); at += 7) {
        odd.Add(std::string_view(text).substr(at, 7));
    }
    EXPECT_EQ(odd.HexDigest(), Sha256Hex(text));
}

}  // namespace
