#pragma once
// The input devices present: a keyboard that may be absent, with its combined modifier controls,
// and the touchscreens with how many touches each reports.
#include <vector>

namespace Platform {

struct TouchscreenDevice {
    /// How many touch controls (touch0 ... touchN-1) the screen has.
    int TouchCount = 10;
};

/// A headless device starts with a keyboard and one ten-touch screen; the device layer and tests
/// change that. Main thread only.
class InputDevices {
public:
    static bool HasKeyboard();
    static void SetKeyboardPresent(bool present);
    static const std::vector<TouchscreenDevice>& Touchscreens();
    static void SetTouchscreens(std::vector<TouchscreenDevice> screens);
    /// Back to the start: a keyboard and one ten-touch screen.
    static void Reset();
};

/// The keyboard's combined controls (either key of the pair), read from Input's key state; all
/// false without a keyboard.
class Keyboard {
public:
    static bool ShiftPressed();
    static bool CtrlPressed();
    static bool AltPressed();
};

}  // namespace Platform
