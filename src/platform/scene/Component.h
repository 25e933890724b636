#pragma once
// Base of the behaviours attached to game objects. The order of the hooks is written down in
// Scene.h (with the frame steps that call them).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Object.h"

namespace Platform {

class GameObject;
class ObjectRemap;
class Transform;

/// Identifies one per-frame routine of a component; empty when nothing was started.
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// A behaviour on a game object, made by GameObject::AddComponent and owned by that object.
/// Its constructor runs before it is attached: use Awake for set-up that needs the object.
/// Hooks are called by the scene system only; an exception from a hook is logged on the console
/// and the game goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    /// The name of the game object.
    const std::string& Name() const;
    /// The type the component was added as (display names come from Type::Of<T>()).
    const Type& GetType() const { return *_type; }

    bool Enabled() const { return _enabled; }
    /// Disabling stops Update/LateUpdate and the routines; OnDisable/OnEnable follow at once.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Runs `routine` once per frame after the Update step, from the next routine step on, until
    /// it returns false, StopRoutine is called, or the component is disabled or destroyed.
    /// Throws ArgumentNullException for an empty function and InvalidOperationException when
    /// the component is not active and enabled (the routine could never run).
    RoutineHandle StartRoutine(std::function<bool()> routine);
    /// Stops one routine of this component; unknown or finished handles are ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines() { _routines.clear(); }
    std::size_t RoutineCount() const { return _routines.size(); }

protected:
    Component() = default;
    /// Copies what a template carries (the enabled switch), never the attachment or the state of
    /// play (routines, hooks run). Derived types copy their settings in their own copy constructors.
    Component(const Component& other);

    /// Object::Instantiate's copy: a new, unattached component of this one's type with its
    /// settings. Types a template may hold override it, most as `return std::make_unique<T>(*this);`.
    /// The base throws NotSupportedException naming the type.
    virtual std::unique_ptr<Component> Clone() const;
    /// Called on each copy once the whole tree is copied: turn references into the original
    /// tree into references into the copy (ObjectRemap::Remap).
    virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneSystem;
    friend class GameObject;
    bool MarkForDestroy() override;
    /// True when T's Update (LateUpdate) is surely this class's empty one: the frame steps skip it.
    /// Any doubt (a hiding name, a private override) counts as an override.
    template <class T>
    static constexpr bool KeepsBaseUpdate() {
        if constexpr (requires { &T::Update; }) return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else return false;
    }
    template <class T>
    static constexpr bool KeepsBaseLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else return false;
    }

    struct Routine {
        std::uint64_t id;
        // Shared so a routine that starts or stops routines while it runs keeps its own body alive.
        std::shared_ptr<std::function<bool()>> body;
    };

    GameObject* _gameObject = nullptr;
    const Type* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;           // Awake has run
    bool _enableDelivered = false;  // OnEnable has run without a matching OnDisable
    bool _started = false;
    bool _destroyRequested = false;
    bool _destroying = false;       // OnDisable/OnDestroy are running; freed right after
    // The type has its own Update / LateUpdate (set when it is added; copies keep their original's).
    bool _updates = true;
    bool _lateUpdates = true;
    std::vector<Routine> _routines;
};

}  // namespace Platform

#include "platform/scene/GameObject.h"
