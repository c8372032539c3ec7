/*
 * Unpacks a zlib stream in memory and answers nothing if its header, deflate data or checksum is
 * bad. Inflate checks the header, then reads block after block through one BitReader. Stored
 * blocks are copied, while the other two kinds first get a pair of Huffman codes, fixed or read
 * from the stream, and then share InflateCodes. Blocks append to the same output string, so a copy
 * may reach back into an earlier block. The helpers report bad data by throwing BadStream, which
 * does not leave Inflate.
 */
#include "tests/common/Inflate.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace bpm::testing {

namespace {

// Thrown inside on bytes that are not a deflate stream; Inflate answers nothing.
struct BadStream {};

// Does not own the bytes, so they must outlive the reader. Whole bytes are loaded only when
// needed, so at most seven unread bits remain after a call of Bits.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes(bytes) {}

    // The next `count` bits, least significant first, as deflate packs them.
    unsigned Bits(int count) {
        while (bitCount < count) {
            if (at >= bytes.size()) {
                throw BadStream{};
            }
            // The new byte goes above the bits still held. With 3 bits left and 5 wanted, it is
            // shifted by 3; 11 bits are then held and 6 remain. A count of 0 loads nothing and
            // gives 0.
            buffer |= static_cast<unsigned>(static_cast<std::uint8_t>(bytes[at++])) << bitCount;
            bitCount += 8;
        }
        const unsigned value = buffer & ((1U << count) - 1U);
        buffer >>= count;
        bitCount -= count;
        return value;
    }

    // The bits dropped all belong to the byte loaded last, so reading goes on at the next whole
    // byte.
    void SkipToByte() {
        buffer = 0;
        bitCount = 0;
    }

    std::uint8_t Byte() {
        if (at >= bytes.size()) {
            throw BadStream{};
        }
        return static_cast<std::uint8_t>(bytes[at++]);
    }

    // Counts loaded bytes, including one whose bits are only partly used.
    std::size_t Position() const { return at; }

private:
    std::string_view bytes;
    std::size_t at = 0;
    unsigned buffer = 0;
    int bitCount = 0;
};

constexpr int kMaxBits = 15;

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct Huffman {
    std::array<int, kMaxBits + 1> counts{};
    std::vector<int> symbols;

    // Sorts the symbols by code length and, within a length, by value; length 0 means the symbol
    // has no code. Lengths must lie in 0 to 15, as they index counts directly. Lengths {2, 1, 0,
    // 2} give the order 1, 0, 3 with the codes 0, 10 and 11.
    explicit Huffman(const std::vector<int>& lengths) {
        for (const int length : lengths) {
            ++counts[static_cast<std::size_t>(length)];
        }
        // One slot more than counts, because the loop also writes the entry after the longest
        // length.
        std::array<int, kMaxBits + 2> offsets{};
        for (int length = 1; length <= kMaxBits; ++length) {
            offsets[static_cast<std::size_t>(length + 1)] =
                offsets[static_cast<std::size_t>(length)] +
                counts[static_cast<std::size_t>(length)];
        }
        symbols.resize(lengths.size());
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != 0) {
                symbols[static_cast<std::size_t>(
                    offsets[static_cast<std::size_t>(lengths[symbol])]++)] =
                    static_cast<int>(symbol);
            }
        }
    }

    // Lengthens the code bit by bit. Here first is the lowest code of the current length and index
    // the place of its symbol. With the example above, bits 1 1 fail at length 1, then code 3
    // meets first 2 and index 1, which selects symbols[2], that is 3.
    int Decode(BitReader& reader) const {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kMaxBits; ++length) {
            code |= static_cast<int>(reader.Bits(1));
            const int count = counts[static_cast<std::size_t>(length)];
            if (code - count < first) {
                return symbols[static_cast<std::size_t>(index + (code - first))];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        // Reached when the lengths leave some bit patterns unused and the input holds one of them.
        throw BadStream{};
    }
};

// Shortest match for each length symbol from 257 on; the table below tells how many extra bits to
// add. Symbol 266 has base 13 and one extra bit, so it means 13 or 14.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void InflateCodes(BitReader& reader, const Huffman& literals, const Huffman& distances,
                  std::string& out) {
    while (true) {
        const int symbol = literals.Decode(reader);
        if (symbol < 256) {
            out.push_back(static_cast<char>(symbol));
            continue;
        }
        if (symbol == 256) {
            return;
        }
        const auto lengthCode = static_cast<std::size_t>(symbol - 257);
        // The fixed code also has patterns for 286 and 287, which stand for no length.
        if (lengthCode >= kLengthBase.size()) {
            throw BadStream{};
        }
        // The length's extra bits come before the distance code in the stream, so this must be
        // read first.
        const int length =
            kLengthBase[lengthCode] + static_cast<int>(reader.Bits(kLengthExtra[lengthCode]));
        const auto distanceCode = static_cast<std::size_t>(distances.Decode(reader));
        if (distanceCode >= kDistanceBase.size()) {
            throw BadStream{};
        }
        const auto distance =
            static_cast<std::size_t>(kDistanceBase[distanceCode] +
                                     static_cast<int>(reader.Bits(kDistanceExtra[distanceCode])));
        // A match cannot start before the beginning of the output.
        if (distance > out.size()) {
            throw BadStream{};
        }
        // Copies byte by byte because a match may overlap its own result: after "ab", distance 2
        // and length 5 give "abababa".
        for (int i = 0; i < length; ++i) {
            out.push_back(out[out.size() - distance]);
        }
    }
}

