#include "tools/brenk_pm/validate/Progress.hpp"

#include <unistd.h>

#include <string>

namespace brenk::validate {

namespace {

// Catalogues below this size are done before a bar would be read.
constexpr std::size_t kVariationsWorthABar = 500;
constexpr int kBarWidth = 30;

}  // namespace

ProgressBar::ProgressBar(std::FILE* stream, const char* label, std::size_t total, bool enabled)
    : stream(stream), label(label), total(total), enabled(enabled && total > 0) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Show(std::size_t done) {
    if (!enabled) {
        return;
    }
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == shownPercent) {
        return;
    }
    shownPercent = percent;
    const int filled = percent * kBarWidth / 100;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), ' ');
    std::fprintf(stream, "\r%s [%s] %3d%% %zu/%zu", label, bar.c_str(), percent, done, total);
    std::fflush(stream);
}

void ProgressBar::Finish() {
    if (!enabled) {
        return;
    }
    // Back to the start of the line, and the line cleared.
    std::fprintf(stream, "\r\033[K");
    std::fflush(stream);
    enabled = false;
}

bool ProgressWanted(std::size_t variations) {
    return variations > kVariationsWorthABar && ::isatty(STDERR_FILENO) == 1;
}

}  // namespace brenk::validate
