#pragma once
// What the level HUD asks of the panels that later features put on its canvas, and of the level
// that shows it. A panel is a scene component that also implements its interface here; the HUD
// holds it by handle and finds the interface at each use, so a panel that is missing or gone is
// skipped (the hold indicator's interface is the level input's). Main thread.
//   ILevelUIHost          the running level, as the HUD sees it
//   IRoomStarsProgress    the stars bar
//   IHouseRoomProgress    the progress panel of a single room
//   IInvalidStuffBadge    the badge over a misplaced item
//   IInboxPopup           the inbox over the level
//   IMissionViews         the mission cards, one per mission type
//   ILiveOpsLevelTimer    the contest countdown of the room progress panel
//   LevelUIHandlers       what the composition root installs (tutorial overlays, starting a mission)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "state/MissionsData.h"

namespace Platform {
class Camera;
class Canvas;
class Component;
class GameObject;
class RectTransform;
class Scene;
}  // namespace Platform

namespace Game {

class AbstractStage;
class LiveOpsEvent;

/// The running level. Implemented by the level's root component, which hands itself to its HUD
/// (LevelUI::SetLevel) once it found it and takes itself back when it stops running.
class ILevelUIHost {
public:
    virtual ~ILevelUIHost() = default;
    /// The scene's one stage, or null while none was found.
    virtual AbstractStage* HudStage() const = 0;
    virtual bool IsHouseLevel() const = 0;
    /// The scene's index in the missions list; -1 for a scene that is no mission level.
    virtual std::int32_t HudMissionIndex() const = 0;
    /// The camera the room camera drives, or null.
    virtual Platform::Camera* HudRoomCamera() const = 0;
};

/// The stars bar: three stars filled in order by the level's progress (0 to 1).
class IRoomStarsProgress {
public:
    virtual ~IRoomStarsProgress() = default;
    virtual void Initialize(float progress) = 0;
    virtual void SetProgress(float progress, bool noAnimation) = 0;
    virtual float Progress() const = 0;
};

/// The progress panel of a single house room, which contest levels show instead of the stars bar.
class IHouseRoomProgress {
public:
    virtual ~IHouseRoomProgress() = default;
    /// Set up for the stage's room and shown; false (and hidden) for a stage that is no room.
    virtual bool ShowForStage(AbstractStage& stage) = 0;
    /// Refreshed; the room's overall progress.
    virtual float RefreshRoomProgress(bool withAnimation) = 0;
};

class IInvalidStuffBadge {
public:
    virtual ~IInvalidStuffBadge() = default;
    /// Follows the item on `canvas` until it fades or is hidden.
    virtual void ShowForStuff(Platform::GameObject& stuff, Platform::Canvas& canvas) = 0;
    virtual void Hide() = 0;
};

enum class InboxMessageType : std::int32_t {
    None = 0,
    DefaultLevelMission = 1,
    SortingLevelMission = 2,
    HouseOfferReadyToPutUp = 3,
    HouseOfferIsReady = 4,
    GameEvent = 5,
    Voting = 6,
};

/// None: every message type.
using InboxMessageTypes = std::optional<std::set<InboxMessageType>>;

class IInboxPopup {
public:
    virtual ~IInboxPopup() = default;
    /// Rebuilds the messages of the given types.
    virtual void Initialize(const InboxMessageTypes& supportedMessages) = 0;
    /// The message views shown, in order.
    virtual std::vector<Platform::Component*> Messages() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// One mission card.
class IMissionFullView {
public:
    virtual ~IMissionFullView() = default;
    /// `onStart` runs when the player presses the card's start button.
    virtual void Initialize(const Mission& mission, std::function<void()> onStart) = 0;
    virtual void Show() = 0;
};

class IMissionViews {
public:
    virtual ~IMissionViews() = default;
    /// The card of a mission type, or null.
    virtual IMissionFullView* GetMissionFullView(MissionType type) = 0;
};

/// The countdown of a contest level, in the room progress panel (which hides it at its set-up).
/// The level shows it once a contest level has loaded and hides it when the room is finished.
class ILiveOpsLevelTimer {
public:
    virtual ~ILiveOpsLevelTimer() = default;
    /// Shows the contest's remaining time at once and follows it every frame.
    virtual void ShowForEvent(std::shared_ptr<const LiveOpsEvent> contest) = 0;
    /// Hides the timer and its hint.
    virtual void Hide() = 0;
};

/// Handlers of the features above the level; an empty one does nothing. Process-wide, set by the
/// composition root.
struct LevelUIHandlers {
    /// Hides every tutorial overlay (shade, hands).
    std::function<void()> HideAllTutorials;
    /// The tutorial shade over everything but `target`, at once.
    std::function<void(Platform::RectTransform& target)> ShowTutorialShade;
    /// The tapping hand at a UI position, at once.
    std::function<void(Platform::Vector3 position)> ShowClickTutorial;
    /// Starts a mission's level, unloading `unloadScene` (may be null).
    std::function<void(const Mission& mission, const std::string& source, Platform::Scene* unloadScene)> StartMission;
    /// Puts the contest countdown on `holder` (the room progress panel's timer object), hidden;
    /// null when there is none to put.
    std::function<ILiveOpsLevelTimer*(Platform::GameObject& holder)> CreateLiveOpsTimer;
};

}  // namespace Game
