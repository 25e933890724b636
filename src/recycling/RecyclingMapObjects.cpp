/*
 * Turns recycling state changes into vehicle animations on the map. The controller component pairs
 * vehicles with recycling objects at its start, then listens to the economy's link. A change to
 * Processing goes through a departure queue, other changes reach the vehicle at once. A vehicle
 * under way keeps a watch on the time left and, when little remains, hands itself back to the
 * controller, whose second queue starts the arrival. Positions in the timeline are worked out from
 * the recycling clock, so a vehicle shown late joins its animation midway.
 */
#include "recycling/RecyclingMapObjects.h"

#include <algorithm>

#include "economy/EconomyLinks.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"

namespace Game {

namespace {

using Platform::Tweening::Tweens;

// Null when the economy has no recycling or one that is not this link; callers must check.
RecyclingLink* Link() { return dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling()); }

RecyclingController* CurrentController() {
    auto* link = Link();
    return link ? link->Current() : nullptr;
}

}  // namespace

// One vehicle.

void RecyclingMapObject::Initialize(const std::string& objectId, RecyclingMapObjectsController& controller) {
    _objectId = objectId;
    _recyclingMapObjectsController = &controller;
    // An object unknown to the running recycling leaves the vehicle as it was.
    if (const auto* object = Object()) SetState(object->State);
}

RecyclingController* RecyclingMapObject::Controller() const { return CurrentController(); }

const RecyclingObject* RecyclingMapObject::Object() const {
    auto* controller = Controller();
    return controller ? controller->GetRecyclingObject(_objectId) : nullptr;
}

// Uses the controller unchecked, so pass only an object that Object() has just returned: it comes
// from that same controller.
double RecyclingMapObject::ElapsedSeconds(const RecyclingObject& object) const {
    return (Controller()->GetCurrentDateTime() - object.RecyclingStartTime).TotalSeconds();
}

// Negative once the end has passed; callers clamp it to 0 before using it as a timeline position.
double RecyclingMapObject::RemainingSeconds(const RecyclingObject& object) const {
    const auto end = object.RecyclingStartTime + Platform::TimeSpan::FromSeconds(object.RecyclingDuration);
    return (end - Controller()->GetCurrentDateTime()).TotalSeconds();
}

void RecyclingMapObject::SetState(RecyclingObjectState state) {
    if (auto* view = _view.Get()) view->SetActive(state != RecyclingObjectState::None && state != RecyclingObjectState::Locked);
    const auto* object = Object();
    if (state == RecyclingObjectState::Processing && object) {
        const double elapsed = ElapsedSeconds(*object);
        // With a 5 s animation, an order seen 2 s after its start plays the departure from second
        // 2. The clamp covers a clock that stands before the start time.
        if (elapsed < _moveAnimationDuration) MoveOut(static_cast<float>(std::max(elapsed, 0.0)));
        const double remaining = RemainingSeconds(*object);
        // With 3 s left the arrival starts at 5 - 3 = 2 s. For an order so short that both
        // conditions hold, this call comes second and the arrival replaces the departure.
        if (remaining < _moveAnimationDuration) MoveIn(static_cast<float>(_moveAnimationDuration - std::max(remaining, 0.0)));
        else StartProcessingWatch();
        return;
    }
    // Also reached in Processing when the object can't be found: the watch stops and the timeline
    // stays as it is.
    StopProcessingWatch();
    if (state == RecyclingObjectState::Loading) SetLoading();
    else if (state == RecyclingObjectState::ReadyToClaim) SetReadyToClaim();
}

// Collected on the first call and kept, as pointers to the player's own tracks. The flag is set
// before the search, so a vehicle without a timeline is not searched again.
std::map<std::string, Platform::TimelineTrack*>& RecyclingMapObject::TracksByName() {
    if (_tracksFound) return _tracksByName;
    _tracksFound = true;
    if (auto* player = _timeline.Get())
        for (auto& track : player->GetRootTracks())
            if (track.IsGroup()) _tracksByName[track.Name()] = &track;
    return _tracksByName;
}

void RecyclingMapObject::MuteGroupsExcept(const char* unmuted) {
    for (auto& [name, track] : TracksByName()) track->SetMuted(unmuted && name != unmuted);
    if (auto* player = _timeline.Get()) player->RebuildGraph();
}

