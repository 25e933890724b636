/*
 * Moves a door or drawer between local poses held in parallel arrays, index 0 closed and 1 open,
 * which BuildStates fills from the authored fields. A click must pass three gates (no running
 * tween, no open lock door, no key hole with a free slot); it then advances _currentState and
 * MoveToCurrentState carries the door there, at once or by three tweens. While opening, the move
 * tween can poll for colliders met on the way and turn the door back. A finished move ends in
 * FinishStateChange, which tells the listeners.
 */
#include "gameplay/unpacking/Door.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "economy/Utils.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Tweens;

namespace {

// One tolerance serves positions and scales in local units and Euler angles in degrees.
constexpr float PoseTolerance = 0.1f;
// When the closed and open angles differ by less than this, the door is treated as a sliding
// drawer.
constexpr float DrawerAngleTolerance = 1.0f;
constexpr float BlockingDepth = 0.1f;
constexpr float SweptOverlapVolume = 0.5f;
constexpr const char* TransparentMaterialName = "TransparentDoor";

/// Euler angles brought into [0, 360).
Vector3 Normalised(Vector3 angles) { return Stuff::WrappedAngles(angles); }

/// The horizontal part of `v`, normalised; zero when too short.
Vector3 NormalisedOrZero(Vector3 v) { return v.Magnitude() < 0.00001f ? Vector3::zero : v.Normalized(); }

}  // namespace

// Copies the authored fields, the references and the state index. Tweens, the key hole
// subscription, the cached collider and ID and the pose arrays are not copied; BuildStates fills
// the arrays again.
std::unique_ptr<Platform::Component> Door::Clone() const {
    auto copy = std::make_unique<Door>();
    copy->closePosition = closePosition;
    copy->closeRotation = closeRotation;
    copy->closeScale = closeScale;
    copy->openPosition = openPosition;
    copy->openRotation = openRotation;
    copy->openScale = openScale;
    copy->openTime = openTime;
    copy->closeTime = closeTime;
    copy->openEasing = openEasing;
    copy->closeEasing = closeEasing;
    copy->Transparent = Transparent;
    copy->_autoAddLockDoors = _autoAddLockDoors;
    copy->CanBeBlockedByStuffAndBox = CanBeBlockedByStuffAndBox;
    copy->DoNotCheckCollisionsToOpenClose = DoNotCheckCollisionsToOpenClose;
    copy->EnableTapAndHold = EnableTapAndHold;
    copy->_currentState = _currentState;
    copy->_lockDoors = _lockDoors;
    copy->_keyHole = _keyHole;
    copy->SetEnabled(Enabled());
    return copy;
}

void Door::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& door : _lockDoors) remap.Remap(door);
    remap.Remap(_keyHole);
}

// --- set-up ---

void Door::Awake() {
    // ForceDestroy sets this flag before it asks for destruction, so an Awake that comes after it
    // does no set-up.
    if (_isDestroying) return;
    GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("DynamicObjects"));
    BuildStates();
    if (_autoAddLockDoors)
        for (AbstractShelf* shelf : GetGameObject().GetComponentsInChildren<AbstractShelf>(false)) shelf->AddLockDoor(*this);
    if (Transparent) {
        if (auto* collider = Collider()) {
            auto material = std::static_pointer_cast<Platform::PhysicsMaterial>(Platform::SceneResources::Find("PhysicsMaterial", TransparentMaterialName));
            if (material) {
                collider->SetSharedMaterial(std::move(material));
            } else {
                // Static, so a missing material is logged once per run and not once per
                // transparent door.
                static bool logged = false;
                if (!logged) Platform::Console::LogError(std::string("Door: no physics material '") + TransparentMaterialName + "'; transparent doors keep the default one.");
                logged = true;
            }
        }
    }
    if (ContainerShelf* keyHole = KeyHole()) {
        // A key arriving opens a closed door once the hole is full; it never closes an open one
        // and never shows the key pin (the hole is full or the door is open by then).
        _keyHoleSnapped = keyHole->OnStuffSnapped.Subscribe([this](Stuff&) {
            // Snaps made while a save is loading are ignored, so refilling a key hole does not set
            // the door moving. OnClick applies its other gates on top of these.
            if (Level::LoadingFromSaveIsInProgress() || IsOpen() || BlockedByKey()) return;
            OnClick({}, GetTransform().Position());
        });
    }
    // The door's collider stays off until EnableTaps is called.
    DisableTaps();
}

