#pragma once
// Weak handle on a scene object: an index plus generation that never dangles.
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/scene/Object.h"

namespace Platform {

/// Handle on an Object of type T. Get() returns the object until it is freed (end of the frame it
/// was destroyed in), null afterwards. IsAlive() (and the bool test) is false as soon as Destroy
/// was asked. Coroutines keep handles, never raw pointers, across a wait.
template <class T>
class ObjectRef {
    static_assert(std::derived_from<T, Object>, "handles point to scene objects");

public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    ObjectRef(T* object)          // NOLINT(google-explicit-constructor)
        : _index(object ? object->HandleIndex() : 0), _generation(object ? object->HandleGeneration() : 0) {}
    ObjectRef(T& object) : ObjectRef(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
        requires std::derived_from<U, T>
    ObjectRef(const ObjectRef<U>& other)  // NOLINT(google-explicit-constructor)
        : _index(other.Index()), _generation(other.Generation()) {}

    T* Get() const {
        // The handle was made from a T, so a live object in its slot is that T.
        return _generation == 0 ? nullptr : static_cast<T*>(Object::Resolve(_index, _generation));
    }
    bool IsAlive() const {
        T* object = Get();
        return object && !object->IsDestroyPending();
    }
    explicit operator bool() const { return IsAlive(); }
    /// Throws NullReferenceException once the object is freed.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    /// The object as a U when it still exists and is one, else null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    void Reset() { _index = _generation = 0; }
    std::uint32_t Index() const { return _index; }
    std::uint32_t Generation() const { return _generation; }

    /// Same object (or both null); a handle of a freed object equals no handle of its successor.
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

private:
    T& Checked() const {
        T* object = Get();
        if (!object)
            throw NullReferenceException("The object of type '" + Type::Of<T>().FullName() +
                                         "' has been destroyed but you are still trying to access it.");
        return *object;
    }

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

template <class T>
void ObjectRemap::Remap(ObjectRef<T>& reference) const {
    if (auto* copy = dynamic_cast<T*>(Find(reference.Get()))) reference = copy;
}

}  // namespace Platform
