#pragma once
// A routine of waits and deeds on a host component, on game time: waits of seconds are counted
// from the end of the stage before (the start for the first), so that a chain of waits does not
// drift by a frame at each stage. It survives scene changes as long as its host does.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace Game {

class NarrativeRoutine {
public:
    NarrativeRoutine& Wait(double seconds);
    /// A wait whose seconds are asked when the stage is reached (0 or less: none).
    NarrativeRoutine& Wait(std::function<double()> seconds);
    NarrativeRoutine& WaitUntil(std::function<bool()> condition);
    NarrativeRoutine& Do(std::function<void()> deed);

    /// Runs the stages that need no wait at once, the rest on the host once per frame. False when
    /// there is no host able to run routines (nothing is run).
    bool Start(Platform::Component* host);
    /// Stops the waits left.
    void Stop();

private:
    struct Stage {
        double seconds = 0.0;
        std::function<double()> secondsOf;
        std::function<bool()> condition;
        std::function<void()> deed;
    };
    struct State {
        std::vector<Stage> stages;
        std::size_t next = 0;
        double mark = 0.0;
        double deadline = -1.0;
        bool stopped = false;
    };
    /// Runs stages until one has to wait; false once all ran.
    static bool Step(State& state);

    std::vector<Stage> _stages;
    std::shared_ptr<State> _state;
};

}  // namespace Game
