#pragma once
// A floor to lay, in its least form: done or not. Tiles and laying come with the room customisation.
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class RedecorFloor : public CompletableRenovationObject {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorFloor>(*this); }
};

}  // namespace Game
