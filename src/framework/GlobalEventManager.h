#pragma once
// A hub where events are raised by their type and heard by every listener of that type.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/ComponentSingleton.h"
#include "framework/EventDelegate.h"
#include "platform/core/Event.h"

namespace Tovik {

/// Reached as ComponentSingleton<GlobalEventManager>::Instance(). Listeners are kept per event
/// type in the order they were added. Main thread only.
class GlobalEventManager : public ComponentSingleton<GlobalEventManager> {
public:
    /// Appends the listener unless the same one is already there; an empty one is ignored.
    template <class T>
    void AddListener(EventDelegate<T> listener) {
        if (!listener) return;
        auto& list = *ListenersOf<T>(true);
        if (list.Find(listener) != list.listeners.end()) return;
        list.listeners.emplace_back(listener, list.event.Subscribe(listener));
    }
    /// Calls the listeners of T in order. A listener removed meanwhile is skipped; one added
    /// meanwhile is called from the next raise.
    template <class T>
    void RaiseEvent(const T& value) {
        // The list may go during the raise (its last listener removed): the event allows that.
        if (auto* list = ListenersOf<T>(false)) list->event.Raise(value);
    }
    /// Removes the listener; the type's entry goes with its last listener.
    template <class T>
    void RemoveListener(EventDelegate<T> listener) {
        auto* list = ListenersOf<T>(false);
        if (!list) return;
        auto found = list->Find(listener);
        if (found == list->listeners.end()) return;
        list->listeners.erase(found);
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
        using Entry = std::pair<EventDelegate<T>, Platform::Subscription>;
        typename std::vector<Entry>::iterator Find(const EventDelegate<T>& listener) {
            return std::find_if(listeners.begin(), listeners.end(),
                                [&](const Entry& entry) { return entry.first == listener; });
        }
        Platform::Event<const T&> event;
        /// Each listener with the subscription that keeps it on the event, for removal by identity.
        std::vector<Entry> listeners;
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
