#pragma once
// Object: the base of everything the engine hands out by handle (game objects and components). Each live
// object owns a slot in a table with a generation counter; Ref<T> (ref.h) stores the slot and generation
// and so reads as null as soon as the object is gone, even if the slot is reused.
#include <cstdint>
#include <string>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }

    /// The live object in a slot, or nullptr when that generation of the slot has died.
    static Object* Resolve(uint32_t index, uint32_t generation);
    /// Number of live objects (for tests and leak checks).
    static size_t LiveCount();

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace eng
