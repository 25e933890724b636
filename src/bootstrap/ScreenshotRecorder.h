#pragma once
// Pictures of what the screen shows at the moments a person would look: each level start, each
// level completion, each screen shown and the map opening.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

class GameManager;

/// Writes "<folder>/<frame>-<what>.png" (frame zero-padded to six digits; what: "level-start-<id>",
/// "level-complete-<id>", "screen-<screen class name>", "map", "tutorial-<level id>") at the
/// screen's size; a tutorial's hint in a level is taken once it has shown for HintSeconds. A level's
/// completion is taken at the end of the frame it came in; a screen shown, the map opening and a
/// level's start (announced before the level loads) are taken at rest: once no splash covers the
/// screen and, for a screen the layout lists, from its second frame at the end of the first frame
/// in which no tween of its objects that ends within MaxWaitSeconds is alive (its show animation,
/// its stages' timelines and fills are over; endless loops do not count) and no decoration cell of
/// it in view is still making its item, for anything else once,
/// for RestSeconds of unscaled time, neither the camera nor any drawn element of the canvases has
/// moved or faded (the room camera's travel is over); at the latest MaxWaitSeconds after the
/// moment or, when a splash covered it, after the splash went; a screen that starts to close is taken at once (only that screen), and whatever
/// waits when the game quits. A folder that cannot be made or written is one logged error, and no
/// more pictures are taken. A picture that shows a text reading as a key (one the texts know, or
/// one named "…_key" that has no text) logs an error naming the picture and the key. With a game
/// window open, each picture's moment also logs whether the
/// window, read back, shows the same frame drawn at its size. Main thread.
class ScreenshotRecorder final : public Platform::Component {
public:
    static constexpr double RestSeconds = 0.3;
    static constexpr double MaxWaitSeconds = 4.0;
    static constexpr double HintSeconds = 0.3;

    explicit ScreenshotRecorder(std::string folder);
    ScreenshotRecorder(const ScreenshotRecorder&) = delete;

    const std::string& Folder() const { return _folder; }
    /// The files written so far, in order.
    const std::vector<std::string>& Written() const { return _written; }
    /// A moment of the scripted player's ("office-walk"), taken at this frame's end.
    void TakeNow(std::string what) {
        if (!_failed) _pending.push_back(std::move(what));
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

private:
    struct Waiting {
        std::string what;
        /// Since when it has waited in sight (a splash holds the clock back).
        double since;
        /// Taken at this frame's end, at rest or not (its screen closes, its level completed).
        bool due = false;
    };

    void Fail(const std::string& why);
    void Take(const std::vector<std::string>& moments);
    /// Every moment waiting for rest is due: taken at this frame's end.
    void TakeWaiting();
    /// The moments that have waited since `time` or longer, or are due, are.
    void TakeWaitingSince(double time);

    std::string _folder;
    bool _failed = false;
    /// Taken at the end of this frame.
    std::vector<std::string> _pending;
    /// Taken once the screen is at rest.
    std::vector<Waiting> _waiting;
    /// What was drawn at the last frame's end, and since when it has not changed.
    std::uint64_t _pose = 0;
    double _restSince = 0;
    std::vector<std::string> _written;
    GameManager* _game = nullptr;
    /// The level that started last, as it goes into file names.
    std::string _level;
    /// A level started and its scene is not yet shown.
    bool _levelStartWaiting = false;
    bool _mapShown = false;
    /// Since when a tutorial's hint has shown in the level (unscaled), -1 while none does or once taken.
    double _hintSince = -1;
    bool _hintShown = false;
    void WatchTutorialHints(double now);
    Platform::Subscription _screens, _closing, _levelStarted, _levelCompleted;
};

}  // namespace Game
