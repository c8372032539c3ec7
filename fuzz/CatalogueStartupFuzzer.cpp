// The add-on's start-up on a pair of data files (the attribute file, the marker line, the
// catalogue): both loads, the check of every variation's attributes and the binding of the fills.
// Only the exceptions the start-up names may end it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzInput.hpp"
#include "fuzz/FuzzedCatalogue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> files = bpm::fuzz::SplitFiles(data, size, 2);
    if (const auto startup = bpm::fuzz::LoadCatalogue(std::move(files[0]), std::move(files[1]))) {
        static_cast<void>(startup->ErrorText());
    }
    return 0;
}
