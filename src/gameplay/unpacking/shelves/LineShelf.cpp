/*
 * Turns a capsule into a row of hook points and finds the point and rotation with which an item
 * can hang there. Awake builds the row once; after that the searches and the occupy and free calls
 * all work on the states held in `_snapPoints`. LookForSnap only proposes a place: the point stays
 * Free until OccupyCells is called with that result, and FreeCells with the same result gives it
 * back. The point's index, carried in the result's cell area, ties these calls together.
 */
#include "gameplay/unpacking/shelves/LineShelf.h"

#include <cmath>
#include <limits>

#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;
using CellState = SnappingGrid::CellState;

// Worked out on each call, so the points follow the shelf when it moves. A point without a
// transform gives its local place unchanged.
Vector3 LineShelf::SnapPoint::WorldPos() const { return shelfT ? shelfT->TransformPoint(localPos) : localPos; }

void LineShelf::Awake() {
    SetShelfLayer();
    for (Platform::Collider* collider : GetComponents<Platform::Collider>()) collider->SetIsTrigger(true);
    // The points must be built before the capsule is widened, because the radius is part of the
    // segment's length. With height 2, scale 1 and radius 0.1 the segment is 2.2 long; with the
    // running radius of 3 it would be 8.
    CreateSnapPoints();
    if (auto* capsule = GetComponent<Platform::CapsuleCollider>()) capsule->SetRadius(RunningCapsuleRadius);
}

void LineShelf::CreateSnapPoints() {
    auto* capsule = GetComponent<Platform::CapsuleCollider>();
    if (!capsule) return;
    capsule->SetIsTrigger(true);
    const Vector3 scale = GetTransform().LocalScale();
    const int direction = capsule->Direction();
    const Vector3 axis = direction == 0 ? Vector3::right : direction == 1 ? Vector3::up : Vector3::forward;
    const float axisScale = direction == 0 ? scale.x : direction == 1 ? scale.y : scale.z;
    const float half = (capsule->Height() * axisScale + 2.0f * capsule->Radius()) / 2.0f;
    _a = capsule->Center() - axis * half;
    _b = capsule->Center() + axis * half;

    const Vector3 along = _b - _a;
    const float length = along.Magnitude();
    // A segment of almost no length gets a zero direction instead of a division by nearly zero.
    const Vector3 dir = length > 0.00001f ? along / length : Vector3::zero;
    _snapPoints.clear();
    // Tested after the clear and before the division: a spacing of zero or less leaves an empty
    // row rather than the old one.
    if (cellLength <= 0.0f) return;
    const auto count = static_cast<std::int32_t>(std::floor(length / cellLength));
    // The leftover is split between both ends. A length of 2.2 with cells of 0.5 gives 4 points
    // and 0.2 left over, so they start at 0.25 + 0.1 = 0.35 and run 0.85, 1.35, 1.85, again 0.35
    // from the end.
    const float start = cellLength / 2.0f + (length - cellLength * static_cast<float>(count)) / 2.0f;
    // Each index equals the point's position in the vector; SetPointState depends on that. A
    // segment shorter than one cell yields no points.
    for (std::int32_t i = 0; i < count; ++i)
        _snapPoints.push_back({i, _a + dir * (start + cellLength * static_cast<float>(i)), CellState::Free, &GetTransform()});
}

// The pointer leads into `_snapPoints`, so it must not be kept across a call to CreateSnapPoints.
const LineShelf::SnapPoint* LineShelf::FindClosestFreeSnappingPoint(Vector3 pos) const {
    const SnapPoint* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const SnapPoint& point : _snapPoints) {
        if (point.state != CellState::Free) continue;
        const float distance = (point.WorldPos() - pos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = &point;
        }
    }
    return closest;
}

const LineShelf::SnapPoint* LineShelf::FindFreePoint(const SnapSettings& settings) const {
    for (const SnapPoint& point : _snapPoints)
        if (point.state == CellState::Free) return WillVisibleToUser(point.WorldPos(), settings) ? &point : nullptr;
    return nullptr;
}

