#pragma once
// Pictures of what the screen shows at the moments a person would look: each level start, each
// level completion, each screen shown and the map opening.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

class GameManager;

/// Writes "<folder>/<frame>-<what>.png" (frame zero-padded to six digits; what: "level-start-<id>",
/// "level-complete-<id>", "screen-<screen class name>", "map") at the end of the frame the moment came
/// in, at the screen's size; a level's start is the first frame its scene runs with the transition
/// over (the start is announced before the level loads). A folder that cannot be made or written is one logged error, and no
/// more pictures are taken. A picture that shows a text reading as a key (one the texts know, or one
/// named "…_key" that has no text) logs an error naming the picture and the key. With a game window open, each picture's moment also logs whether the
/// window, read back, shows the same frame drawn at its size. Main thread.
class ScreenshotRecorder final : public Platform::Component {
public:
    explicit ScreenshotRecorder(std::string folder);
    ScreenshotRecorder(const ScreenshotRecorder&) = delete;

    const std::string& Folder() const { return _folder; }
    /// The files written so far, in order.
    const std::vector<std::string>& Written() const { return _written; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Fail(const std::string& why);

    std::string _folder;
    bool _failed = false;
    std::vector<std::string> _pending;
    std::vector<std::string> _written;
    GameManager* _game = nullptr;
    /// The level that started last, as it goes into file names.
    std::string _level;
    /// A level started and its scene is not yet shown.
    bool _levelStartWaiting = false;
    bool _mapShown = false;
    Platform::Subscription _screens, _levelStarted, _levelCompleted;
};

}  // namespace Game
