/*
 * Runs a character of the office: its animation states, its walks between points and the pin above
 * it. StartWandering loops through a random wait and a walk to a random point; the walk itself
 * chains standing up, the navigation move, a turn and sitting down, each as a routine stepped once
 * a frame. SetState links these to the animation, and its delayed callbacks carry the character as
 * tween id, so a state change, disabling or destruction cancels them. The pin is separate from the
 * walks: its type decides whether it exists, what it shows and what a click opens.
 */
#include "map/office/OfficeCharacter.h"

#include <algorithm>
#include <cmath>

#include "economy/EconomyLinks.h"
#include "economy/IRecycling.h"
#include "framework/Random.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "map/MapObjectsController.h"
#include "map/office/NavigationController.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/OfficeLinks.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Errors.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/HouseData.h"

namespace Game {

using Platform::Quaternion;
using Platform::Tweening::Tweens;
using Platform::Vector3;

namespace {

constexpr float RadiansToDegrees = 57.29578f;

float FrameSeconds() { return Platform::FrameLoop::Instance().DeltaTime(); }

/// The first unfinished house record whose event is active: its record name (its level scene).
std::string ActiveEventHouse() {
    // An empty result stands for no such house, which is also the answer while there is no save
    // data; callers test it with empty().
    auto* save = GameSaveData::Instance();
    if (!save) return {};
    for (const auto* house : save->GetUnfinishedHousesData())
        if (OfficeLinks::IsEventActive(OfficeLinks::EventIdForLevelScene(house->Name))) return house->Name;
    return {};
}

std::optional<std::string> FirstUnlockedHouse(const MapObjectsController& map) {
    return map.FirstOrDefaultUnlockedObject(map.GetAllHouses());
}

}  // namespace

// --- OfficePoint ---

Vector3 OfficePoint::Position() const { return GetTransform().Position(); }

Vector3 OfficePoint::Direction() const { return GetTransform().Forward(); }

Quaternion OfficePoint::Rotation() const { return GetTransform().LocalRotation(); }

// --- OfficeCharacter ---

std::unique_ptr<Platform::Component> OfficeCharacter::Clone() const {
    // Only the set-up values are copied. The active state, the current point, the wandering
    // routine and the pin with its subscriptions belong to the running original, so the copy
    // starts without them.
    auto copy = std::make_unique<OfficeCharacter>();
    copy->_navSpeed = _navSpeed;
    copy->_navRadius = _navRadius;
    copy->_navHeight = _navHeight;
    copy->_points = _points;
    copy->_idle = _idle;
    copy->_walk = _walk;
    copy->_sitDown = _sitDown;
    copy->_sitting = _sitting;
    copy->_standUp = _standUp;
    copy->_pinType = _pinType;
    copy->_pinTransform = _pinTransform;
    copy->_pinIcon = _pinIcon;
    return copy;
}

void OfficeCharacter::RemapReferences(const Platform::ObjectRemap& remap) {
    // The points and the pin anchor refer to scene objects, so they go through the remap; the
    // clips are shared assets and need none.
    for (auto& point : _points) remap.Remap(point);
    remap.Remap(_pinTransform);
}

void OfficeCharacter::OnDisable() {
    // Deactivation stops the routines; what they started must not call back later.
    _wandering = {};
    Tweens::Kill(this);
}

void OfficeCharacter::OnDestroy() {
    Tweens::Kill(this);
    _pinSubscriptions.clear();
}

float OfficeCharacter::RandomWait() { return Tovik::Random::Range(0.0f, MaxWaitSeconds); }

int OfficeCharacter::RandomPointIndex(int count) { return Tovik::Random::Range(0, count); }

Platform::AnimationPlayer* OfficeCharacter::Player() {
    // Looked up on first use and kept; while the object has no player the search is repeated at
    // the next call.
    if (!_player) _player = GetGameObject().GetComponent<Platform::AnimationPlayer>();
    return _player.Get();
}

OfficeCharactersController* OfficeCharacter::Controller() {
    return GetGameObject().GetComponentInParent<OfficeCharactersController>(true);
}

// State machine.

const Platform::AnimationClip& OfficeCharacter::ClipOf(State state) const {
    // Stands in for a clip that was not assigned, so the returned reference is valid in every
    // case; being static, it outlives the call.
    static const Platform::AnimationClip none;
    const std::shared_ptr<Platform::AnimationClip>* clip = nullptr;
    switch (state) {
        case State::None:
        case State::Idle: clip = &_idle; break;
        case State::Walk: clip = &_walk; break;
        case State::SitDown: clip = &_sitDown; break;
        case State::Sitting: clip = &_sitting; break;
        case State::StandUp: clip = &_standUp; break;
        default: throw Platform::ArgumentOutOfRangeException("state");
    }
    return *clip ? **clip : none;
}

Platform::AnimationPlayerState* OfficeCharacter::PlayClip(const Platform::AnimationClip& clip, std::function<void()> onEnd) {
    auto* player = Player();
    if (!player) return nullptr;
    // Remembered for Release, which has nothing to clear as long as no clip was played.
    _playerUsed = true;
    auto& state = player->Play(clip, TransitionTime);
    if (onEnd) state.AddEndAction(std::move(onEnd));
    return &state;
}

void OfficeCharacter::PlayLoop(State state) {
    // The end action may run after the character is gone, so it holds an object reference and
    // checks it instead of capturing the bare pointer.
    const Platform::ObjectRef<OfficeCharacter> self(*this);
    PlayClip(ClipOf(state), [self, state] {
        // The loop goes on only while its state holds.
        if (auto* character = self.Get(); character && character->_activeState == state) character->PlayLoop(state);
    });
}

void OfficeCharacter::SetState(State state, std::function<void()> callback) {
    // Asking for the state that already holds does not restart its clip or cancel a pending
    // callback; the new callback runs at once, inside this call.
    if (state == _activeState) {
        if (callback) callback();
        return;
    }
    const auto& clip = ClipOf(state);  // throws for a value outside the enumeration
    // Cancels the callback still pending from the state being left. Without this, the end of an
    // interrupted SitDown would later force the character into Sitting. It comes after the clip
    // lookup, so a throw there leaves the old state and its callback untouched.
    Tweens::Kill(this);
    _activeState = state;
    switch (state) {
        case State::Idle:
        // The looping states restart their clip through PlayLoop and return before the timed
        // callback below.
        case State::Sitting: PlayLoop(state); return;
        default: break;
    }
    PlayClip(clip, {});
    // The callback comes one transition before the clip ends, so the next clip can blend in over
    // the tail of this one. With a clip of 2 s and a transition of 0.25 s it would run after 1.75
    // s; a clip shorter than the transition gives a delay of 0, not a negative one.
    if (callback) Tweens::DelayedCall(std::max(clip.length - TransitionTime, 0.0f), std::move(callback)).SetId(this);
}

void OfficeCharacter::Release() {
    if (!_playerUsed) return;
    // Clears the end events of the player's states, so that a loop is not started again by
    // PlayLoop's end action.
    if (auto* player = Player())
        for (auto* state : player->States()) state->ClearEndEvent();
}

// Visibility and pins.

bool OfficeCharacter::IsCharacterShouldBeVisible() const {
    // Levels and Houses characters show without condition. A Recycling character needs the
    // recycling service to exist and be available, a Vizevo character at least VizevoMissions
    // completed missions.
    switch (_pinType) {
        case PinType::Levels:
        case PinType::Houses: return true;
        case PinType::Recycling: {
            auto* recycling = EconomyLinks::Recycling();
            return recycling && recycling->IsRecyclingAvailable();
        }
        case PinType::Vizevo: return EconomyLinks::CompletedMissionsCount() >= VizevoMissions;
        default: return false;
    }
}

// Tests the same three sources as HousesPinClickTarget, in the same order: a renovated building,
// an active event house, an unlocked house. Keep the two in step when adding a source. The event
// house needs no map; the other two do.
bool OfficeCharacter::IsHousePinEnabled() {
    auto* map = MapObjectsController::Current();
    if (map && map->GetFirstRenovatedBuilding()) return true;
    if (!ActiveEventHouse().empty()) return true;
    return map && FirstUnlockedHouse(*map).has_value();
}

HousesPinTarget OfficeCharacter::HousesPinClickTarget() {
    auto* map = MapObjectsController::Current();
    if (map)
        if (auto renovated = map->GetFirstRenovatedBuilding()) {
            auto scene = map->GetHouseScene(*renovated);
            // A renovated building without a scene ends the search with an empty target; the event
            // and unlocked houses are not tried in its place.
            if (scene.empty()) return {};
            return {HousesPinTarget::Kind::HouseScene, std::move(scene)};
        }
    // An event house's record is named by its level scene: that scene opens directly.
    if (auto eventHouse = ActiveEventHouse(); !eventHouse.empty()) return {HousesPinTarget::Kind::HouseScene, std::move(eventHouse)};
    if (map)
        if (auto unlocked = FirstUnlockedHouse(*map)) return {HousesPinTarget::Kind::MapFocus, std::move(*unlocked)};
    return {};
}

void OfficeCharacter::CreatePin() {
    _pin = nullptr;
    // Dropping the old subscriptions first keeps a repeated call from leaving two click handlers
    // behind.
    _pinSubscriptions.clear();
    if (_pinType == PinType::Levels || _pinType == PinType::Vizevo) return;
    if (_pinType == PinType::Houses && !IsHousePinEnabled()) return;
    auto* level = Level::Current();
    auto* hud = level ? level->Hud() : nullptr;
    auto* manager = hud ? dynamic_cast<PinManager*>(hud->PinManager()) : nullptr;
    // Each link of this chain may be missing, for instance when no level is running; the character
    // then simply has no pin, and SetPinVisible does nothing.
    auto* pin = manager ? manager->NewUiOfficePin(GetTransform().Position()) : nullptr;
    if (!pin) return;
    _pin = pin;
    pin->GetGameObject().SetName(GetGameObject().Name() + "_pin");
    pin->SetIcon(_pinIcon.empty() ? nullptr : std::make_shared<const Platform::Sprite>(_pinIcon));
    switch (_pinType) {
        case PinType::Houses: pin->CreateNotificationBadge(OfficeLinks::BadgeType(OfficeBadgeKind::Houses)); break;
        case PinType::Recycling: pin->CreateNotificationBadge(OfficeLinks::BadgeType(OfficeBadgeKind::Recycling)); break;
        default: pin->CreateNotificationBadge({}); break;
    }
    // With an anchor the pin follows that transform, otherwise the character's own; each case has
    // its own height offset.
    if (auto* anchor = _pinTransform.Get())
        pin->LinkToTransform(anchor->GetTransform(), {0.0f, PinAnchorOffset, 0.0f});
    else
        pin->LinkToTransform(GetTransform(), {0.0f, PinOwnOffset, 0.0f});
    const Platform::ObjectRef<OfficeCharacter> self(*this);
    _pinSubscriptions.push_back(pin->Clicked.Subscribe([self] {
        if (auto* character = self.Get()) character->OnPinClicked();
    }));
}

void OfficeCharacter::OnPinClicked() {
    if (_pinType == PinType::Recycling) {
        if (auto* recycling = EconomyLinks::Recycling()) recycling->OpenRecyclingScreen({});
        return;
    }
    if (_pinType != PinType::Houses) return;
    // The target is worked out at the click, not when the pin was made, so it reflects the current
    // state of the houses. An empty target matches neither case below and loads nothing.
    const auto target = HousesPinClickTarget();
    auto* game = GameManager::Instance();
    if (!game) return;
    switch (target.kind) {
        case HousesPinTarget::Kind::HouseScene: game->LoadHouseScene(target.id, PinLevelSource, true); break;
        case HousesPinTarget::Kind::MapFocus: game->LoadMapScene(true, {}, {}, target.id); break;
        default: break;
    }
}

void OfficeCharacter::SetPinVisible(bool value) {
    auto* pin = _pin.Get();
    if (!pin) return;
    if (value && IsCharacterShouldBeVisible())
        pin->ShowPin(0.0f);
    else
        pin->HidePin();
}

// The request can hide any character but cannot show one whose own condition fails. Switching the
// object off also leads to OnDisable, which ends the wandering; nothing here starts it again.
void OfficeCharacter::SetVisible(bool value) { GetGameObject().SetActive(value && IsCharacterShouldBeVisible()); }

void OfficeCharacter::Init() {
    CreatePin();
    SetPinVisible(true);
}

bool OfficeCharacter::ShowPinNotifications() const {
    switch (_pinType) {
        case PinType::Levels: return true;
        case PinType::Houses: return IsHousePinEnabled();
        case PinType::Recycling: {
            auto* recycling = EconomyLinks::Recycling();
            // One object either loading or ready to claim is enough; without a recycling service
            // there is no notification.
            return recycling && (recycling->GetRecyclingObjectsCount(RecyclingObjectState::Loading) > 0 ||
                                 recycling->GetRecyclingObjectsCount(RecyclingObjectState::ReadyToClaim) > 0);
        }
        default: return false;
    }
}

// Places and walks.

void OfficeCharacter::TeleportToPoint(const OfficePoint& point) {
    const Vector3 direction = point.Direction();
    GetTransform().SetPositionAndRotation(point.Position(), Quaternion::LookRotation(direction, Vector3::up));
    // Entering the state directly skips the SitDown clip, so the character is seated at once.
    SetState(point.IsSittingPoint() ? State::Sitting : State::Idle);
}

// Places the character at the first point of the list and starts the wandering from there. An
// inactive character, an empty list or a dead first reference leaves everything as it is.
void OfficeCharacter::MoveToCharacterPoint() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    auto* first = _points.empty() ? nullptr : _points.front().Get();
    if (!first) return;
    TeleportToPoint(*first);
    StartWandering();
}

