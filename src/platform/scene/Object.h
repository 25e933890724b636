#pragma once
// Base of everything in a scene that handles can point to: game objects, components and scenes.
#include <cstdint>

namespace Platform {

/// An engine object. It is owned by its scene, parent or game object (never by the code that uses
/// it); others keep an ObjectRef, which resolves to null once the object is freed.
///
/// Destroy only marks: the object stops receiving callbacks and lookups skip it at once, and it is
/// freed at the end of the frame (the frame loop's EndOfFrame step). Main thread only.
class Object {
public:
    Object(const Object&) = delete;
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

    /// The live object of a handle, or null when it was freed (or the slot reused).
    static Object* Resolve(std::uint32_t index, std::uint32_t generation);
    std::uint32_t HandleIndex() const { return _index; }
    std::uint32_t HandleGeneration() const { return _generation; }

protected:
    Object();

private:
    friend class SceneSystem;
    /// Records the request; true when the target is newly marked and must be freed at frame end.
    virtual bool MarkForDestroy() = 0;

    std::uint32_t _index;
    std::uint32_t _generation;
};

}  // namespace Platform
