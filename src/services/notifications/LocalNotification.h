#pragma once
// A notification the game asks the device to show later.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace Wendax::LocalNotifications {

struct LocalNotification {
    /// Posted under this id (replacing an earlier one); when absent, the platform's id is stored
    /// back here after posting.
    std::optional<std::int32_t> Id;
    std::string Title;
    std::string Text;
    std::optional<std::int32_t> BadgeNumber;
    /// When it is shown; a local time is converted to UTC, a UTC (or unspecified) one is taken as is.
    Platform::DateTime FireTime;
    /// Icon resources of the application package; empty: the platform's default icon.
    std::string SmallIconId;
    std::string LargeIconId;
};

}  // namespace Wendax::LocalNotifications
