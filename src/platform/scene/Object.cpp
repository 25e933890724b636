/*
 * Gives each object a slot and a generation number, so that a handle held elsewhere resolves to
 * the live object or to null, never to a later tenant of the slot. Destruction and persistence
 * across scene loads are passed on to SceneSystem.
 */
#include "platform/scene/Object.h"

#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace Platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

Registry& TheRegistry() {
    // Never freed: objects may still be released after static destructors have started.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

// The first object gets slot 0 with generation 1. Once it is gone, the next one takes slot 0 with
// generation 2, so the old handle (0, 1) resolves to null.
Object::Object() {
    Registry& registry = TheRegistry();
    if (registry.free.empty()) {
        _index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
    } else {
        _index = registry.free.back();
        registry.free.pop_back();
    }
    Slot& slot = registry.slots[_index];
    // Generation 0 is the null handle; a new tenant of a slot never matches an old handle.
    if (++slot.generation == 0) slot.generation = 1;
    slot.object = this;
    _generation = slot.generation;
}

// A copy registers itself under its own slot; sharing the source's index would make both release
// the same one.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    Registry& registry = TheRegistry();
    // The generation stays as it is: old handles still match it but find a null object until the
    // slot is reused.
    registry.slots[_index].object = nullptr;
    registry.free.push_back(_index);
}

Object* Object::Resolve(std::uint32_t index, std::uint32_t generation) {
    const Registry& registry = TheRegistry();
    if (index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

void Object::Destroy(Object* target) {
    if (target) SceneSystem::Instance().RequestDestroy(*target);
}

void Object::DestroyImmediate(Object* target) {
    if (target) SceneSystem::Instance().DestroyImmediate(*target);
}

void Object::DontDestroyOnLoad(Object* target) {
    if (!target) throw ArgumentNullException("target");
    GameObject* object = dynamic_cast<GameObject*>(target);
    // A component stands for its game object, since it is roots that are moved between scenes.
    if (auto* component = dynamic_cast<Component*>(target)) object = &component->GetGameObject();
    if (!object) throw ArgumentException("Only game objects and components can be kept across scene loads.", "target");
    if (object->Parent()) {
        Console::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneSystem::Instance().MoveRoot(*object, SceneSystem::Instance().PersistentScene());
}

}  // namespace Platform
