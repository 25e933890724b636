#pragma once
// The city map screen in its least form: a scene of its own that loads the city map's world
// scene for each visit and offers the "play" entry, which starts the level of the default map
// object's mission.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameFlowLinks.h"
#include "map/scene/RenovationMap.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class ISceneHandle;

/// Lives in the scene "RenovationMapScreen" while the map is shown. Main thread.
class RenovationMapScreen final : public Platform::Component {
public:
    static constexpr const char* SceneName = "RenovationMapScreen";
    /// The source the play entry starts levels with.
    static constexpr const char* PlaySource = "play_button";

    RenovationMapScreen();
    ~RenovationMapScreen() override;

    using SceneHandleFactory = std::function<std::unique_ptr<ISceneHandle>(const std::string& key)>;

    /// The shown map screen, or null (also while its world scene is still loading).
    static RenovationMapScreen* Current();
    /// Opens the map screen (reusing the one shown) with the focus; `shown` once it is shown
    /// with its world scene opened (or failed to open, which is logged), `closed` when it closes
    /// itself through Close. Without a running map model there is no world scene to load.
    static void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown);
    /// How the world scene's handle is made (the asset service's by default; tests give their own).
    static void SetSceneHandleFactory(SceneHandleFactory factory);
    /// The opened world scene's root, or null.
    RenovationMap* World() const { return _world.Get(); }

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
    /// Loads the world scene the map model names and opens it; `shown` in every case.
    Platform::Task<void> LoadWorldAsync(std::function<void()> shown);
    void UnloadWorld();

    std::optional<MapFocus> _focus;
    bool _ready = false;
    std::shared_ptr<ISceneHandle> _worldHandle;
    Platform::ObjectRef<RenovationMap> _world;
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
