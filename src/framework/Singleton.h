#pragma once
// Class-wide access to a scene component that exists once in the loaded scenes.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"

namespace Wendax {

/// Base of a component T (class T : public Singleton<T>) found in the loaded scenes on first use
/// and again whenever the found one has been destroyed. Main thread only.
template <class T>
class Singleton : public Platform::Component {
public:
    /// The cached component when alive, else the first active T of the loaded scenes (then the
    /// persistent one), or null when there is none; never fails.
    static T* Instance() {
        if (!Cache().IsAlive()) Cache() = Platform::SceneManager::FindFirstObjectByType<T>();
        return Cache().Get();
    }
    /// Whether Instance is present (it may search to find out).
    static bool IsReady() { return Instance() != nullptr; }

protected:
    /// Overrides must call the base's.
    void OnDestroy() override {
        if (Cache().Get() == this) Cache().Reset();
    }

private:
    // A function-local cache: a static member of type ObjectRef<T> would need T complete while
    // T's own base is being defined.
    static Platform::ObjectRef<T>& Cache() {
        static Platform::ObjectRef<T> instance;
        return instance;
    }
};

}  // namespace Wendax
