#pragma once
// A stain to rub off, in its least form: done or not. Rubbing and its save come with cleaning.
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class RemovableStain : public CompletableRenovationObject {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RemovableStain>(*this); }
};

}  // namespace Game
