/*
 * Walks two JSON values in parallel and records where they differ. Objects and lists of objects
 * are descended into, with the path growing at each step, and whatever remains is compared whole.
 */
#include "catalogue_diff/EntryFields.hpp"

#include <algorithm>

namespace brenk::catalogue_diff {

namespace {

bool IsListOfObjects(const Json& value) {
    return value.is_array() && !value.empty() && value.front().is_object();
}

std::string Member(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

}  // namespace

void CompareFields(const Json& before, const Json& after, const std::string& path,
                   std::vector<FieldChange>& changes) {
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : before.items()) {
            const auto other = after.find(key);
            // A member that `after` lacks is compared as null, so even an object is then reported
            // whole, not member by member.
            CompareFields(value, other == after.end() ? Json() : *other, Member(path, key),
                          changes);
        }
        for (const auto& [key, value] : after.items()) {
            if (!before.contains(key)) {
                changes.push_back({Member(path, key), Json(), value, {}});
            }
        }
        return;
    }
    // One side with objects is enough: an empty list against two objects gives "[0]" and "[1]" as
    // separate changes, each with null as its old value.
    if ((IsListOfObjects(before) || IsListOfObjects(after)) && before.is_array() &&
        after.is_array()) {
        const std::size_t count = std::max(before.size(), after.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::string entry = path + "[" + std::to_string(i) + "]";
            if (i >= before.size()) {
                changes.push_back({entry, Json(), after[i], {}});
            } else if (i >= after.size()) {
                changes.push_back({entry, before[i], Json(), {}});
            } else {
                CompareFields(before[i], after[i], entry, changes);
            }
        }
        return;
    }
    if (before != after) {
        changes.push_back({path, before, after, {}});
    }
}

}  // namespace brenk::catalogue_diff
