#pragma once

#include <ostream>

namespace valkor {

// Data-free base of a polymorphic T with a virtual `std::ostream& Print(std::ostream&) const`;
// gives T the stream output operator.
template <class T>
class Printable {
public:
    friend std::ostream& operator<<(std::ostream& stream, const T& object) {
        return object.Print(stream);
    }

protected:
    ~Printable() = default;
};

}  // namespace valkor
