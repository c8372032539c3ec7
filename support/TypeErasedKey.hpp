#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <typeinfo>
#include <utility>

namespace valkor {

// The hash_combine rule: seed XOR (h + 2654435769 + (seed << 6) + (seed >> 2)), on 64 bits.
std::size_t HashCombine(std::size_t seed, std::size_t value);

// Hash of a double by its bit pattern, with -0.0 hashed as +0.0 so that equal values hash alike.
std::size_t HashDouble(double value);

// A key that is either empty or holds one typed value; copying clones the value. It always holds
// a concept (an empty key holds an EmptyKeyModel).
class TypeErasedKey {
public:
    class Concept {
    public:
        virtual std::size_t Hash() const = 0;
        virtual bool Equals(const Concept& other) const = 0;
        // A new heap copy owned by the caller.
        virtual std::unique_ptr<Concept> Clone() const = 0;
        virtual ~Concept() = default;
    };

    class EmptyKeyModel : public Concept {
    public:
        std::size_t Hash() const override { return 0; }
        bool Equals(const Concept& other) const override {
            return typeid(other) == typeid(EmptyKeyModel);
        }
        std::unique_ptr<Concept> Clone() const override {
            return std::make_unique<EmptyKeyModel>();
        }
    };

    // Instantiated for glm's two-component double vector.
    template <class T>
    class Model : public Concept {
    public:
        explicit Model(const T& value) : value(value) {}
        std::size_t Hash() const override;
        bool Equals(const Concept& other) const override {
            if (typeid(other) != typeid(Model<T>)) {
                return false;
            }
            return static_cast<const Model<T>&>(other).value == value;
        }
        std::unique_ptr<Concept> Clone() const override {
            return std::make_unique<Model<T>>(value);
        }
        const T& Value() const { return value; }

    private:
        T value;
    };

    TypeErasedKey() : erased(std::make_unique<EmptyKeyModel>()) {}
    template <class T>
    explicit TypeErasedKey(const T& value) : erased(std::make_unique<Model<T>>(value)) {}
    TypeErasedKey(const TypeErasedKey& other) : erased(other.erased->Clone()) {}
    TypeErasedKey& operator=(const TypeErasedKey& other) {
        if (this != &other) {
            erased = other.erased->Clone();
        }
        return *this;
    }
    // A moved-from key is empty again, never without a concept.
    TypeErasedKey(TypeErasedKey&& other) noexcept : TypeErasedKey() { erased.swap(other.erased); }
    TypeErasedKey& operator=(TypeErasedKey&& other) noexcept {
        if (this != &other) {
            TypeErasedKey taken(std::move(other));
            erased.swap(taken.erased);
        }
        return *this;
    }

    std::size_t Hash() const { return erased->Hash(); }
    bool IsEmpty() const {
        const Concept& held = *erased;
        return typeid(held) == typeid(EmptyKeyModel);
    }
    const Concept& GetConcept() const { return *erased; }

    friend bool operator==(const TypeErasedKey& a, const TypeErasedKey& b) {
        return a.erased->Equals(*b.erased);
    }

private:
    std::unique_ptr<Concept> erased;
};

template <>
std::size_t TypeErasedKey::Model<glm::dvec2>::Hash() const;

}  // namespace valkor