const PossibleRotation* LineShelf::GetCorrectRotation(const Stuff& stuff) const {
    // A local copy, so the field stays Auto and the side is derived again on each call, following
    // the model's present rotation.
    Game::ShelfOrientation side = SideOrientation;
    if (side == Game::ShelfOrientation::Auto)
        if (const auto* model = GetComponentInParent<RedecorModel>(true))
            side = model->IsRightWallRotated() ? Game::ShelfOrientation::Wall_XY : Game::ShelfOrientation::Wall_ZY;
    for (const PossibleRotation& rotation : stuff.PossibleRotations)
        if (rotation.enabled && rotation.sideOrientation == side) return &rotation;
    return nullptr;
}

// Point 3 becomes (3, 0)-(3, 0), while LookForSnap writes (3, 3)-(3, 3). Both reach the same
// point, since only bl.wi is read.
void LineShelf::OccupyPoint(const SnapPoint& point) { SetPointState({{point.index, 0}, {point.index, 0}}, CellState::Ocupied); }

void LineShelf::FreeAllPoints() {
    for (SnapPoint& point : _snapPoints) point.state = CellState::Free;
}

// Rotations are not tested here, so an accepted library item can still fail in the overload for a
// placed item, which also needs one of the line's side.
bool LineShelf::CanReceiveStuff(const StuffLibraryObject& libraryStuff) const { return libraryStuff.IsHangable && !DoNotHaveAllowedTag(libraryStuff); }

std::optional<SnapResult> LineShelf::LookForSnap(Vector3 pos, Stuff& stuff, const SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) return std::nullopt;
    const SnapPoint* point = FindClosestFreeSnappingPoint(pos);
    if (!point) return std::nullopt;
    const Vector3 at = point->WorldPos();
    // Only the nearest free point is considered; if it cannot be seen, no farther one is tried.
    if (!WillVisibleToUser(at, settings)) return std::nullopt;
    const PossibleRotation* rotation = GetCorrectRotation(stuff);
    if (!rotation) return std::nullopt;
    SnapResult result;
    result.shelf = this;
    result.rotation = *rotation;
    result.snapRotation = rotation->angles;
    result.snapPosition = result.positionForHint = at;
    result.applyHangableOffset = true;
    result.cellsArea = {{point->index, point->index}, {point->index, point->index}};
    return result;
}

void LineShelf::SetPointState(const CellsArea& area, CellState state) {
    // An area off the line is ignored silently. States are not counted: one free call releases a
    // point however often it was occupied.
    if (ContainsArea(area)) _snapPoints[static_cast<std::size_t>(area.bl.wi)].state = state;
}

void LineShelf::OccupyCells(const SnapResult& result, Stuff*) { SetPointState(result.cellsArea, CellState::Ocupied); }
void LineShelf::FreeCells(const SnapResult& result, Stuff*) { SetPointState(result.cellsArea, CellState::Free); }

bool LineShelf::CanReceiveStuff(Stuff& stuff) {
    return stuff.GetComponent<HangableStuff>() && !DoNotHaveAllowedTag(stuff) && GetCorrectRotation(stuff);
}

bool LineShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) { return stuff.TargetPlaces().IsValidPlace(*this, stuff); }

bool LineShelf::ContainsArea(const CellsArea& area) const {
    return !_snapPoints.empty() && area.bl.wi >= 0 && area.bl.wi < static_cast<std::int32_t>(_snapPoints.size());
}

std::optional<SnapResult> LineShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!CanReceiveStuff(stuff)) return std::nullopt;
    // Both flags are ignored, as the hint settings decide. Searching from the shelf's own position
    // offers the free point nearest to its origin.
    return LookForSnap(GetTransform().Position(), stuff, SnapSettings::LookForHint());
}

}  // namespace Game
