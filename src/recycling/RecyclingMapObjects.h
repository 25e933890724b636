#pragma once
// The recycling vehicles of the map's world scene, one per recycling object: parked while its order
// loads, driving away when processing starts, back when it is nearly done, standing returned while
// its tools wait. They follow the running recycling (through the economy's link) and never change it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Timeline.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "state/RecyclingObject.h"

namespace Game {

class RecyclingController;
class RecyclingMapObjectsController;

/// One vehicle; its timeline spans `_moveAnimationDuration` seconds and has the group tracks
/// "Departure" and "Arrival". Main thread.
class RecyclingMapObject final : public Platform::Component {
public:
    static constexpr const char* MoveOutTrackName = "Departure";
    static constexpr const char* MoveInTrackName = "Arrival";
    static constexpr double HourWait = 3600;
    static constexpr double MinuteWait = 60;
    static constexpr double SecondWait = 1;

    RecyclingMapObject() = default;
    RecyclingMapObject(const RecyclingMapObject& other)
        : Component(other), _view(other._view), _timeline(other._timeline), _moveAnimationDuration(other._moveAnimationDuration) {}

    /// Follows the object of that id from now on, showing its state at once.
    void Initialize(const std::string& objectId, RecyclingMapObjectsController& controller);
    /// Shows the vehicle's part unless None or Locked. Processing: the departure plays from the time
    /// elapsed during its first seconds, the arrival from its matching time during the last ones,
    /// else the watch waits for the arrival. Loading parks it, ReadyToClaim shows it returned;
    /// every state but Processing stops the watch.
    void SetState(RecyclingObjectState state);
    /// The arrival from the time that matches the seconds left.
    void MoveIn();
    void MoveIn(float time);
    void MoveOut(float time);
    /// At the start of the departure, stopped.
    void SetLoading();
    /// At the end of the arrival, stopped.
    void SetReadyToClaim();

    const std::string& ObjectId() const { return _objectId; }
    /// The wait the processing watch is in (3600, 60 or 1 s), or 0 when no watch runs.
    double ProcessingWatchWait() const { return _watchWait; }
    Platform::TimelinePlayer* TimelinePlayer() const { return _timeline.Get(); }

    Platform::ObjectRef<Platform::GameObject> _view;
    Platform::ObjectRef<Platform::TimelinePlayer> _timeline;
    float _moveAnimationDuration = 5.0f;

protected:
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecyclingMapObject>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_view);
        remap.Remap(_timeline);
    }

private:
    const RecyclingObject* Object() const;
    RecyclingController* Controller() const;
    /// Seconds since processing began and seconds left, on the recycling's clock.
    double ElapsedSeconds(const RecyclingObject& object) const;
    double RemainingSeconds(const RecyclingObject& object) const;
    void StartProcessingWatch();
    void StopProcessingWatch();
    void CheckProcessing();
    /// Mutes every group track but `unmuted` (every one unmuted when null), then rebuilds.
    void MuteGroupsExcept(const char* unmuted);
    std::map<std::string, Platform::TimelineTrack*>& TracksByName();

    std::string _objectId;
    /// The controller over it (declared below, hence held as a component).
    Platform::ObjectRef<Platform::Component> _recyclingMapObjectsController;
    std::map<std::string, Platform::TimelineTrack*> _tracksByName;
    bool _tracksFound = false;
    double _watchWait = 0;
};

/// Over the vehicles below it: the i-th vehicle follows the i-th recycling object; vehicles of no
/// object stay hidden, and objects beyond the vehicles get none (logged). Departures and arrivals
/// of several vehicles are staggered by 0.5 s of real time. Main thread.
class RecyclingMapObjectsController final : public Platform::Component {
public:
    static constexpr float StaggerDelay = 0.5f;

    /// Queues the vehicle's arrival.
    void AddMoveInObject(RecyclingMapObject& vehicle);
    /// The vehicle of the object, or null.
    RecyclingMapObject* VehicleOf(const std::string& objectId) const;
    std::size_t VehiclesCount() const { return _recyclingMapObjects.size(); }

protected:
    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecyclingMapObjectsController>(); }

private:
    void OnStateChanged(const std::string& objectId, RecyclingObjectState state);
    void RunProcessingPass();
    void RunArrivalPass();

    std::map<std::string, Platform::ObjectRef<RecyclingMapObject>> _recyclingMapObjects;
    std::vector<Platform::ObjectRef<RecyclingMapObject>> _readyToProcessingObjects;
    std::vector<Platform::ObjectRef<RecyclingMapObject>> _readyToMoveInObjects;
    bool _processingPassRunning = false;
    bool _arrivalPassRunning = false;
    /// Identities of the passes' waits.
    char _processingPass = 0;
    char _arrivalPass = 0;
    Platform::Subscription _stateChanged;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RecyclingMapObject, "Game.RecyclingMapObject")
PLATFORM_TYPE_NAME(Game::RecyclingMapObjectsController, "Game.RecyclingMapObjectsController")
