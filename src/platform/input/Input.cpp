/*
 * Holds the injected keyboard, mouse and touch state in one process-wide object, which the polling
 * methods read. Keys and mouse buttons share the same templates: a press records the frame in
 * which it will read as "down", and polling compares that with the frame loop's current count, so
 * nothing has to be cleared at the end of a frame.
 */
#include "platform/input/Input.h"

#include <cstdint>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

namespace {

struct KeyState {
    bool held = false;
    // Frame in which the press reads as "down"; -1 before the first press.
    std::int64_t downFrame = -1;
};

struct State {
    std::map<KeyCode, KeyState> keys;
    std::map<int, KeyState> mouseButtons;
    Vector2 mousePosition;
    std::vector<Touch> touches;
};

template <class Key>
bool Held(const std::map<Key, KeyState>& states, Key key) {
    auto it = states.find(key);
    return it != states.end() && it->second.held;
}

template <class Key>
bool WentDown(const std::map<Key, KeyState>& states, Key key) {
    auto it = states.find(key);
    return it != states.end() && it->second.downFrame == FrameLoop::Instance().FrameCount();
}

template <class Key>
void Press(std::map<Key, KeyState>& states, Key key) {
    auto& state = states[key];
    // A repeated press of a held key changes nothing, so auto-repeat doesn't make it go "down"
    // again. Pressed during frame 7, a key gets downFrame 8 and WentDown holds only while the
    // count is 8.
    if (state.held) return;
    state.held = true;
    // The frame in progress has already been polled in part; the press belongs to the next one.
    state.downFrame = FrameLoop::Instance().FrameCount() + 1;
}

template <class Key>
void Release(std::map<Key, KeyState>& states, Key key) {
    auto it = states.find(key);
    // downFrame stays, so a key pressed and released before the next frame still reads as "down"
    // there, though no longer as held.
    if (it != states.end()) it->second.held = false;
}

State& TheState() {
    static State state;
    // Registered on first use, once; the reset empties the object in place.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Input::Reset(); });
    return state;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Held(TheState().keys, key); }
bool Input::GetKeyDown(KeyCode key) { return WentDown(TheState().keys, key); }

int Input::TouchCount() { return static_cast<int>(TheState().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = TheState().touches;
    // The negative check comes before the cast to an unsigned index.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw IndexOutOfRangeException();
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return TheState().touches; }

void Input::PressKey(KeyCode key) { Press(TheState().keys, key); }
void Input::ReleaseKey(KeyCode key) { Release(TheState().keys, key); }

Vector2 Input::MousePosition() { return TheState().mousePosition; }
bool Input::GetMouseButton(int button) { return Held(TheState().mouseButtons, button); }
bool Input::GetMouseButtonDown(int button) { return WentDown(TheState().mouseButtons, button); }
void Input::SetMousePosition(Vector2 position) { TheState().mousePosition = position; }
void Input::PressMouseButton(int button) { Press(TheState().mouseButtons, button); }
void Input::ReleaseMouseButton(int button) { Release(TheState().mouseButtons, button); }

void Input::SetTouches(std::vector<Touch> touches) { TheState().touches = std::move(touches); }

void Input::Reset() {
    TheState().keys.clear();
    TheState().mouseButtons.clear();
    TheState().mousePosition = Vector2();
    TheState().touches.clear();
}

}  // namespace Platform
