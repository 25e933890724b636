#pragma once
// Scene components whose start-up waits until the game layer exists.
#include <cstdint>

#include "platform/scene/Component.h"

namespace Wendax {

/// Base of components that need the game layer when they start. Derived classes override the
/// Deferred* hooks, never the engine hooks (those are final here).
///
/// While the class-wide deferred flag is set (from process start until InvokeDeferredEvents, and
/// again after SetDeferredFlag), a created component only records how far the engine has brought
/// it; the release replays DeferredAwake, DeferredOnEnable and DeferredStart for every waiting
/// component in creation order. Enable, disable and destroy hooks that happen while the flag is
/// set are not replayed on their own; a start the engine made while deferred is remembered and
/// runs after the next DeferredOnEnable. A component whose destroy was asked before its replay
/// gets no hook at all. DeferredUpdate runs every frame once DeferredStart has run, whatever the
/// flag. Main thread only.
class DeferredBehaviour : public Platform::Component {
public:
    /// How far the engine has brought the component.
    enum class State : std::int32_t { None = 0, Created = 1, Enabled = 2, Started = 3, Disabled = 4, Destroyed = 5 };

    ~DeferredBehaviour() override;

    /// Clears the flag and replays the components that wait, in the order they were created.
    /// Components created during the replay run their hooks directly.
    static void InvokeDeferredEvents();
    /// Sets the flag again: components created from now on wait for the next release.
    static void SetDeferredFlag();
    static bool IsDeferred();
    /// Components whose replay is still queued.
    static std::size_t PendingCount();

    State GetState() const { return _state; }

protected:
    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void Update() final;
    void OnDisable() final;
    void OnDestroy() final;

    /// Run by the engine's Awake and Update whatever the flag: the first before the deferred
    /// creation is replayed or queued, the second after the frame's DeferredUpdate.
    virtual void AwakeImmediate() {}
    virtual void UpdateImmediate() {}

    virtual void DeferredAwake() {}
    virtual void DeferredOnEnable() {}
    virtual void DeferredStart() {}
    virtual void DeferredUpdate() {}
    virtual void DeferredOnDisable() {}
    virtual void DeferredOnDestroy() {}

private:
    /// Engine hooks of this component wait: the flag is set, or its own replay has not run yet
    /// (another component's replay may enable or disable it first).
    bool IsHeld() const;
    void Replay();
    void RunStart();
    void Dequeue();

    State _state = State::None;
    bool _startCalled = false;
    bool _engineStarted = false;  // the engine's Start has happened, perhaps while deferred
    bool _replayQueued = false;
};

}  // namespace Wendax