// The tracks are muted before the time is set and play begins, because muting rebuilds the
// player's graph.
void RecyclingMapObject::MoveOut(float time) {
    auto* player = _timeline.Get();
    if (!player) return;
    MuteGroupsExcept(MoveOutTrackName);
    player->SetTime(time);
    player->Play();
}

void RecyclingMapObject::MoveIn(float time) {
    auto* player = _timeline.Get();
    if (!player) return;
    MuteGroupsExcept(nullptr);
    player->SetTime(time);
    player->Evaluate();
    player->Play();
}

// Reads the seconds left anew, since the vehicle may have waited in the arrival queue: after 0.5 s
// there, with 4.5 s left of 5, it joins at 0.5 s.
void RecyclingMapObject::MoveIn() {
    const auto* object = Object();
    const double remaining = object ? std::max(RemainingSeconds(*object), 0.0) : 0.0;
    MoveIn(static_cast<float>(std::max(_moveAnimationDuration - remaining, 0.0)));
}

void RecyclingMapObject::SetLoading() {
    auto* player = _timeline.Get();
    if (!player) return;
    MuteGroupsExcept(MoveOutTrackName);
    player->SetTime(0);
    // Nothing plays here, so the pose at the set time has to be evaluated before the stop.
    player->Evaluate();
    player->Stop();
}

void RecyclingMapObject::SetReadyToClaim() {
    auto* player = _timeline.Get();
    if (!player) return;
    MuteGroupsExcept(nullptr);
    player->SetTime(_moveAnimationDuration);
    player->Evaluate();
    player->Stop();
}

void RecyclingMapObject::StartProcessingWatch() {
    StopProcessingWatch();
    CheckProcessing();
}

// The address of _watchWait identifies the delayed call, while its value tells which wait is
// running.
void RecyclingMapObject::StopProcessingWatch() {
    Tweens::Kill(&_watchWait);
    _watchWait = 0;
}

// Each check picks the next wait from the time left: 7300 s gives 3600, then 3700 gives 3600, 100
// gives 60, and 40 gives steps of 1 s. Long orders thus cost few checks, and the last stretch is
// followed closely. The watch ends by itself when the object is gone or has left Processing.
void RecyclingMapObject::CheckProcessing() {
    const auto* object = Object();
    if (!object || object->State != RecyclingObjectState::Processing) {
        _watchWait = 0;
        return;
    }
    const double remaining = RemainingSeconds(*object);
    if (remaining > HourWait) _watchWait = HourWait;
    else if (remaining > MinuteWait) _watchWait = MinuteWait;
    else if (remaining > _moveAnimationDuration) _watchWait = SecondWait;
    else {
        _watchWait = 0;
        if (auto* controller = dynamic_cast<RecyclingMapObjectsController*>(_recyclingMapObjectsController.Get())) controller->AddMoveInObject(*this);
        return;
    }
    // The handle lets the delayed call find nothing if the vehicle is destroyed before it fires.
    const Platform::ObjectRef<RecyclingMapObject> self(this);
    Tweens::DelayedCall(static_cast<float>(_watchWait), [self] {
        if (auto* vehicle = self.Get()) vehicle->CheckProcessing();
    }, true).SetId(&_watchWait);
}

void RecyclingMapObject::OnDestroy() { StopProcessingWatch(); }

// The vehicles.

void RecyclingMapObjectsController::Start() {
    auto* link = Link();
    auto* recycling = link ? link->Current() : nullptr;
    auto vehicles = GetGameObject().GetComponentsInChildren<RecyclingMapObject>(true);
    // All are hidden first; the pairing below shows again those that get an object.
    for (auto* vehicle : vehicles) vehicle->GetGameObject().SetActive(false);
    if (!recycling) {
        Platform::Console::LogWarning("Recycling vehicles: no recycling runs; the map shows no vehicle.");
        return;
    }
    const Platform::ObjectRef<RecyclingMapObjectsController> self(this);
    // Subscribed to the link and not to the controller, so the subscription outlasts a rebuild of
    // the game layer.
    _stateChanged = link->StateChanged().Subscribe([self](const std::string& objectId, RecyclingObjectState state) {
        if (auto* controller = self.Get()) controller->OnStateChanged(objectId, state);
    });
    const auto objects = recycling->GetRecyclingObjects();
    for (std::size_t i = 0; i < objects.size() && i < vehicles.size(); ++i) {
        auto* vehicle = vehicles[i];
        const auto id = recycling->GetRecyclingObjectId(*objects[i]);
        vehicle->GetGameObject().SetActive(true);
        _recyclingMapObjects[id] = vehicle;
        vehicle->Initialize(id, *this);
    }
    // The objects come from remote settings, the vehicles from the map: more objects than
    // vehicles leaves the extra ones without.
    if (objects.size() > vehicles.size()) {
        std::string without;
        for (std::size_t i = vehicles.size(); i < objects.size(); ++i)
            without += (without.empty() ? "" : ", ") + recycling->GetRecyclingObjectId(*objects[i]);
        Platform::Console::LogWarning("Recycling vehicles: the map holds " + std::to_string(vehicles.size()) + " vehicles for " +
                                      std::to_string(objects.size()) + " recycling objects; " + without + " get none.");
    }
}

