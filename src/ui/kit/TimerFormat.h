#pragma once
// The text formats of countdown views.
#include <cstdint>

namespace Wendax::UI {

enum class TimerFormat : std::int32_t {
    Full = 0,
    Long = 1,
    Short = 2,
    HoursMinutes = 3,
    DaysHoursMinutes = 4,
    FreePaid = 5,
    Standard = 6,
    Seconds = 7,
};

}  // namespace Wendax::UI
