#pragma once
// A scripted player for headless runs: once the map is shown it plays the next mission's level,
// completes it, goes through the result screen's stages by touching their buttons and returns to
// the map, a given number of times. A game that opens straight into the level in progress has
// that level played first. On the first free map it opens the settings screen through the HUD's
// button and closes it; in the first free level it pauses through the same button and restarts
// the level from the pause screen. A save selection screen is answered with the cloud save.
#include <cstdint>
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class InputScript;
class RectTransform;
}  // namespace Platform

namespace Game {

class GameManager;
class SettingsScreen;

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
    enum class Step { Map, MapSettings, Level, Pause, Restarting, Result, Done };
    void Finish(const char* why);
    /// Touches the first live button of the result screen's stage once the stage is at rest (a
    /// stage may take more than one touch, such as a gift opened before going on).
    void PlayResultScreen();
    /// Takes the cloud save on the save selection screen and waits while it is applied; true
    /// while it does.
    bool PlaySaveSelection(GameManager& game);
    /// Plays the story's dialogs and waits for the map's queued actions; true while it does.
    bool WaitForStory();
    /// A finger down on the rectangle's centre, then up: a tap through the input and the event system.
    void Tap(const Platform::RectTransform& target);
    void TapAt(Platform::Vector2 pixel);
    /// Touches the HUD's settings (or pause) button when a player could; false when it cannot.
    bool TapSettingsButton(const char* what);
    /// The open settings screen once it takes touches, else null; counts the frames waited and
    /// gives up (null, `_gaveUp`) after a while.
    SettingsScreen* InteractableSettingsScreen();
    void PlaySettingsOnMap();
    /// Between levels, after the first: buys the first cell of the map whose pin shows its price, as a
    /// player would (the map dragged by touches until the pin is in view, the pin, the tools
    /// popup's purchase for each missing tool, renovate); true while it is at it.
    bool PlayCell();
    void PlayPause();

    std::int32_t _levels;
    bool _quitWhenDone;
    std::int32_t _completed = 0;
    Step _step = Step::Map;
    std::unique_ptr<Platform::InputScript> _touches;
    bool _settingsTried = false;
    bool _pauseTried = false;
    /// The settings screen was seen open since its button was touched.
    bool _settingsSeen = false;
    bool _gaveUp = false;
    bool _saveSelectionSeen = false;
    static constexpr std::int32_t SettledFramesAfterSelection = 30;
    std::int32_t _settledFrames = 0;
    /// The cell purchase: not tried, under way, done (or given up).
    enum class CellStep { NotTried, Pin, Panel, Tools, Renovated, Done };
    CellStep _cellStep = CellStep::NotTried;
    std::string _cell;
    int _cellFrames = 0;
    int _settleFrames = 0;
    std::int32_t _framesWaited = 0;
    /// The level scene paused for its restart; gone once the restart unloaded it.
    Platform::ObjectRef<Platform::Component> _pausedLevel;
};

}  // namespace Game