void Door::OnDestroy() {
    KillTweens();
    // The handler captures this as a raw pointer, so the subscription must not outlive the door.
    _keyHoleSnapped.Reset();
}

void Door::ForceDestroy() {
    _isDestroying = true;
    Platform::Object::Destroy(this);
}

void Door::BuildStates() {
    // An array with more than two entries keeps the extra ones; the code below overwrites indices
    // 0 and 1.
    const auto grow = [](auto& array) {
        if (array.size() < 2) array.resize(2);
    };
    grow(positions);
    grow(rotations);
    grow(scale);
    grow(times);
    grow(easings);
    positions[0] = closePosition;
    rotations[0] = closeRotation;
    scale[0] = closeScale;
    times[0] = closeTime;
    easings[0] = closeEasing;
    positions[1] = openPosition;
    rotations[1] = openRotation;
    scale[1] = openScale;
    times[1] = openTime;
    easings[1] = openEasing;
    // The state is read from the pose the transform has now. Whatever does not match the closed
    // pose counts as open, including a door standing halfway.
    _currentState = MatchesState(0) ? 0 : 1;
    // Closed (0, 0, 0) and open (0, 90, 0) lie 90 apart, so penetration is measured; a drawer with
    // equal angles gives 0 and does without it.
    _checkPenetration = Vector3::Distance(closeRotation, openRotation) >= DrawerAngleTolerance;
}

bool Door::MatchesState(std::size_t state) const {
    const auto& t = GetTransform();
    // Both angle sets are wrapped first, so an authored -90 matches a transform that reads 270.
    return Vector3::Distance(t.LocalPosition(), positions[state]) <= PoseTolerance &&
           Vector3::Distance(Normalised(t.LocalEulerAngles()), Normalised(rotations[state])) <= PoseTolerance &&
           Vector3::Distance(t.LocalScale(), scale[state]) <= PoseTolerance;
}

// --- queries ---

