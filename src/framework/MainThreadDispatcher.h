#pragma once
// A scene component that runs actions queued from any thread on the main thread.
#include <cstddef>
#include <deque>
#include <functional>

#include "platform/scene/Component.h"

namespace Tovik {

/// The first dispatcher created while none is alive registers and moves to the persistent scene;
/// later ones are destroyed with their game object. Every frame (its Update) it runs the queued
/// actions oldest first, including those queued meanwhile; a failing action ends the frame's
/// draining (the scene system logs the error) and the rest stay queued.
class MainThreadDispatcher : public Platform::Component {
public:
    /// Any thread. Queues the action on the registered dispatcher; without one, logs the error
    /// "MainThreadDispatcher is not present in the scene." and drops the action.
    static void RunOnMainThread(std::function<void()> action);
    /// Actions still queued on this dispatcher (any thread).
    std::size_t PendingCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TryDequeue(std::function<void()>& action);

    std::deque<std::function<void()>> _actions;
};

}  // namespace Tovik
