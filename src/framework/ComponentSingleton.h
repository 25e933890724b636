#pragma once
// A component that registers itself on creation, survives scene loads and removes duplicates.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Tovik {

namespace Detail {
/// Logs the duplicate and destroys its game object.
void RejectDuplicateSingleton(Platform::Component& duplicate, const Platform::Component& kept);
}  // namespace Detail

/// Base of a component T (class T : public ComponentSingleton<T>). The first T created while none
/// is alive becomes Instance and moves to the persistent scene; later ones are destroyed with
/// their game object. Main thread only.
template <class T>
class ComponentSingleton : public Platform::Component {
public:
    /// The registered component without any search (null once it is freed).
    static T* Instance() { return Cache().Get(); }
    static void SetInstance(T* instance) { Cache() = instance; }
    /// Whether the registered component is alive.
    static bool IsReady() { return Cache().IsAlive(); }

protected:
    /// Registration happens here; overrides must call the base's first.
    void Awake() override {
        if (Cache().IsAlive()) {
            Detail::RejectDuplicateSingleton(*this, *Cache());
            return;
        }
        Cache() = static_cast<T*>(this);
        Platform::Object::DontDestroyOnLoad(this);
    }

private:
    // A function-local cache: a static member of type ObjectRef<T> would need T complete while
    // T's own base is being defined.
    static Platform::ObjectRef<T>& Cache() {
        static Platform::ObjectRef<T> instance;
        return instance;
    }
};

}  // namespace Tovik