Platform::Collider* Door::Collider() const {
    // Found on first use and kept, then looked up again if the reference has become empty. The
    // result can be null, and callers test for that.
    if (!_collider.Get()) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

const HashedString& Door::ID() const {
    // Built from the object's path on the first call and then kept, so a later rename or move in
    // the hierarchy does not change the ID.
    if (!_id) _id = HashedString(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

bool Door::IsMovingRightNow() const { return _moveTween.IsActive() || _rotateTween.IsActive() || _scaleTween.IsActive(); }

std::vector<Door*> Door::LockDoors() const {
    std::vector<Door*> doors;
    for (const auto& ref : _lockDoors)
        if (auto* door = ref.As<Door>()) doors.push_back(door);
    return doors;
}

ContainerShelf* Door::KeyHole() const { return _keyHole.As<ContainerShelf>(); }

void Door::SetKeyHole(ContainerShelf* keyHole) {
    _keyHole = keyHole ? Platform::ObjectRef<Platform::Component>(keyHole) : Platform::ObjectRef<Platform::Component>();
}

bool Door::BlockedByOtherDoor() const {
    for (Door* door : LockDoors())
        if (door->IsOpen()) return true;
    return false;
}

bool Door::BlockedByKey() const {
    const ContainerShelf* keyHole = KeyHole();
    // Without a key hole the key gate is open; with one, a single free slot keeps it shut.
    return keyHole && !keyHole->AllSlotsAreFull();
}

// --- commands ---

void Door::Open() {
    // Filling the arrays first lets this work before Awake has run and picks up changed authored
    // fields. BuildStates also sets _currentState, so the target must be assigned after it.
    BuildStates();
    _currentState = 1;
    MoveToCurrentState(false, false);
}

void Door::Close() {
    BuildStates();
    _currentState = 0;
    MoveToCurrentState(false, false);
}

void Door::OpenWithAnimation() {
    // Does not rebuild the states, so the arrays must already be filled; the collision check is
    // off, so nothing turns this move back.
    _currentState = 1;
    MoveToCurrentState(true, false);
}

void Door::CloseWithAnimation() {
    _currentState = 0;
    MoveToCurrentState(true, false);
}

void Door::SetOpenCloseTime(float time) {
    // The arrays must exist before the write, since BuildStates fills in the authored times. A
    // later Open or Close rebuilds them and replaces the time set here.
    if (times.size() < 2) BuildStates();
    times[0] = times[1] = time;
}

void Door::EnableTaps() {
    if (auto* collider = Collider()) collider->SetEnabled(true);
}

void Door::DisableTaps() {
    if (auto* collider = Collider()) collider->SetEnabled(false);
}

void Door::OnClick(Platform::Vector2 /*screenPos*/, Vector3 hitPoint) {
    // A click during a move is dropped, not queued. The gates apply to closing as well as to
    // opening.
    if (IsMovingRightNow() || BlockedByOtherDoor()) return;
    if (BlockedByKey()) {
        if (Level* level = Level::Current())
            if (LevelUI* hud = level->Hud()) hud->ShowKeyPin(hitPoint);
        return;
    }
    // Must come before the move, because the tween takes its target from rotations[1] when it is
    // created.
    ChooseBetterOpenAngle();
    // With two states this toggles: 0 becomes 1, and 1 becomes (1 + 1) % 2 = 0.
    _currentState = (_currentState + 1) % static_cast<std::int32_t>(positions.size());
    MoveToCurrentState(true, true);
    PlayUnpackingFeedback(&FeedbacksLibrary::OpenDoors);
    OnDoorClick.Raise();
}

// --- moving ---

void Door::SetPose(std::size_t state) {
    auto& t = GetTransform();
    t.SetLocalPosition(positions[state]);
    t.SetLocalEulerAngles(rotations[state]);
    t.SetLocalScale(scale[state]);
}

void Door::KillTweens() {
    _moveTween.Kill();
    _rotateTween.Kill();
    _scaleTween.Kill();
}

void Door::MoveToCurrentState(bool withAnimation, bool checkCollisions) {
    const auto state = static_cast<std::size_t>(_currentState);
    if (!withAnimation) {
        KillTweens();
        // On this path OnStateChanged is raised before the call returns.
        SetPose(state);
        FinishStateChange();
        return;
    }
    KillTweens();
    // A move to state 0 is not checked, so a closing door is not turned back by what it meets.
    const bool check = _currentState > 0 && checkCollisions && CanBeBlockedByStuffAndBox && !DoNotCheckCollisionsToOpenClose;
    // Taken before the tweens move anything: colliders already overlapping the door at the start
    // must not count as met on the way.
    if (check) RecordOverlapsBeforeMove();
    const float time = times[state];
    const auto ease = easings[state];
    // The callbacks hold this reference and test it instead of capturing this, so a late call
    // finds null and not a dangling pointer.
    Platform::ObjectRef<Door> self(this);
    _moveTween = Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().LocalPosition() : Vector3::zero; },
                                     [self](Vector3 v) {
                                         if (self.Get()) self.Get()->GetTransform().SetLocalPosition(v);
                                     },
                                     positions[state], time)
                     .SetEase(ease)
                     .SetId(this);
    _rotateTween = Tweens::To<Platform::Quaternion>(
                       [self] { return self.Get() ? self.Get()->GetTransform().LocalRotation() : Platform::Quaternion::identity; },
                       [self](Platform::Quaternion q) {
                           if (self.Get()) self.Get()->GetTransform().SetLocalRotation(q);
                       },
                       Platform::Quaternion::Euler(rotations[state]), time)
                       .SetEase(ease)
                       .SetId(this);
    _scaleTween = Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().LocalScale() : Vector3::one; },
                                      [self](Vector3 v) {
                                          if (self.Get()) self.Get()->GetTransform().SetLocalScale(v);
                                      },
                                      scale[state], time)
                      .SetEase(ease)
                      .SetId(this);
    if (check)
        _moveTween.OnUpdate([self] {
            Door* door = self.Get();
            if (!door || !door->IsBlockedNow()) return;
            // Steps back one state, from 1 to 0. The new move kills the running tweens, starts
            // from the pose reached so far and takes the full time of the lower state.
            door->_currentState = std::max(0, door->_currentState - 1);
            door->MoveToCurrentState(true, false);
        });
    // One completion handler is enough, since the three tweens share the same duration.
    _moveTween.OnComplete([self] {
        if (Door* door = self.Get()) door->FinishStateChange();
    });
}

