#pragma once
// A renovation object whose work is one done flag: the shared least form of the phase kinds
// whose own work (rubbing, painting, choosing, breaking) comes with their subsystems.
#include "gameplay/renovation/stage/AbstractRenovationObject.h"

namespace Game {

/// Scene component; main thread. Complete raises the completion once; AutoComplete completes.
class CompletableRenovationObject : public AbstractRenovationObject {
public:
    bool IsCompleted() const override { return _completed; }
    bool NeedsUserConfirmation() const override { return false; }
    void AutoComplete(Platform::KeyCode /*key*/) override { Complete(); }
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }

    /// The work is done: RaiseOnCompleted the first time, nothing after.
    void Complete();

private:
    bool _completed = false;
};

}  // namespace Game
