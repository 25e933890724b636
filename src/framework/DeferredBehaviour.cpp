#include "framework/DeferredBehaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

namespace {

struct DeferredState {
    // Components may be created before any game code runs, so the flag starts set.
    bool deferred = true;
    // Handles rather than pointers: a queued component may be freed before the release.
    std::vector<Platform::ObjectRef<DeferredBehaviour>> queue;
};

DeferredState& Shared() {
    static DeferredState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { Shared() = DeferredState(); });
    return state;
}

}  // namespace

DeferredBehaviour::~DeferredBehaviour() { Dequeue(); }

void DeferredBehaviour::InvokeDeferredEvents() {
    auto& shared = Shared();
    shared.deferred = false;
    // The queue present now; each replay removes its own entry, and components created meanwhile
    // are not queued since the flag is already clear.
    auto waiting = shared.queue;
    for (const auto& ref : waiting)
        if (DeferredBehaviour* component = ref.Get(); component && component->_replayQueued) component->Replay();
}

void DeferredBehaviour::SetDeferredFlag() { Shared().deferred = true; }

bool DeferredBehaviour::IsDeferred() { return Shared().deferred; }

std::size_t DeferredBehaviour::PendingCount() { return Shared().queue.size(); }

bool DeferredBehaviour::IsHeld() const { return Shared().deferred || _replayQueued; }

void DeferredBehaviour::Dequeue() {
    if (!std::exchange(_replayQueued, false)) return;
    std::erase(Shared().queue, Platform::ObjectRef<DeferredBehaviour>(this));
}

void DeferredBehaviour::Awake() {
    _state = State::Created;
    AwakeImmediate();
    if (!Shared().deferred) {
        DeferredAwake();
        return;
    }
    _replayQueued = true;
    Shared().queue.emplace_back(this);
}

void DeferredBehaviour::OnEnable() {
    _state = State::Enabled;
    if (IsHeld()) return;
    DeferredOnEnable();
    // A start the engine made while this component was held would otherwise never come again.
    if (_engineStarted && !_startCalled && _state == State::Enabled) RunStart();
}

void DeferredBehaviour::Start() {
    _state = State::Started;
    _engineStarted = true;
    if (!IsHeld()) RunStart();
}

void DeferredBehaviour::Update() {
    if (_startCalled) DeferredUpdate();
    UpdateImmediate();
}

void DeferredBehaviour::OnDisable() {
    _state = State::Disabled;
    if (!IsHeld()) DeferredOnDisable();
}

void DeferredBehaviour::OnDestroy() {
    _state = State::Destroyed;
    if (!IsHeld()) DeferredOnDestroy();
    Dequeue();
}

void DeferredBehaviour::RunStart() {
    DeferredStart();
    _startCalled = true;
}

void DeferredBehaviour::Replay() {
    // Destroy was asked but the object is not freed yet: it stays queued, so its disable and
    // destroy hooks stay held too and it gets no hook at all, like one already freed.
    if (IsDestroyPending()) return;
    Dequeue();
    if (_state == State::None || _state == State::Destroyed) return;
    DeferredAwake();
    // The hook may have disabled (or destroyed) the component.
    if (_state != State::Enabled && _state != State::Started) return;
    DeferredOnEnable();
    if (_engineStarted && !_startCalled && (_state == State::Enabled || _state == State::Started)) RunStart();
}

}  // namespace Wendax
