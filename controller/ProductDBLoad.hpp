#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "catalogue/ProductDB.hpp"

namespace brenk {

// The product database of one file, read, parsed and built on a thread of its own while the
// caller does other work (the attribute file's load), with its parsed document freed there as
// soon as the database is built. Nothing of it reaches the caller before Take: neither its
// exception nor what it tells a LoadTrace, so that a caller whose own work failed first sees
// that failure alone. Not copied or moved.
class ProductDBLoad {
public:
    // Starts the load of the catalogue file at `path` (UTF-8). When no thread can be started, the
    // load waits for Take and runs on the caller's thread.
    explicit ProductDBLoad(std::string path);
    // Tells a load that has not begun its build to skip it, and waits for the thread.
    ~ProductDBLoad();
    ProductDBLoad(const ProductDBLoad&) = delete;
    ProductDBLoad& operator=(const ProductDBLoad&) = delete;

    // Waits for the load, tells the calling thread's LoadTrace what the load told its own, and
    // returns the database or throws what LoadProductDB(path) throws. Called once.
    ProductDB Take();

private:
    void Load() noexcept;

    std::string path;
    std::atomic<bool> abandoned{false};
    std::optional<ProductDB> database;
    std::exception_ptr failure;
    std::string tracedLines;
    std::string tracedFailedFile;
    std::thread worker;
};

}  // namespace brenk
