#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace bpm::testing {
class TempFolder;
}

namespace brenk::bench {

// A copy of the bundled sample in a temporary folder (removed with the object) in which the
// first twelve entries the dialog shows (the first category's families, its first family's
// products, then their variations) name icons of their own that are 7000 x 4500 PNG pictures.
// Throws std::runtime_error when the files cannot be written.
class OversizedIcons {
public:
    static constexpr int Count = 12;
    static constexpr int Width = 7000;
    static constexpr int Height = 4500;

    OversizedIcons();
    ~OversizedIcons();
    OversizedIcons(const OversizedIcons&) = delete;
    OversizedIcons& operator=(const OversizedIcons&) = delete;

    const std::filesystem::path& Folder() const;
    // How many entries were given such an icon (twelve unless the sample shows fewer).
    int Shown() const { return shown; }
    // The size of one such file.
    std::uintmax_t FileBytes() const { return fileBytes; }

private:
    std::unique_ptr<bpm::testing::TempFolder> folder;
    int shown = 0;
    std::uintmax_t fileBytes = 0;
};

}  // namespace brenk::bench
