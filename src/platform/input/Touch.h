#pragma once
// One finger on the screen as the input reports it for a frame.
#include <cstdint>

#include "platform/math/Vector2.h"

namespace Platform {

enum class TouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    std::int32_t FingerId = 0;
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

}  // namespace Platform
