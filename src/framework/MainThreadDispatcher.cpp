#include "framework/MainThreadDispatcher.h"

#include <mutex>
#include <utility>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Tovik {

namespace {

/// The registered dispatcher and the one lock of the queues: held only to register, enqueue or
/// dequeue, never while an action runs.
struct Registration {
    std::mutex lock;
    MainThreadDispatcher* instance = nullptr;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

}  // namespace

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    auto& registered = Registered();
    {
        std::lock_guard guard(registered.lock);
        if (registered.instance) {
            registered.instance->_actions.push_back(std::move(action));
            return;
        }
    }
    Platform::Console::LogError("MainThreadDispatcher is not present in the scene.");
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard guard(Registered().lock);
    return _actions.size();
}

void MainThreadDispatcher::Awake() {
    auto& registered = Registered();
    bool registeredNow = false;
    {
        std::lock_guard guard(registered.lock);
        if (!registered.instance || registered.instance->IsDestroyPending()) {
            registered.instance = this;
            registeredNow = true;
        }
    }
    // Scene changes happen outside the lock: they may log, and a log listener may queue actions.
    if (registeredNow) Platform::Object::DontDestroyOnLoad(this);
    else Platform::Object::Destroy(&GetGameObject());
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard guard(Registered().lock);
    if (Registered().instance == this) Registered().instance = nullptr;
}

bool MainThreadDispatcher::TryDequeue(std::function<void()>& action) {
    std::lock_guard guard(Registered().lock);
    if (_actions.empty()) return false;
    action = std::move(_actions.front());
    _actions.pop_front();
    return true;
}

void MainThreadDispatcher::Update() {
    std::function<void()> action;
    while (TryDequeue(action))
        if (action) action();
}

}  // namespace Tovik
