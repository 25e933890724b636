#pragma once
// The device's display: the modes it offers and the one in use.
#include <vector>

#include "platform/device/Resolution.h"

namespace Platform {

/// Display facts. Headless, both the mode list and the current mode are settings; by default the
/// display offers one portrait phone mode, 1080 x 1920 at 60 Hz, and uses it. Safe from any thread.
class Screen {
public:
    static constexpr Resolution DefaultResolution{1080, 1920, {60, 1}};

    /// The modes in the order the display reports them (may be empty).
    static std::vector<Resolution> Resolutions();
    static void SetResolutions(std::vector<Resolution> resolutions);
    /// The mode in use; it need not be one of Resolutions().
    static Resolution CurrentResolution();
    static void SetCurrentResolution(Resolution resolution);
    static int Width() { return CurrentResolution().width; }
    static int Height() { return CurrentResolution().height; }
    /// Back to the default mode list and mode.
    static void Reset();
};

}  // namespace Platform
