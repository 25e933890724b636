#pragma once
// A notification as the device's notification centre takes it.
#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Mobile {

struct PlatformNotification {
    std::string Title;
    std::string Text;
    /// When it is shown: ticks (100 ns since 0001-01-01) in UTC.
    std::int64_t FireTimeUtcTicks = 0;
    /// Removed from the tray when the player taps it.
    bool ShouldAutoCancel = false;
    /// Icon resources of the application package; empty: the platform's default icon.
    std::string SmallIcon;
    std::string LargeIcon;
    /// The badge number, when one is shown.
    std::optional<std::int32_t> Number;
};

/// One notification the centre holds, under its id and channel.
struct PostedNotification {
    std::int32_t Id = 0;
    std::string ChannelId;
    PlatformNotification Notification;
};

}  // namespace Platform::Mobile
