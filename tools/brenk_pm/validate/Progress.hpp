#pragma once

#include <cstddef>
#include <cstdio>

namespace brenk::validate {

// A one-line progress bar on a terminal stream, redrawn in place; Finish (or the destructor)
// clears the line. Does nothing when `enabled` is false.
class ProgressBar {
public:
    ProgressBar(std::FILE* stream, const char* label, std::size_t total, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Show(std::size_t done);
    void Finish();

private:
    std::FILE* stream;
    const char* label;
    std::size_t total;
    bool enabled;
    int shownPercent = -1;
};

// Whether a progress bar belongs on standard error: it is a terminal and the work is long.
bool ProgressWanted(std::size_t variations);

}  // namespace brenk::validate
