#pragma once
// Turns the fingers of the input into pointer events on the UI.
#include <cstdint>
#include <vector>

#include "platform/core/Console.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

/// Each frame the current event system reads Input's touches. A finger going down is cast
/// through every active raycaster (GraphicRaycaster, PhysicsRaycaster), and the topmost hit — higher root sorting
/// order first, then the nearer plane, then what is drawn later — gets pointer down: its nearest
/// down handler at or above it takes the press, else its nearest click handler. When the finger
/// is lifted the pressing object gets pointer up, and a click when the finger is over the same
/// click handler; a cancelled finger gets no click. A finger that moves drags: begin-drag, drag
/// (with the delta) and, when it is lifted, end-drag. Touches stay as injected, so a finger counts
/// as down once however many frames it reads Began. A handler's error is logged and the others
/// still run. Main thread only.
class EventSystem : public Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = default;

    /// The first active and enabled event system of the loaded scenes, or null.
    static EventSystem* Current();

    /// The UI input's action set: while it is off the event system reads no touches, and the
    /// fingers that were down are dropped (no up, no click). On at first.
    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled) {
        _inputEnabled = enabled;
        if (!enabled) _down.clear();
    }

    /// Every hit under the event's position, topmost first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;

    /// The first object from `start` upwards with an active, enabled component that implements
    /// Handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start);
    /// Calls `call(handler)` for each active, enabled component of `target` implementing Handler;
    /// false when there was none.
    template <class Handler, class F>
    static bool Execute(GameObject* target, F&& call);

protected:
    void Update() override;
    /// Fingers that are down are dropped: no up and no click follow.
    void OnDisable() override { _down.clear(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventSystem>(); }

private:
    void Press(const Touch& touch);
    void Release(PointerEventData& data, Vector2 position, bool cancelled);
    /// Begins the finger's drag at its first move (on the nearest drag handler at or above what
    /// it went down on), then drags it.
    void Move(PointerEventData& data, Vector2 position);
    /// Fills the event's current raycast from the topmost hit at its position.
    void Cast(PointerEventData& data) const;
    template <class Handler>
    static Handler* HandlerOf(Component& component);

    std::vector<PointerEventData> _down;
    bool _inputEnabled = true;
};

template <class Handler>
Handler* EventSystem::HandlerOf(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        for (Component* component : object->Components())
            if (HandlerOf<Handler>(*component)) return object;
    return nullptr;
}

template <class Handler, class F>
bool EventSystem::Execute(GameObject* target, F&& call) {
    if (!target) return false;
    bool handled = false;
    std::vector<ObjectRef<Component>> components;
    for (Component* component : target->Components()) components.emplace_back(component);
    for (const auto& ref : components) {
        Component* component = ref.Get();
        Handler* handler = component ? HandlerOf<Handler>(*component) : nullptr;
        if (!handler) continue;
        handled = true;
        Console::Guarded([&] { call(*handler); });
    }
    return handled;
}

}  // namespace Platform
