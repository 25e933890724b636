#pragma once
// Keyboard, mouse and touch input, headless: the device (or a test) injects it, game code polls it.
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace Platform {

/// Polling follows the frame loop: a key pressed between frames (or during one) reads as "down"
/// for the whole of the next frame, whatever happens to it before that frame polls. Touches stay
/// as injected until replaced. Main thread only.
class Input {
public:
    /// True while the key is held.
    static bool GetKey(KeyCode key);
    /// True during the frame that follows the key's press.
    static bool GetKeyDown(KeyCode key);

    /// Fingers on the screen, ended and cancelled ones included, as the engine counts them.
    static int TouchCount();
    /// Throws IndexOutOfRangeException outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    /// Screen pixels, as last injected.
    static Vector2 MousePosition();
    /// 0 left, 1 right, 2 middle; true while held.
    static bool GetMouseButton(int button);
    /// True during the frame that follows the button's press, as for keys.
    static bool GetMouseButtonDown(int button);

    // Injection (device layer, tests).
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetTouches(std::vector<Touch> touches);
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    /// Releases every key and mouse button, lifts every finger, puts the mouse at (0, 0).
    static void Reset();
};

}  // namespace Platform