void Door::FinishStateChange() {
    // The handles are cleared before the event, so a listener that asks IsMovingRightNow or starts
    // another move does not meet the finished tweens.
    _moveTween = {};
    _rotateTween = {};
    _scaleTween = {};
    OnStateChanged.Raise(*this);
}

void Door::RecordOverlapsBeforeMove() {
    // Reset first, so a door without a collider does not keep the count of an earlier move.
    _overlapsBeforeMoveCount = 0;
    const auto* collider = Collider();
    if (!collider) return;
    const Platform::Bounds bounds = collider->Bounds();
    // The box is the collider's world-aligned bounds, hence the identity rotation; for a turned
    // door it is larger than the door itself.
    _overlapsBeforeMoveCount = Platform::Physics::OverlapBoxNonAlloc(bounds.center, bounds.extents, _overlapsBeforeMove,
                                                                     Platform::Quaternion::identity, PhysicsHelper::Doors_CollisionsWithoutDoorsMask());
}

bool Door::IsBlockedNow() {
    const auto* collider = Collider();
    if (!collider) return false;
    const Platform::Bounds bounds = collider->Bounds();
    const int count = Platform::Physics::OverlapBoxNonAlloc(bounds.center, bounds.extents, _overlaps, Platform::Quaternion::identity,
                                                            PhysicsHelper::Doors_CollisionsWithoutDoorsMask());
    // Entries past the recorded count may be left over from earlier moves, so the search is
    // limited to the first ones.
    const auto before = std::span(_overlapsBeforeMove).first(static_cast<std::size_t>(_overlapsBeforeMoveCount));
    const auto& t = GetTransform();
    for (int i = 0; i < count; ++i) {
        Platform::Collider* other = _overlaps[static_cast<std::size_t>(i)];
        if (other == collider || std::find(before.begin(), before.end(), other) != before.end()) continue;
        // Drawers keep this value: 1.0 exceeds the blocking depth of 0.1, so overlapping boxes
        // alone are enough. Turning doors replace it with the measured depth, because their bounds
        // also cover space the door does not fill.
        float distance = 1.0f;
        if (_checkPenetration) {
            Vector3 direction;
            const auto& o = other->GetTransform();
            if (!Platform::Physics::ComputePenetration(*collider, t.Position(), t.Rotation(), *other, o.Position(), o.Rotation(), direction, distance))
                continue;
        }
        if (!(distance > BlockingDepth)) continue;
        const Stuff* stuff = Stuff::TryGetStuffFromTransform(other->GetTransform());
        // A collider that belongs to no item blocks outright. An item blocks when it is snapped,
        // has no door above it in the hierarchy and can be dragged now, so things standing on the
        // door's own shelves do not stop it.
        if (!stuff) return true;
        if (stuff->IsSnapped() && !stuff->GetComponentInParent<Door>(true) && stuff->CanBeDraggedNow()) return true;
    }
    return false;
}

// --- the open angle ---

