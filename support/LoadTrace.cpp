/*
 * Keeps a stack of traces per thread, linked through previous: construction pushes, destruction
 * pops, and recording goes to the top one.
 */
#include "support/LoadTrace.hpp"

namespace valkor {

namespace {

thread_local LoadTrace* current = nullptr;

}  // namespace

LoadTrace::LoadTrace() : previous(current) {
    current = this;
}

LoadTrace::~LoadTrace() {
    current = previous;
}

void LoadTrace::RecordLoad(const std::string& collectedLines) {
    if (current != nullptr) {
        current->collected += collectedLines;
    }
}

void LoadTrace::RecordFailure(const std::string& file, const std::string& collectedLines) {
    if (current != nullptr) {
        current->collected += collectedLines;
        // A later failure replaces the file name, while the lines accumulate.
        current->failedFile = file;
    }
}

}  // namespace valkor
