#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <memory_resource>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/HasErrorStream.hpp"
#include "support/LoadProblem.hpp"
#include "support/ValueObserver.hpp"

namespace valkor {

// The key value meaning "no identifier": an element with it is never registered.
template <class Key>
struct ImportNullKey;

template <>
struct ImportNullKey<std::int32_t> {
    static std::int32_t Value() { return std::numeric_limits<std::int32_t>::max(); }
};

template <>
struct ImportNullKey<std::wstring> {
    static std::wstring Value() { return {}; }
};

// The state of one XML load: its error stream, and a registry of the elements read so far keyed
// by (identifier, category), so that an element read later can refer to one read earlier.
// Derived supplies `void Read(const pugi::xml_node&, std::shared_ptr<T>&, Key&)` for every class
// T it imports. The framework itself never writes to the error stream. Not copied; one per load.
template <class Derived, class Element, class Key, class Category>
class ImportContext : public HasErrorStream {
public:
    ImportContext() = default;
    ImportContext(const ImportContext&) = delete;
    ImportContext& operator=(const ImportContext&) = delete;

    static Key NullKey() { return ImportNullKey<Key>::Value(); }

    // Where the load's problems go as records besides the error stream; not owned, may be null,
    // and must outlive the load.
    void SetProblemSink(LoadProblemSink* sink) { problemSink = sink; }
    // Whether records go anywhere: a problem without a line need not be made otherwise.
    bool HasProblemSink() const { return problemSink != nullptr; }
    // Told of every number the load reads; not owned, may be null, and must outlive the load.
    void SetValueObserver(importers::ValueObserver* observer) { valueObserver = observer; }
    importers::ValueObserver* GetValueObserver() const { return valueObserver; }
    // Writes the problem's line to the error stream and hands the record to the sink.
    void Report(LoadProblem problem) {
        ReportLoadProblem(ErrorStream(), problemSink, std::move(problem));
    }

    // Creates a T, lets Derived read it and registers it under T's category with the key read.
    template <class T>
    std::shared_ptr<T> ImportElement(const pugi::xml_node& node) {
        auto element = std::make_shared<T>();
        Key key = NullKey();
        static_cast<Derived&>(*this).Read(node, element, key);
        Register<T>(element, key);
        return element;
    }

    // Registers under T's category; a second element under the same key replaces the first
    // silently. An empty element or the null key registers nothing.
    template <class T>
    void Register(const std::shared_ptr<T>& element, const Key& key) {
        if (!element || key == NullKey()) {
            return;
        }
        ElementsOf(Category::template Of<T>())[key] = element;
    }

    // The element registered under (key, T's category) as a T, or empty. Never throws.
    template <class T>
    std::shared_ptr<T> Find(const Key& key) const {
        const Elements* elements = FindElementsOf(Category::template Of<T>());
        if (elements == nullptr) {
            return {};
        }
        const auto found = elements->find(key);
        if (found == elements->end()) {
            return {};
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

private:
    using Elements = std::pmr::unordered_map<Key, std::shared_ptr<Element>>;

    // A loader registers under a handful of categories, so they are kept in a short list searched
    // by identity: cheaper, per element, than hashing a category.
    Elements& ElementsOf(const Category& category) {
        for (auto& [known, elements] : registry) {
            if (known == category) {
                return elements;
            }
        }
        return registry.emplace_back(category, Elements(&arena)).second;
    }

    const Elements* FindElementsOf(const Category& category) const {
        for (const auto& [known, elements] : registry) {
            if (known == category) {
                return &elements;
            }
        }
        return nullptr;
    }

    // The registry's nodes live exactly as long as the context: taken from one arena and given
    // back at once, instead of hundreds of thousands of single frees at the end of a load.
    std::pmr::monotonic_buffer_resource arena;
    // One map of elements per category, so that look-ups need no copy of the key.
    std::vector<std::pair<Category, Elements>> registry;
    LoadProblemSink* problemSink = nullptr;
    importers::ValueObserver* valueObserver = nullptr;
};

}  // namespace valkor
