/*
 * Turns raw fuzzer bytes into one or several texts and gives targets a per-process folder and a
 * checked write for those needed on disk.
 */
#include "fuzz/FuzzInput.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/common/TempFolder.hpp"

namespace bpm::fuzz {

std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> SplitFiles(const std::uint8_t* data, std::size_t size, std::size_t count) {
    const std::string text = InputText(data, size);
    // The newlines on both sides are part of the match, so a marker at the very start, or right
    // after another marker's line, stays as text.
    const std::string separator = "\n" + std::string(kFileMarker) + "\n";
    std::vector<std::string> files;
    std::size_t start = 0;
    while (files.size() + 1 < count) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            break;
        }
        files.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    files.push_back(start <= text.size() ? text.substr(start) : std::string());
    // With count 3, "a\n--8<--\nb" yields "a" and "b", and this adds one empty text.
    files.resize(count);
    return files;
}

const std::filesystem::path& ScratchFolder() {
    static const testing::TempFolder folder;
    return folder.Path();
}

void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure still shows in the check below.
    stream.close();
    if (!stream) {
        std::fprintf(stderr, "cannot write the fuzz input's file %s\n", file.c_str());
        std::abort();
    }
}

}  // namespace bpm::fuzz
