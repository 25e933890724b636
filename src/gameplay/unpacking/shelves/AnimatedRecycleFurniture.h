#pragma once
// Old furniture broken in animated steps, in its least form: done or not, and the start of its
// recycling that makes its task current. The steps come with the old furniture.
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread. A kind of its own for the phase and task lists.
class AnimatedRecycleFurniture : public CompletableRenovationObject {
public:
    RenovationObjectEvent& OnRecyclingStepStarted() { return _onRecyclingStepStarted; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<AnimatedRecycleFurniture>(*this); }

private:
    RenovationObjectEvent _onRecyclingStepStarted;
};

}  // namespace Game
