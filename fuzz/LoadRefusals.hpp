#pragma once

// The exceptions by which the loaders refuse a file: a target lets these, and only these, end a
// load.

#include <utf8.h>

#include <utility>

#include "support/PugiXmlImportException.hpp"
#include "support/ValkorException.hpp"

namespace bpm::fuzz {

// Runs `load`; false when a loader refused its file.
template <typename Load>
bool LoadUnlessRefused(Load&& load) {
    try {
        std::forward<Load>(load)();
        return true;
    } catch (const valkor::ValkorException&) {
    } catch (const valkor::importers::PugiXmlImportException&) {
    } catch (const utf8::exception&) {
    }
    return false;
}

}  // namespace bpm::fuzz
