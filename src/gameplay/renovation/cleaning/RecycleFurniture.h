#pragma once
// Old furniture to recycle, in its least form: done or not, and the start of its recycling that
// makes its task current. The steps and the resources come with the old furniture.
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// What both kinds of old furniture share in their least form; main thread.
class OldFurnitureBase : public CompletableRenovationObject {
public:
    /// Its recycling steps also offer the stage's free gem (the stage marks one piece).
    bool FreeGemReward = false;
    /// Raised when the player starts a recycling step on it.
    RenovationObjectEvent& OnRecyclingStepStarted() { return _onRecyclingStepStarted; }

private:
    RenovationObjectEvent _onRecyclingStepStarted;
};

/// Scene component; main thread.
class RecycleFurniture : public OldFurnitureBase {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecycleFurniture>(*this); }
};

}  // namespace Game
