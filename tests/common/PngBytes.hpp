#pragma once

#include <cstdint>
#include <string>

namespace bpm::testing {

// A PNG file of width x height grey pixels (8 bits, every one `grey`), written without an
// image library, so that tests and benchmarks can make large pictures quickly and files whose
// header claims another size than their data holds.
std::string GreyPng(std::uint32_t width, std::uint32_t height, unsigned char grey = 0x80);

// The PNG file with its header's width and height replaced, the header's checksum made right.
std::string WithHeaderSize(std::string png, std::uint32_t width, std::uint32_t height);

}  // namespace bpm::testing
