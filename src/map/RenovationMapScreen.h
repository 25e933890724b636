#pragma once
// The city map screen in its least form: a scene of its own that shows the map and offers the
// "play" entry, which starts the level of the default map object's mission.
#include <functional>
#include <optional>
#include <string>

#include "game/GameFlowLinks.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

/// Lives in the scene "RenovationMapScreen" while the map is shown. Main thread.
class RenovationMapScreen final : public Platform::Component {
public:
    static constexpr const char* SceneName = "RenovationMapScreen";
    /// The source the play entry starts levels with.
    static constexpr const char* PlaySource = "play_button";

    /// The shown map screen, or null.
    static RenovationMapScreen* Current();
    /// Opens the map screen (reusing the one shown) with the focus; `shown` once it is shown,
    /// `closed` when it closes itself through Close.
    static void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown);

    const std::optional<MapFocus>& Focus() const { return _focus; }
    /// Whether there is a mission to play.
    bool CanPlay() const;
    /// Starts the mission's level (which spends its energy); false when there is no mission.
    bool Play();
    /// Closes the screen itself: the close callback, then the scene goes.
    void Close();

protected:
    void OnDestroy() override;

private:
    std::optional<MapFocus> _focus;
    std::function<void()> _closed;
    /// The missions unlocked meanwhile show whenever the queue's active action changes.
    Platform::Subscription _actionChanged;
};

/// The game controller's view of the map screen.
class RenovationMapScreenFlow final : public IMapScreenFlow {
public:
    void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown) override {
        RenovationMapScreen::ShowCurrentMap(std::move(focus), std::move(closed), std::move(shown));
    }
};

}  // namespace Game
