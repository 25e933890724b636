/*
 * Queues stages and plays them in order. The builder calls append to _stages, Start moves them
 * into a shared State, and Step works through that state, first inside Start and then from the
 * host's routine. The host's lambda shares the state, so the waits go on after the
 * NarrativeRoutine object itself is gone.
 */
#include "narrative/story/NarrativeRoutine.h"

#include <utility>

#include "platform/runtime/FrameLoop.h"

namespace Game {

NarrativeRoutine& NarrativeRoutine::Wait(double seconds) {
    _stages.push_back({seconds, {}, {}, {}});
    return *this;
}

NarrativeRoutine& NarrativeRoutine::Wait(std::function<double()> seconds) {
    _stages.push_back({0.0, std::move(seconds), {}, {}});
    return *this;
}

NarrativeRoutine& NarrativeRoutine::WaitUntil(std::function<bool()> condition) {
    _stages.push_back({0.0, {}, std::move(condition), {}});
    return *this;
}

NarrativeRoutine& NarrativeRoutine::Do(std::function<void()> deed) {
    _stages.push_back({0.0, {}, {}, std::move(deed)});
    return *this;
}

bool NarrativeRoutine::Step(State& state) {
    const double now = Platform::FrameLoop::Instance().Time();
    while (!state.stopped && state.next < state.stages.size()) {
        auto& stage = state.stages[state.next];
        if (stage.secondsOf) {
            stage.seconds = stage.secondsOf();
            stage.secondsOf = nullptr;
        }
        if (stage.seconds > 0.0) {
            // Counted from the mark, not from now: with the mark at 10.0, two waits of 0.5 end at
            // 10.5 and 11.0, even if a frame sees the first one at 10.53.
            if (state.deadline < 0.0) state.deadline = state.mark + stage.seconds;
            if (now < state.deadline) return true;
            state.mark = state.deadline;
            state.deadline = -1.0;
        } else if (stage.condition) {
            if (!stage.condition()) return true;
            // The condition's moment is known only by frame, so a following wait counts from this
            // frame.
            state.mark = now;
        } else if (stage.deed) {
            // The deed may stop the routine or drop its owner: it runs last in this pass.
            auto deed = std::move(stage.deed);
            ++state.next;
            deed();
            continue;
        }
        ++state.next;
    }
    return false;
}

bool NarrativeRoutine::Start(Platform::Component* host) {
    if (!host || !host->IsActiveAndEnabled()) return false;
    auto state = std::make_shared<State>();
    state->stages = std::move(_stages);
    state->mark = Platform::FrameLoop::Instance().Time();
    _state = state;
    if (!Step(*state)) return true;
    host->StartRoutine([state] { return Step(*state); });
    return true;
}

void NarrativeRoutine::Stop() {
    // The routine ends at its next step; stopping it from inside one of its deeds is safe.
    if (_state) _state->stopped = true;
}

}  // namespace Game