void Door::ChooseBetterOpenAngle() {
    if (_betterAngleWasChoosen) return;
    // Set before the tests below, so there is one attempt, whatever its outcome.
    _betterAngleWasChoosen = true;
    using Platform::Mathf::Approximately;
    // Goes on for doors that turn about the y axis alone: x and z must agree between the two poses
    // and y must differ.
    if (!Approximately(openRotation.x, closeRotation.x) || !Approximately(openRotation.z, closeRotation.z) ||
        Approximately(openRotation.y, closeRotation.y))
        return;
    Level* level = Level::Current();
    if (!level || !level->GetStage<RenovationStage>()) return;
    const RoomCamera* roomCamera = level->GetRoomCamera();
    const Platform::Camera* camera = roomCamera ? roomCamera->RealCamera() : nullptr;
    if (!camera || !Collider()) return;
    auto& t = GetTransform();
    const Vector3 position = t.Position();
    const Vector3 pose[] = {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()};
    // The open pose is applied for a moment to read where the door's centre would then be.
    SetPose(1);
    const Vector3 openCenter = Collider()->Bounds().center;
    // Back to the pose it had (closed, but a door authored open keeps its pose).
    t.SetLocalPosition(pose[0]);
    t.SetLocalEulerAngles(pose[1]);
    t.SetLocalScale(pose[2]);
    const Vector3 opening = NormalisedOrZero(openCenter - position);
    Vector3 toCamera = camera->GetTransform().Forward() * -1.0f;
    // Dropping the height keeps the camera's tilt out of the angle.
    toCamera.y = 0.0f;
    toCamera = NormalisedOrZero(toCamera);
    // A direction too short to normalise gives angle 0, which selects the wide opening of 150
    // degrees.
    const float angle = (opening == Vector3::zero || toCamera == Vector3::zero) ? 0.0f : Vector3::Angle(opening, toCamera);
    // The sign keeps the authored turning side: an open y of 270 is a shortest turn of -90, so the
    // sign is -1. An angle of 30 to the camera then gives -150, and one of 60 gives -90.
    const float sign = Platform::Mathf::DeltaAngle(0.0f, openRotation.y) < 0.0f ? -1.0f : 1.0f;
    // Changes the array entry alone; openRotation keeps the authored angle, and BuildStates copies
    // from there.
    rotations[1].y = sign * (angle >= 45.0f ? 90.0f : 150.0f);
}

bool Door::WillOverlapInOpenState(const Platform::Bounds& bounds) {
    auto* collider = Collider();
    if (!collider) return false;
    auto& t = GetTransform();
    if (positions.size() < 2) BuildStates();
    Platform::Bounds swept = collider->Bounds();
    const Vector3 position = t.LocalPosition();
    const Platform::Quaternion rotation = t.LocalRotation();
    t.SetLocalPosition(positions[1]);
    t.SetLocalEulerAngles(rotations[1]);
    // Approximates the sweep by one box around the current and the open bounds.
    swept.Encapsulate(collider->Bounds());
    t.SetLocalPosition(position);
    // Restored as a quaternion, which avoids a round trip through Euler angles.
    t.SetLocalRotation(rotation);
    // Must precede the volume: for boxes apart on two axes, two negative extents would multiply to
    // a positive number.
    if (!swept.Intersects(bounds)) return false;
    const Vector3 a0 = swept.min(), a1 = swept.max(), b0 = bounds.min(), b1 = bounds.max();
    // An overlap of 1 by 1 by 0.4 gives 0.4 and is tolerated; 1 by 1 by 0.6 gives 0.6 and counts.
    const float volume = (std::min(a1.x, b1.x) - std::max(a0.x, b0.x)) * (std::min(a1.y, b1.y) - std::max(a0.y, b0.y)) *
                         (std::min(a1.z, b1.z) - std::max(a0.z, b0.z));
    return volume >= SweptOverlapVolume;
}

// --- authoring aids ---

void Door::SaveCloseState() {
    const auto& t = GetTransform();
    closePosition = t.LocalPosition();
    // Stored wrapped, so a door turned by -90 is saved as 270.
    closeRotation = Normalised(t.LocalEulerAngles());
    closeScale = t.LocalScale();
}

void Door::SaveOpenState() {
    const auto& t = GetTransform();
    openPosition = t.LocalPosition();
    openRotation = Normalised(t.LocalEulerAngles());
    openScale = t.LocalScale();
}

bool Door::UpdateOpenYAngle(float from, float to) {
    // The difference is taken without wrap-around, so from must be in the stored form: 270 matches
    // a stored 269.5, while -90 does not. On a mismatch nothing changes.
    if (std::abs(openRotation.y - from) > 1.0f) return false;
    openRotation.y = to;
    return true;
}

std::string Door::GetNameForEditor() const {
    const auto* parent = GetGameObject().Parent();
    // An object without a parent yields an empty first part, so the name starts with the colon.
    return (parent ? parent->Name() : std::string()) + ": " + GetGameObject().Name();
}

}  // namespace Game
