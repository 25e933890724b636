#pragma once
// A scripted player for headless runs: once the map is shown it plays the next mission's level,
// completes it, goes through the result screen's stages by touching their buttons and returns to
// the map, a given number of times. A game that opens straight into the level in progress has
// that level played first.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {
class InputScript;
class RectTransform;
}  // namespace Platform

namespace Game {

/// Main thread; one step per frame, so each screen is seen as the player would see it.
class AutoPlayer final : public Platform::Component {
public:
    /// `levels` to play; `quitWhenDone` asks the frame loop to quit once they are played (or
    /// when no mission is left to play).
    AutoPlayer(std::int32_t levels, bool quitWhenDone);
    ~AutoPlayer() override;

    std::int32_t Completed() const { return _completed; }
    bool Done() const { return _step == Step::Done; }

protected:
    void Update() override;

private:
    enum class Step { Map, Level, Result, Done };
    void Finish(const char* why);
    /// Touches the first live button of the result screen's stage once the stage is at rest (a
    /// stage may take more than one touch, such as a gift opened before going on).
    void PlayResultScreen();
    /// Plays the story's dialogs and waits for the map's queued actions; true while it does.
    bool WaitForStory();
    /// A finger down on the rectangle's centre, then up: a tap through the input and the event system.
    void Tap(const Platform::RectTransform& target);

    std::int32_t _levels;
    bool _quitWhenDone;
    std::int32_t _completed = 0;
    Step _step = Step::Map;
    std::unique_ptr<Platform::InputScript> _touches;
};

}  // namespace Game
