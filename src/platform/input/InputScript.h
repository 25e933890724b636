#pragma once
// A scripted player of input: touches, the mouse and keys, frame by frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace Platform {

/// Tests write what happens in each frame, then Play it: frame k's changes are injected at the
/// start of the k-th frame after Play, before the input actions poll and the scene updates, as
/// device input would arrive. Frames without changes leave the input as it was. Main thread.
///
///     InputScript script;
///     script.Touch({{0, {10, 10}, TouchPhase::Began}}).Next()
///           .Touch({{0, {30, 10}, TouchPhase::Moved}}).Next()
///           .Touch({}).PressKey(KeyCode::Z);
///     script.Play();
class InputScript {
public:
    InputScript();
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // What the current frame changes.
    InputScript& Touch(std::vector<Platform::Touch> touches);
    InputScript& MouseTo(Vector2 position);
    InputScript& PressMouse(int button = 0);
    InputScript& ReleaseMouse(int button = 0);
    InputScript& PressKey(KeyCode key);
    InputScript& ReleaseKey(KeyCode key);
    /// Runs `action` in that frame, after the frame's input changes.
    InputScript& Do(std::function<void()> action);
    /// Moves on to the next frame (`frames` later).
    InputScript& Next(int frames = 1);

    /// Starts playing from the next frame; playing again starts over.
    void Play();
    /// Stops before the frames not played yet.
    void Stop();
    bool Finished() const;
    /// Frames written (the current one included).
    int FrameCount() const;

private:
    struct Player;
    std::unique_ptr<Player> _player;
};

}  // namespace Platform