void RecyclingMapObjectsController::OnDestroy() {
    _stateChanged = {};
    Tweens::Kill(&_processingPass);
    Tweens::Kill(&_arrivalPass);
}

RecyclingMapObject* RecyclingMapObjectsController::VehicleOf(const std::string& objectId) const {
    const auto found = _recyclingMapObjects.find(objectId);
    return found == _recyclingMapObjects.end() ? nullptr : found->second.Get();
}

void RecyclingMapObjectsController::OnStateChanged(const std::string& objectId, RecyclingObjectState state) {
    auto* vehicle = VehicleOf(objectId);
    if (!vehicle) return;
    const Platform::ObjectRef<RecyclingMapObject> handle(vehicle);
    // The search keeps a vehicle from standing in the queue twice. An idle pass handles it at
    // once, a running one picks it up on its next round.
    if (state == RecyclingObjectState::Processing) {
        if (std::find(_readyToProcessingObjects.begin(), _readyToProcessingObjects.end(), handle) == _readyToProcessingObjects.end())
            _readyToProcessingObjects.push_back(handle);
        if (!_processingPassRunning) RunProcessingPass();
        return;
    }
    // The new state overrules what was still queued: a vehicle waiting to leave must not depart
    // after it has become ReadyToClaim.
    std::erase(_readyToProcessingObjects, handle);
    std::erase(_readyToMoveInObjects, handle);
    vehicle->SetState(state);
}

void RecyclingMapObjectsController::AddMoveInObject(RecyclingMapObject& vehicle) {
    const Platform::ObjectRef<RecyclingMapObject> handle(&vehicle);
    if (std::find(_readyToMoveInObjects.begin(), _readyToMoveInObjects.end(), handle) == _readyToMoveInObjects.end())
        _readyToMoveInObjects.push_back(handle);
    if (!_arrivalPassRunning) RunArrivalPass();
}

void RecyclingMapObjectsController::RunProcessingPass() {
    // Handles of destroyed vehicles go first, so the front one can be used without a check.
    std::erase_if(_readyToProcessingObjects, [](const auto& handle) { return !handle; });
    if (_readyToProcessingObjects.empty()) {
        _processingPassRunning = false;
        return;
    }
    // The flag stays set through the delay, even with an empty queue. A vehicle added 0.2 s after
    // the last departure therefore waits the other 0.3 s.
    _processingPassRunning = true;
    auto* vehicle = _readyToProcessingObjects.front().Get();
    _readyToProcessingObjects.erase(_readyToProcessingObjects.begin());
    vehicle->SetState(RecyclingObjectState::Processing);
    const Platform::ObjectRef<RecyclingMapObjectsController> self(this);
    Tweens::DelayedCall(StaggerDelay, [self] {
        if (auto* controller = self.Get()) controller->RunProcessingPass();
    }, true).SetId(&_processingPass);
}

// Works like the departure pass but with its own queue, flag and tween identity, so arrivals and
// departures don't delay each other.
void RecyclingMapObjectsController::RunArrivalPass() {
    std::erase_if(_readyToMoveInObjects, [](const auto& handle) { return !handle; });
    if (_readyToMoveInObjects.empty()) {
        _arrivalPassRunning = false;
        return;
    }
    _arrivalPassRunning = true;
    auto* vehicle = _readyToMoveInObjects.front().Get();
    _readyToMoveInObjects.erase(_readyToMoveInObjects.begin());
    vehicle->MoveIn();
    const Platform::ObjectRef<RecyclingMapObjectsController> self(this);
    Tweens::DelayedCall(StaggerDelay, [self] {
        if (auto* controller = self.Get()) controller->RunArrivalPass();
    }, true).SetId(&_arrivalPass);
}

}  // namespace Game
