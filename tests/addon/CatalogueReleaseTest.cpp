// The add-on lives in its host's process: a run of the product manager and the module's unload
// give back everything its catalogue took. (Only the command-line tool leaves its catalogue to
// the end of the process.) Under the leak checker the test's exit also shows nothing unreachable.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "controller/CatalogueStartup.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define BPM_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BPM_SANITIZER_HEAP 1
#endif
#endif

#ifdef BPM_SANITIZER_HEAP
// The sanitizer runtime's own count; declared here, as g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace bpm::testing {
namespace {

// The bytes the process's heap holds in live allocations.
long long LiveHeapBytes() {
#ifdef BPM_SANITIZER_HEAP
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

using CatalogueReleaseTest = AddOnSessionTest;

TEST_F(CatalogueReleaseTest, RunsAndUnloadsGiveBackTheWholeCatalogue) {
    const LinkedAddOnFolder folder(
        {brenk::kAttributeFileName, brenk::kProductDBFileName, brenk::kLibraryFileName});
    brenk::generator::WriteCatalogue({2000}, folder.Path());
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();
    // Opens the product manager and cancels it.
    const std::vector<std::string> run = {"menu 31666", "click 2"};

    long long held = 0;
    {
        const long long before = LiveHeapBytes();
        const brenk::CatalogueStartup catalogue(folder.Path().string());
        held = LiveHeapBytes() - before;
    }
    ASSERT_GT(held, 1 << 20) << "a catalogue too small to tell";

    // The first session also fills what the process keeps for good (the dialog manager's
    // application, its fonts).
    ASSERT_EQ(Play(run, options).error, std::nullopt);
    const long long before = LiveHeapBytes();
    for (int session = 0; session < 2; ++session) {
        ASSERT_EQ(Play(run, options).error, std::nullopt);
    }
    EXPECT_LT(LiveHeapBytes() - before, held / 10)
        << "two sessions kept " << LiveHeapBytes() - before << " bytes; one catalogue holds "
        << held;
}

}  // namespace
}  // namespace bpm::testing
