#pragma once
// One switch that puts every device fact back to its default.

namespace Platform {

/// Tests call Reset between cases so a setting made by one cannot leak into the next.
class Device {
public:
    /// Network, application info, screen, opened URLs, quit requests and the device identifier to
    /// their defaults.
    static void Reset();
};

}  // namespace Platform
