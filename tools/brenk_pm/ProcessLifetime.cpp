#include "tools/brenk_pm/ProcessLifetime.hpp"

#include <mutex>
#include <vector>

namespace brenk::tools::detail {

void Keep(std::shared_ptr<const void> object) {
    struct Kept {
        std::mutex mutex;
        std::vector<std::shared_ptr<const void>> objects;
    };
    // Deliberately never deleted: destroying the holder at exit would tear the objects down.
    static Kept* const kept = new Kept;
    const std::lock_guard<std::mutex> lock(kept->mutex);
    kept->objects.push_back(std::move(object));
}

}  // namespace brenk::tools::detail
