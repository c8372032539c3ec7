#pragma once

#include <memory>
#include <utility>

namespace brenk::tools {

namespace detail {
// Holds what KeepUntilExit was given; never destroyed.
void Keep(std::shared_ptr<const void> object);
}  // namespace detail

// Hands `object` to the process and returns it: it is never destroyed, so that a command whose
// output is written and flushed leaves without tearing a large model down (the process's end
// gives its memory back at once). It stays reachable from static storage, so a leak checker does
// not count it. For the command-line tool only: the add-on, which lives in its host's process,
// must free everything it made.
inline void KeepUntilExit(std::shared_ptr<const void> object) {
    detail::Keep(std::move(object));
}

template <class T>
T& KeepUntilExit(std::unique_ptr<T> object) {
    T& kept = *object;
    detail::Keep(std::shared_ptr<const T>(std::move(object)));
    return kept;
}

}  // namespace brenk::tools
