#pragma once
// A catalogue model placed in a room, in its least form: its category, which tells the shelves
// inside it whether items may stand there. Placing models into placeholders comes with the room
// customisation's own work.
#include "platform/scene/Component.h"
#include "state/DecorTypes.h"

namespace Game {

/// Scene component; main thread.
class RedecorModel : public Platform::Component {
public:
    RedecorCategoryType CategoryType = RedecorCategoryType::None;
};

}  // namespace Game
