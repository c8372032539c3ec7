#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bpm::fuzz {

// Inputs that stand for several files hold them in order, each ended by a line that holds this
// marker alone ("\n--8<--\n"); the last file needs none.
inline constexpr std::string_view kFileMarker = "--8<--";

// The input's bytes as they are.
std::string InputText(const std::uint8_t* data, std::size_t size);

// The first `count` files of the input; files the input lacks are empty, and what follows the
// last marker that is counted stays in the last file, markers included.
std::vector<std::string> SplitFiles(const std::uint8_t* data, std::size_t size, std::size_t count);

// A folder of this process's for the files a target must write, made on first use and removed
// when the process ends normally.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` to the file, replacing it; aborts when it cannot, as a target that cannot set
// up its files tests nothing.
void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bpm::fuzz
