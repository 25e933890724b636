#pragma once
// Old furniture to recycle, in its least form: done or not, and the start of its recycling that
// makes its task current. The steps and the resources come with the old furniture.
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class RecycleFurniture : public CompletableRenovationObject {
public:
    /// Raised when the player starts a recycling step on it.
    RenovationObjectEvent& OnRecyclingStepStarted() { return _onRecyclingStepStarted; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecycleFurniture>(*this); }

private:
    RenovationObjectEvent _onRecyclingStepStarted;
};

}  // namespace Game