bool OfficeCharacter::StopWandering() {
    // Called from inside the routine's own step: clearing the handle marks the wandering as over,
    // and the returned false ends the routine.
    _wandering = {};
    return false;
}

void OfficeCharacter::StartWandering() {
    // A second call replaces the running routine, so two of them never move the character at once.
    if (_wandering) StopRoutine(_wandering);
    _wandering = {};
    // With a single point there is nowhere else to go.
    if (_points.size() <= 1 || !IsActiveAndEnabled()) return;
    struct Wander {
        enum class Step { Decide, Wait, Walk } step = Step::Decide;
        float waitLeft = 0.0f;
        std::function<bool()> walk;
    };
    // The step function is called anew each frame, so its progress lives in this shared record and
    // not in local variables.
    auto wander = std::make_shared<Wander>();
    _wandering = StartRoutine([this, wander] {
        for (;;) {
            switch (wander->step) {
                case Wander::Step::Decide:
                    if (!_enableCharacterMovements) return StopWandering();
                    wander->waitLeft = RandomWait();
                    wander->step = Wander::Step::Wait;
                    // Each pass through Decide gives the frame back here. That keeps the endless
                    // loop from spinning when a walk ends at once, as it does for a dead point or
                    // the point the character already stands at.
                    return true;
                case Wander::Step::Wait:
                    // A wait of 1 s at 0.25 s a frame reaches 0 on the fourth step, and the walk
                    // begins in that same frame.
                    wander->waitLeft -= FrameSeconds();
                    if (wander->waitLeft > 0.0f) return true;
                    // Checked again because movement may have been switched off during the wait. A
                    // walk already under way is not cut short by the flag; it is next read in
                    // Decide.
                    if (!_enableCharacterMovements) return StopWandering();
                    {
                        // The clamp keeps the index inside the list whatever the random call
                        // returns; with three points it stays within 0 to 2.
                        const int index = std::clamp(RandomPointIndex(static_cast<int>(_points.size())), 0, static_cast<int>(_points.size()) - 1);
                        auto* point = _points[static_cast<std::size_t>(index)].Get();
                        wander->walk = point ? WalkToPointRoutine(*point) : std::function<bool()>();
                    }
                    wander->step = Wander::Step::Walk;
                    [[fallthrough]];
                case Wander::Step::Walk:
                    if (wander->walk && wander->walk()) return true;
                    wander->walk = {};
                    wander->step = Wander::Step::Decide;
                    break;
            }
        }
    });
}

