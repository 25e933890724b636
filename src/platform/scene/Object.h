#pragma once
// Base of everything in a scene that handles can point to: game objects, components and scenes.
#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace Platform {

class GameObject;
class Transform;
template <class T>
class ObjectRef;

/// An engine object. It is owned by its scene, parent or game object (never by the code that uses
/// it); others keep an ObjectRef, which resolves to null once the object is freed.
///
/// Destroy only marks: the object stops receiving callbacks and lookups skip it at once, and it is
/// freed at the end of the frame (the frame loop's EndOfFrame step). Main thread only.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True from Destroy (of this object, its game object, an ancestor or its scene's unload) on.
    virtual bool IsDestroyPending() const = 0;

    /// Marks a game object (with its children), a component or a scene (unloads it) for
    /// destruction at the end of the frame. A null target is ignored.
    static void Destroy(Object* target);
    /// Frees the target now, running its OnDisable/OnDestroy. Refused with
    /// InvalidOperationException while the scene is walked (frame steps, component callbacks).
    static void DestroyImmediate(Object* target);
    /// Moves a root game object (or the one a component sits on) into the persistent scene that
    /// survives scene loads. Children cannot move alone: a warning is logged and nothing changes.
    static void DontDestroyOnLoad(Object* target);

    /// A copy of `original` with its children and components (each component's Clone), under
    /// `parent` (its local placement kept, or its world placement with worldPositionStays), else
    /// a root of the active scene at the original's world placement; the copy is named
    /// "<name>(Clone)". References between the
    /// copied objects point into the copy (Component::RemapReferences). The copy is built inactive
    /// and takes the original's active switch once complete, so its components wake with every
    /// sibling in place. NotSupportedException (nothing is left behind) when a component cannot
    /// be copied.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    /// The same for the object a component sits on; returns the copy's matching component.
    template <class T>
        requires(!std::is_same_v<T, GameObject>)
    static T& Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);

    /// The live object of a handle, or null when it was freed (or the slot reused).
    static Object* Resolve(std::uint32_t index, std::uint32_t generation);
    std::uint32_t HandleIndex() const { return _index; }
    std::uint32_t HandleGeneration() const { return _generation; }

protected:
    Object();
    /// A new identity (handle) for a copy; what else is copied is the derived type's choice.
    Object(const Object&);

private:
    friend class SceneSystem;
    /// Records the request; true when the target is newly marked and must be freed at frame end.
    virtual bool MarkForDestroy() = 0;

    std::uint32_t _index;
    std::uint32_t _generation;
};

/// While Instantiate copies a tree: which copy stands for each original object.
class ObjectRemap {
public:
    /// The copy of `original`, or null when it lies outside the copied tree.
    Object* Find(const Object* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? nullptr : it->second;
    }
    /// Points a reference into the original tree at the copy's object; others stay.
    template <class T>
    void Remap(ObjectRef<T>& reference) const;

private:
    friend class GameObject;
    std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace Platform
