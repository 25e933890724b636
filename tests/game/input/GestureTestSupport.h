#pragma once
// What the drag-and-scale tests share: a screen with an event system and a full-screen element
// holding a gesture, fingers injected frame by frame, and a journal of the gesture's events.
#include <cstdint>
#include <string>
#include <vector>

#include "game/input/DragAndScaleGesture.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace GameInputTest {

/// An overlay canvas of the screen's size (1080 x 1920) with its raycaster, the current event
/// system, and a full-screen image that holds the gesture.
class GestureScreen {
public:
    GestureScreen();
    Game::DragAndScaleGesture& Gesture() const { return *_gesture; }
    /// The canvas object: the parent of the gesture's element.
    Platform::GameObject& Canvas() const { return *_canvas; }

private:
    Platform::GameObject* _canvas;
    Game::DragAndScaleGesture* _gesture;
};

/// The touch list as the device would report it: Down, Move and Up change fingers for the next
/// Frame, which injects the list and runs one frame; afterwards lifted fingers leave the list and
/// the others read Stationary.
class Fingers {
public:
    Fingers& Down(std::int32_t id, Platform::Vector2 position);
    Fingers& Move(std::int32_t id, Platform::Vector2 position);
    Fingers& Up(std::int32_t id);
    /// One frame of `step` (the frame loop's default step when none is given).
    void Frame();
    void Frame(Platform::TimeSpan step);

private:
    Platform::Touch& Find(std::int32_t id);
    void AfterFrame();
    std::vector<Platform::Touch> _touches;
};

/// Notes every gesture event as "<event> <focus point or scale>", e.g. "BeginDrag (150, 100)",
/// "ScaleChanged 2", "Click", "Complete".
class GestureJournal {
public:
    explicit GestureJournal(Game::DragAndScaleGesture& gesture, bool withFrames = false);
    std::vector<std::string> Entries;
    /// The entries so far, then forgets them.
    std::vector<std::string> Take();

private:
    std::vector<Platform::Subscription> _subscriptions;
};

/// "(x, y)" with the shortest decimals.
std::string Text(Platform::Vector2 point);

}  // namespace GameInputTest
