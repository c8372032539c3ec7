#pragma once

#include <string>

namespace valkor {

// What the data-file loads on this thread got to, for a tool that shows more than the add-on's
// fixed failure texts: the lines every load collected on its error stream (a load that then
// failed included) and the file whose load failed. While a LoadTrace is alive, ImportFromXmlFile
// records into the innermost one; without one nothing is recorded. Traces nest and must end in
// reverse order; not copied.
class LoadTrace {
public:
    LoadTrace();
    ~LoadTrace();
    LoadTrace(const LoadTrace&) = delete;
    LoadTrace& operator=(const LoadTrace&) = delete;

    // Every load's collected lines, in load order.
    const std::string& CollectedLines() const { return collected; }
    // The file being read when a load failed while reading it; empty when none did.
    const std::string& FailedFile() const { return failedFile; }

    // Called by the loader with what a load collected, and with the file when reading it threw.
    static void RecordLoad(const std::string& collectedLines);
    static void RecordFailure(const std::string& file, const std::string& collectedLines);

private:
    LoadTrace* previous;
    std::string collected;
    std::string failedFile;
};

}  // namespace valkor
