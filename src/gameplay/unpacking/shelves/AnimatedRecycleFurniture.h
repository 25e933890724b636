#pragma once
// Old furniture broken in animated steps, in its least form (see OldFurnitureBase). The steps
// come with the old furniture.
#include "gameplay/renovation/cleaning/RecycleFurniture.h"

namespace Game {

/// Scene component; main thread. A kind of its own for the phase and task lists.
class AnimatedRecycleFurniture : public OldFurnitureBase {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<AnimatedRecycleFurniture>(*this); }
};

}  // namespace Game
