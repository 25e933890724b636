#pragma once
// A hub where events are raised by their type and heard by every listener of that type.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/ComponentSingleton.h"
#include "framework/EventDelegate.h"

namespace Tovik {

/// Reached as ComponentSingleton<GlobalEventManager>::Instance(). Listeners are kept per event
/// type in the order they were added. Main thread only.
class GlobalEventManager : public ComponentSingleton<GlobalEventManager> {
public:
    /// Appends the listener unless the same one is already there; an empty one is ignored.
    template <class T>
    void AddListener(EventDelegate<T> listener) {
        if (!listener) return;
        auto& listeners = ListenersOf<T>(true)->listeners;
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.push_back(listener);
    }
    /// Calls the listeners of T in order. Listeners added or removed meanwhile take effect from
    /// the next raise.
    template <class T>
    void RaiseEvent(const T& value) {
        auto* list = ListenersOf<T>(false);
        if (!list) return;
        const auto snapshot = list->listeners;
        for (const auto& listener : snapshot) listener(value);
    }
    /// Removes the listener; the type's entry goes with its last listener.
    template <class T>
    void RemoveListener(EventDelegate<T> listener) {
        auto* list = ListenersOf<T>(false);
        if (!list) return;
        std::erase(list->listeners, listener);
        if (list->listeners.empty()) _eventListeners.erase(std::type_index(typeid(T)));
    }
    /// Whether T has an entry (at least one listener).
    template <class T>
    bool HasListeners() const {
        return _eventListeners.contains(std::type_index(typeid(T)));
    }

private:
    struct IListenerList {
        virtual ~IListenerList() = default;
    };
    template <class T>
    struct ListenerList final : IListenerList {
        std::vector<EventDelegate<T>> listeners;
    };

    template <class T>
    ListenerList<T>* ListenersOf(bool create) {
        const std::type_index key(typeid(T));
        auto found = _eventListeners.find(key);
        if (found != _eventListeners.end()) return static_cast<ListenerList<T>*>(found->second.get());
        if (!create) return nullptr;
        auto& slot = _eventListeners[key];
        slot = std::make_unique<ListenerList<T>>();
        return static_cast<ListenerList<T>*>(slot.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<IListenerList>> _eventListeners;
};

}  // namespace Tovik
