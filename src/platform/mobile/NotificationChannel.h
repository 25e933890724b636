#pragma once
// A channel of the device's notification centre.
#include <cstdint>
#include <string>

namespace Platform::Mobile {

/// The platform's scale of how insistently a channel's notifications are shown.
enum class Importance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

/// An empty Id stands for "no such channel" in answers of the notification centre.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Mobile::Importance Importance = Mobile::Importance::Default;
};

}  // namespace Platform::Mobile
