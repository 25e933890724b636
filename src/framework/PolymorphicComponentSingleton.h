#pragma once
// One cached scene component per base type T, found, created or made on demand.
#include <concepts>
#include <type_traits>
#include <utility>

#include "framework/PolymorphicSingletonUtils.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"

namespace Wendax {

/// Base of components handed out through T's cache as a requested subtype TImpl. Each accessor
/// fills an empty cache by its own strategy, then returns the cache as a TImpl (null when it is
/// another type; the cache is kept). The emptiness test is a plain one: a destroyed component
/// stays cached until it is freed. With allowNull clear, a missing or destroyed result throws
/// NullReferenceException; an object that is not a T throws InvalidCastException. Main thread.
template <class T>
class PolymorphicComponentSingleton : public Platform::Component {
public:
    using Platform::Object::Destroy;

    static bool HasInstance() { return Cache().Get() != nullptr; }

    /// Fills the cache with factory() (a TImpl* or null).
    template <class TImpl, std::invocable Factory>
    static TImpl* GetInstance(Factory&& factory, bool allowNull = false) {
        return Obtain<TImpl>(std::forward<Factory>(factory), allowNull);
    }
    /// Fills the cache with the first active TImpl of the loaded scenes; with allowCreate and none
    /// found, with a new one on a new persistent game object named after TImpl.
    template <class TImpl>
    static TImpl* GetInstance(bool allowCreate = false, bool allowNull = false) {
        auto obtain = [allowCreate] {
            TImpl* found = Platform::SceneManager::FindFirstObjectByType<TImpl>();
            return found || !allowCreate ? found : &Create<TImpl>();
        };
        return Obtain<TImpl>(obtain, allowNull);
    }
    /// Fills the cache with the first active TImpl of the loaded scenes.
    template <class TImpl>
    static TImpl* GetInstanceOnScene(bool allowNull = false) {
        return GetInstance<TImpl>(false, allowNull);
    }

    /// When this is the cached component: clears the cache and destroys the game object.
    void Destroy() {
        if (Cache().Get() != this) return;
        Cache().Reset();
        Platform::Object::Destroy(&GetGameObject());
    }

protected:
    /// Overrides must call the base's.
    void OnDestroy() override {
        if (Cache().Get() == this) Cache().Reset();
    }

private:
    template <class TImpl>
    static TImpl& Create() {
        Platform::GameObject& object = Platform::GameObject::Create(Platform::Type::Of<TImpl>().Name());
        auto& component = object.AddComponent<TImpl>();
        Platform::Object::DontDestroyOnLoad(&object);
        return component;
    }
    /// Fills an empty cache with obtain() after the engine-object assertion; returns the cache as
    /// a TImpl.
    template <class TImpl, class Obtainer>
    static TImpl* Obtain(Obtainer&& obtain, bool allowNull) {
        if (!HasInstance()) {
            TImpl* obtained = std::forward<Obtainer>(obtain)();
            PolymorphicSingletonUtils::AssertEngineInstanceExists<TImpl>(obtained, allowNull);
            Cache() = Wendax::Detail::ToCacheType<T>(obtained);
        }
        return Wendax::Detail::ToRequested<TImpl>(Cache().Get());
    }

    // A function-local cache: a static member of type ObjectRef<T> would need T complete while
    // T's own base is being defined.
    static Platform::ObjectRef<T>& Cache() {
        static Platform::ObjectRef<T> instance;
        return instance;
    }
};

}  // namespace Wendax
