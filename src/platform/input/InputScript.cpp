/*
 * Records input steps into frames and replays one frame per loop update. The builder calls append
 * closures to the last frame, and nothing reaches Input until Play attaches the player to
 * FrameLoop. The player detaches after the last frame but keeps the recording, so Play can run it
 * again.
 */
#include "platform/input/InputScript.h"

#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

struct InputScript::Player final : IFrameSystem {
    // Starts with one empty frame, so back() in Add is valid before any Next.
    std::vector<std::vector<std::function<void()>>> frames{1};
    std::size_t next = 0;
    bool playing = false;
    bool attached = false;

    // FrameLoop is given a raw pointer to this object, so it must be removed before the object
    // dies.
    ~Player() override { Detach(); }

    void Update() override {
        if (!playing) return;
        if (next < frames.size()) {
            // Copied: a step may write further frames.
            const auto steps = frames[next];
            // Advanced before the steps run, so a step that calls Play restarts at frame 0 instead
            // of being moved on to 1.
            ++next;
            for (const auto& step : steps) step();
        }
        if (next >= frames.size()) Detach();
    }
    void OnLoopReset() override { playing = false; }
    void Attach() {
        playing = true;
        if (attached) return;
        attached = true;
        // Before the input actions (-100) so they read this frame's input.
        FrameLoop::Instance().AddSystem(this, -200);
    }
    void Detach() {
        playing = false;
        if (!attached) return;
        attached = false;
        FrameLoop::Instance().RemoveSystem(this);
    }
    InputScript::Player& Add(std::function<void()> step) {
        frames.back().push_back(std::move(step));
        return *this;
    }
};

InputScript::InputScript() : _player(std::make_unique<Player>()) {}
InputScript::~InputScript() = default;

InputScript& InputScript::Touch(std::vector<Platform::Touch> touches) {
    _player->Add([touches = std::move(touches)] { Input::SetTouches(touches); });
    return *this;
}

InputScript& InputScript::MouseTo(Vector2 position) {
    _player->Add([position] { Input::SetMousePosition(position); });
    return *this;
}

InputScript& InputScript::PressMouse(int button) {
    _player->Add([button] { Input::PressMouseButton(button); });
    return *this;
}

InputScript& InputScript::ReleaseMouse(int button) {
    _player->Add([button] { Input::ReleaseMouseButton(button); });
    return *this;
}

InputScript& InputScript::PressKey(KeyCode key) {
    _player->Add([key] { Input::PressKey(key); });
    return *this;
}

InputScript& InputScript::ReleaseKey(KeyCode key) {
    _player->Add([key] { Input::ReleaseKey(key); });
    return *this;
}

InputScript& InputScript::Do(std::function<void()> action) {
    _player->Add(std::move(action));
    return *this;
}

// A press, Next(2), then a release makes three frames: the press runs on the first update, the
// release on the third. Zero or less adds none.
InputScript& InputScript::Next(int frames) {
    for (int i = 0; i < frames; ++i) _player->frames.emplace_back();
    return *this;
}

void InputScript::Play() {
    _player->next = 0;
    _player->Attach();
}

void InputScript::Stop() { _player->Detach(); }

bool InputScript::Finished() const { return !_player->playing; }

int InputScript::FrameCount() const { return static_cast<int>(_player->frames.size()); }

}  // namespace Platform
