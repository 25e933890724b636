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
    std::int64_t downFrame = -1;
};

struct State {
    std::map<KeyCode, KeyState> keys;
    std::vector<Touch> touches;
};

State& TheState() {
    static State state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Input::Reset(); });
    return state;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    auto& keys = TheState().keys;
    auto it = keys.find(key);
    return it != keys.end() && it->second.held;
}

bool Input::GetKeyDown(KeyCode key) {
    auto& keys = TheState().keys;
    auto it = keys.find(key);
    return it != keys.end() && it->second.downFrame == FrameLoop::Instance().FrameCount();
}

int Input::TouchCount() { return static_cast<int>(TheState().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = TheState().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw IndexOutOfRangeException();
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return TheState().touches; }

void Input::PressKey(KeyCode key) {
    auto& state = TheState().keys[key];
    if (state.held) return;
    state.held = true;
    // The frame in progress has already been polled in part; the press belongs to the next one.
    state.downFrame = FrameLoop::Instance().FrameCount() + 1;
}

void Input::ReleaseKey(KeyCode key) {
    auto& keys = TheState().keys;
    auto it = keys.find(key);
    if (it != keys.end()) it->second.held = false;
}

void Input::SetTouches(std::vector<Touch> touches) { TheState().touches = std::move(touches); }

void Input::Reset() {
    TheState().keys.clear();
    TheState().touches.clear();
}

}  // namespace Platform