void InflateStored(BitReader& reader, std::string& out) {
    reader.SkipToByte();
    const unsigned length = reader.Byte() | (reader.Byte() << 8U);
    const unsigned complement = reader.Byte() | (reader.Byte() << 8U);
    // The second number must be the first with all 16 bits inverted, so 0x0005 goes with 0xFFFA.
    if ((length ^ 0xFFFFU) != complement) {
        throw BadStream{};
    }
    for (unsigned i = 0; i < length; ++i) {
        out.push_back(static_cast<char>(reader.Byte()));
    }
}

std::pair<Huffman, Huffman> FixedCodes() {
    std::vector<int> lengths(288);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    return {Huffman(lengths), Huffman(std::vector<int>(30, 5))};
}

// Reads the code lengths, themselves Huffman coded, from the block's head. The added minimums give
// 257 to 288 literal lengths, 1 to 32 distance lengths and 4 to 19 entries for the small code, so
// kOrder is not overrun.
std::pair<Huffman, Huffman> DynamicCodes(BitReader& reader) {
    const auto literalCount = static_cast<std::size_t>(reader.Bits(5) + 257);
    const auto distanceCount = static_cast<std::size_t>(reader.Bits(5) + 1);
    const auto codeCount = static_cast<std::size_t>(reader.Bits(4) + 4);
    static constexpr std::array<int, 19> kOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                11, 4,  12, 3, 13, 2, 14, 1, 15};
    // Entries the stream leaves out stay 0 and get no code.
    std::vector<int> codeLengths(19, 0);
    for (std::size_t i = 0; i < codeCount; ++i) {
        codeLengths[static_cast<std::size_t>(kOrder[i])] = static_cast<int>(reader.Bits(3));
    }
    const Huffman lengthCode(codeLengths);
    // Both alphabets form one sequence, since a repeat may run from the literal lengths into the
    // distance lengths. It is split only at the end.
    std::vector<int> lengths;
    while (lengths.size() < literalCount + distanceCount) {
        const int symbol = lengthCode.Decode(reader);
        if (symbol < 16) {
            lengths.push_back(symbol);
            continue;
        }
        int repeated = 0;
        int times = 0;
        // 16 repeats the previous length 3 to 6 times, so one must exist. 17 gives 3 to 10 zeros
        // and 18 gives 11 to 138.
        if (symbol == 16) {
            if (lengths.empty()) {
                throw BadStream{};
            }
            repeated = lengths.back();
            times = 3 + static_cast<int>(reader.Bits(2));
        } else if (symbol == 17) {
            times = 3 + static_cast<int>(reader.Bits(3));
        } else {
            times = 11 + static_cast<int>(reader.Bits(7));
        }
        lengths.insert(lengths.end(), static_cast<std::size_t>(times), repeated);
    }
    // The last repeat may overshoot the announced total.
    if (lengths.size() != literalCount + distanceCount) {
        throw BadStream{};
    }
    const auto split = lengths.begin() + static_cast<std::ptrdiff_t>(literalCount);
    return {Huffman(std::vector<int>(lengths.begin(), split)),
            Huffman(std::vector<int>(split, lengths.end()))};
}

// Both sums stay below 65521, so they fit 16 bits each. Empty input gives 1, and "a" gives
// 0x00620062. The cast keeps bytes above 127 from counting as negative.
std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : bytes) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    return (b << 16U) | a;
}

}  // namespace

std::optional<std::string> Inflate(std::string_view zlib) {
    // Two header bytes and four checksum bytes are the least a stream can have.
    if (zlib.size() < 6) {
        return std::nullopt;
    }
    const auto method = static_cast<std::uint8_t>(zlib[0]);
    const auto flags = static_cast<std::uint8_t>(zlib[1]);
    // Requires deflate as the method, a header divisible by 31 as a 16-bit number, and no preset
    // dictionary. The bytes 0x78 0x9C pass: 30876 is 31 times 996.
    if ((method & 0x0FU) != 8 || ((method << 8U) | flags) % 31U != 0 || (flags & 0x20U) != 0) {
        return std::nullopt;
    }
    try {
        BitReader reader(zlib.substr(2));
        std::string out;
        bool last = false;
        while (!last) {
            last = reader.Bits(1) == 1;
            switch (reader.Bits(2)) {
                case 0:
                    InflateStored(reader, out);
                    break;
                case 1: {
                    const auto [literals, distances] = FixedCodes();
                    InflateCodes(reader, literals, distances, out);
                    break;
                }
                case 2: {
                    const auto [literals, distances] = DynamicCodes(reader);
                    InflateCodes(reader, literals, distances, out);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The checksum starts at the next whole byte after the last block. The 2 restores the
        // header that the reader was not given.
        const std::size_t checksum = 2 + reader.Position();
        if (checksum + 4 > zlib.size()) {
            return std::nullopt;
        }
        std::uint32_t expected = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // The checksum is stored with its most significant byte first.
            expected = (expected << 8U) | static_cast<std::uint8_t>(zlib[checksum + i]);
        }
        if (expected != Adler32(out)) {
            return std::nullopt;
        }
        return out;
    } catch (const BadStream&) {
        return std::nullopt;
    }
}

}  // namespace bpm::testing
