#pragma once
// The device's display: the modes it offers and the one in use.
#include <optional>
#include <vector>

#include "platform/device/Resolution.h"
#include "platform/math/Rect.h"

namespace Platform {

/// How the game's window covers the display.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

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
    /// Switches the display to that size and refresh rate in that mode: the current mode becomes
    /// width x height at `rate` whether or not the display lists it.
    static void SetResolution(int width, int height, FullScreenMode mode, RefreshRate rate);
    /// Default FullScreenWindow.
    static FullScreenMode GetFullScreenMode();
    static void SetFullScreenMode(FullScreenMode mode);
    static int Width() { return CurrentResolution().width; }
    static int Height() { return CurrentResolution().height; }
    /// The part of the display clear of cut-outs and rounded corners, in pixels from the lower
    /// left: the setting when one is made, else the whole display.
    static Rect SafeArea();
    /// None goes back to the whole display.
    static void SetSafeArea(std::optional<Rect> area);
    /// Back to the default mode list, mode and full-screen mode, and the whole display as the safe
    /// area.
    static void Reset();
};

}  // namespace Platform
