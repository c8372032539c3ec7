// The simulator's project file on any bytes: a text that loads saves to a text that loads again
// and saves to the same text; anything else must be refused with std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzInput.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/SimulatedProject.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::GuidGenerator guids(1);
    std::string saved;
    try {
        saved = platform::ProjectText(
            platform::ProjectFromText(bpm::fuzz::InputText(data, size), guids));
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::string again;
    try {
        again = platform::ProjectText(platform::ProjectFromText(saved, guids));
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "a saved project does not load: %s\n%s", error.what(), saved.c_str());
        std::abort();
    }
    if (again != saved) {
        std::fprintf(stderr, "a saved project saves otherwise once loaded:\n%s\n---\n%s",
                     saved.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
