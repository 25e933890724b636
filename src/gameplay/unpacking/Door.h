#pragma once
// A door or drawer of a piece of furniture, in its least form: its state, which the shelves behind
// it read to know whether they are locked. Its poses, animation, taps and key hole come with the
// doors' own work.
#include <cstdint>

#include "platform/scene/Component.h"

namespace Game {

/// Scene component; main thread.
class Door : public Platform::Component {
public:
    /// 0 closed, 1 open.
    std::int32_t _currentState = 0;

    bool IsOpen() const { return _currentState > 0; }
};

}  // namespace Game