// Returns a routine that does nothing until stepped. It passes through standing up, moving and
// turning, and may go through several stages in one frame, since a stage that finishes breaks into
// the next turn of the loop. It returns false both on arrival and when the walk is given up, so
// the caller cannot tell the two apart.
std::function<bool()> OfficeCharacter::WalkToPointRoutine(OfficePoint& point) {
    struct Walking {
        enum class Step { Start, StandingUp, Moving, Turning } step = Step::Start;
        bool stoodUp = false;
        std::function<bool()> inner;
    };
    auto walking = std::make_shared<Walking>();
    const Platform::ObjectRef<OfficePoint> target(point);
    return [this, walking, target]() -> bool {
        // Resolved again at every step, because the point may be destroyed during the walk; the
        // walk then ends.
        auto* point = target.Get();
        if (!point) return false;
        for (;;) {
            switch (walking->step) {
                case Walking::Step::Start:
                    if (point == _currentPoint.Get()) return false;
                    walking->step = Walking::Step::Moving;
                    if (_activeState == State::Sitting) {
                        walking->step = Walking::Step::StandingUp;
                        // A seated character must finish the StandUp clip before it moves. The
                        // callback sets a flag in the shared record, which a later step reads.
                        SetState(State::StandUp, [walking] { walking->stoodUp = true; });
                        return true;
                    }
                    break;
                case Walking::Step::StandingUp:
                    if (!walking->stoodUp) return true;
                    walking->step = Walking::Step::Moving;
                    break;
                case Walking::Step::Moving: {
                    if (!walking->inner) {
                        auto* controller = Controller();
                        auto* navigation = controller ? controller->NavigationController() : nullptr;
                        if (!navigation) return false;
                        // Created once, on the first step of this stage, and then stepped below
                        // until it ends. The negative speed selects the character's own.
                        walking->inner = navigation->MoveCharacterToRoutine(*this, point->Position(), -1.0f);
                    }
                    if (walking->inner && walking->inner()) return true;
                    walking->inner = {};
                    // A move that found no path leaves the character where it stands: the walk
                    // ends there, neither turned nor seated.
                    Vector3 offset = point->Position() - GetTransform().Position();
                    // Only the horizontal distance counts, so a height difference between the
                    // point and the character's origin does not make an arrival fail.
                    offset.y = 0.0f;
                    if (offset.Magnitude() > ArrivalTolerance) return false;
                    // The turn is created after the move has ended, because it takes the rotation
                    // at that moment as its start.
                    walking->inner = TurnRoutine(*point, TurnSpeed);
                    walking->step = Walking::Step::Turning;
                    break;
                }
                case Walking::Step::Turning:
                    if (walking->inner && walking->inner()) return true;
                    walking->inner = {};
                    if (point->IsSittingPoint()) {
                        const Platform::ObjectRef<OfficeCharacter> self(*this);
                        // SitDown plays once and its callback then starts the Sitting loop. The
                        // walk does not wait for this and ends in the same step.
                        SetState(State::SitDown, [self] {
                            if (auto* character = self.Get()) character->SetState(State::Sitting);
                        });
                    }
                    // Recorded after a completed walk, so one that was given up can choose the
                    // same point again.
                    _currentPoint = point;
                    return false;
            }
        }
    };
}

