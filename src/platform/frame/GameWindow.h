#pragma once
// A desktop window that shows the game's frames and turns the mouse and keyboard into the game's
// input. The window system's library is loaded only when a window is opened, so a headless run
// never touches it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

class Texture2D;

/// At the end of each frame shows ScreenFrame's picture of the screen, scaled to fit a window at
/// most 960 pixels high; before each frame's scripts reads the window's events: the left mouse
/// button down, moving and up become touch 0, the wheel a two-finger pinch around the pointer,
/// Escape the back key, and closing the window asks the frame loop to quit. Main thread.
class GameWindow final : public IFrameSystem {
public:
    /// Loads the window library and opens the window; on failure returns null and sets `error`
    /// (without a display, a message naming the display that is missing).
    static std::unique_ptr<GameWindow> Open(const std::string& title, std::string& error);
    /// The open window, or null.
    static GameWindow* Current();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Draws the current frame into the window now.
    void Present();
    /// What the window shows, read back from it (row 0 the bottom).
    std::shared_ptr<Texture2D> ReadBack() const;

    void Update() override;
    void EndOfFrame() override { Present(); }

private:
    struct Library;
    GameWindow(std::unique_ptr<Library> library, int width, int height);
    /// The screen point under a window point (top-left origin).
    Vector2 ToScreen(int x, int y) const;

    std::unique_ptr<Library> _library;
    int _width, _height;
    std::optional<Touch> _touch;
    /// Whether the touches the input holds are this window's.
    bool _ownsTouches = false;
    /// The pinch the wheel started: its centre, finger distance now and per frame, frames left.
    Vector2 _pinchCentre;
    float _pinchDistance = 0.0f, _pinchStep = 0.0f;
    int _pinchFrames = 0;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace Platform
