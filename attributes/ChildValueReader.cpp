/*
 * Finds child elements by name in one forward walk over the siblings. Elements skipped on the way
 * wait in a small buffer that later calls search first, before the walk resumes where it stopped.
 */
#include "attributes/ChildValueReader.hpp"

#include <cstring>

namespace valkor::ac::detail {

namespace {

pugi::xml_node ScanFromFirst(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0) {
            return child;
        }
    }
    return {};
}

}  // namespace

pugi::xml_node ChildValueReader::Find(const char* name) {
    if (overflowed) {
        return ScanFromFirst(parent, name);
    }
    // Every child before `next` is either passed or was handed out for another name, so the
    // first passed match is the first match of all.
    for (std::size_t i = 0; i < passedCount; ++i) {
        if (std::strcmp(passed[i].name(), name) == 0) {
            const pugi::xml_node found = passed[i];
            // Closing the gap keeps the buffer in document order, which the first-match rule
            // relies on.
            for (std::size_t j = i + 1; j < passedCount; ++j) {
                passed[j - 1] = passed[j];
            }
            --passedCount;
            return found;
        }
    }
    for (; next; next = next.next_sibling()) {
        if (next.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(next.name(), name) == 0) {
            const pugi::xml_node found = next;
            // Step past the match, or a later call would examine it again.
            next = next.next_sibling();
            return found;
        }
        if (passedCount == kMaxPassed) {
            // A seventeenth waiting element has no slot, so the buffer is incomplete from here on
            // and the flag is never reset.
            overflowed = true;
            return ScanFromFirst(parent, name);
        }
        passed[passedCount++] = next;
    }
    return {};
}

}  // namespace valkor::ac::detail
