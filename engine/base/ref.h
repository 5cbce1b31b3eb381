#pragma once
// Ref<T>: a weak, generation-checked handle to an Object. It reads as null once the object is destroyed, so
// components can keep references to other objects across frames without dangling:
//
//     Ref<Button> next = button;          // from a pointer
//     if (auto* b = next.get()) b->...;   // or: if (next) next->...
#include <compare>
#include <cstddef>
#include <type_traits>

#include "engine/base/object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index_ = static_cast<const Object*>(object)->handleIndex();
            generation_ = static_cast<const Object*>(object)->handleGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::Resolve(index_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// The same object seen as a U, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    /// Handles compare by identity; two dead handles of different objects stay different.
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void Reset() { index_ = generation_ = 0; }
    size_t Hash() const { return (size_t(index_) << 32) ^ generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace eng
