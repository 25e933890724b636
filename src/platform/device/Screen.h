#pragma once
// The device's display: the modes it offers and the one in use.
#include <optional>
#include <vector>

#include "platform/device/Resolution.h"
#include "platform/math/Rect.h"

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
    /// The part of the display clear of cut-outs and rounded corners, in pixels from the lower
    /// left: the setting when one is made, else the whole display.
    static Rect SafeArea();
    /// None goes back to the whole display.
    static void SetSafeArea(std::optional<Rect> area);
    /// Back to the default mode list and mode, and the whole display as the safe area.
    static void Reset();
};

}  // namespace Platform