float OfficeCharacter::TurnAngle(Quaternion from, Quaternion to) {
    // A quaternion and its negative describe the same rotation, so the sign is dropped; this also
    // yields the shorter of the two ways round.
    const float dot = std::abs(Quaternion::Dot(from, to));
    // Differences below about 0.16 degrees count as none.
    if (dot > 0.999999f) return 0.0f;
    // The dot product is the cosine of half the angle. For a quarter turn it is 0.7071, acos gives
    // 0.7854 radians, and doubled and converted that makes 90 degrees. The min guards acos against
    // a value rounded above 1.
    return 2.0f * std::acos(std::min(dot, 1.0f)) * RadiansToDegrees;
}

std::function<bool()> OfficeCharacter::TurnRoutine(const OfficePoint& point, float degreesPerSecond) {
    struct Turn {
        Quaternion start, target;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };
    auto turn = std::make_shared<Turn>();
    turn->target = Quaternion::LookRotation(point.Direction(), Vector3::up);
    turn->start = GetTransform().LocalRotation();
    // The time follows from the angle, so turns run at the same average speed: 90 degrees at 180
    // per second take 0.5 s. A speed of 0 or less, or no angle, gives 0, and the first step sets
    // the target directly.
    turn->duration = degreesPerSecond > 0.0f ? TurnAngle(turn->start, turn->target) / degreesPerSecond : 0.0f;
    const Platform::ObjectRef<OfficeCharacter> self(*this);
    return [self, turn]() -> bool {
        auto* character = self.Get();
        if (!character) return false;
        auto& transform = character->GetTransform();
        if (turn->elapsed < turn->duration) {
            // The division is reached only with a duration above 0, since elapsed starts at 0 and
            // must be smaller. The time is added after the rotation is set, so the first step
            // still shows the start rotation.
            const float t = std::clamp(turn->elapsed / turn->duration, 0.0f, 1.0f);
            transform.SetLocalRotation(Quaternion::Lerp(turn->start, turn->target, t));
            turn->elapsed += FrameSeconds();
            return true;
        }
        // The interpolation stops short of 1, so the exact target is written as the last step.
        transform.SetLocalRotation(turn->target);
        return false;
    };
}

}  // namespace Game
