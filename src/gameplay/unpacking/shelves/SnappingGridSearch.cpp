// The grid's snap search: offsets around the hit cell, the place tests of one area, the rating of
// the candidates of the different rotations, the slide onto a near edge and the world rotation.
// A drag runs it every frame for every suitable rotation, so nothing here allocates once the
// grid's scratch lists and the offset caches have grown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "game/input/PhysicsHelper.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/core/ProcessState.h"
#include "platform/core/StableSort.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

/// The four unit steps in ring order.
constexpr CellAddress Steps[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

/// Ring `i` around (0, 0): its four axis points, then for k = 1 … i − 1 the two points beside each
/// axis point at distance k along the ring, then its four corners (sums of consecutive steps).
void AppendRing(std::vector<CellAddress>& offsets, std::int32_t i) {
    // Radius 0 needs its own case, because the four axis points would all fall on (0, 0) and the
    // same cell would be tested four times.
    if (i == 0) {
        offsets.push_back({0, 0});
        return;
    }
    for (const CellAddress& step : Steps) offsets.push_back({step.wi * i, step.hi * i});
    // Stopping before k = i leaves the corners to the last loop, so no offset comes twice. A ring
    // has 4 + 8(i − 1) + 4 = 8i offsets, 16 for i = 2.
    for (std::int32_t k = 1; k < i; ++k)
        for (const CellAddress& step : Steps) {
            // `along` is the unit step at right angles to the axis. For i = 2 and step (1, 0) the
            // axis point is (2, 0), and k = 1 gives (2, 1) and (2, -1).
            const CellAddress axis{step.wi * i, step.hi * i}, along{std::abs(step.hi), std::abs(step.wi)};
            offsets.push_back({axis.wi + along.wi * k, axis.hi + along.hi * k});
            offsets.push_back({axis.wi - along.wi * k, axis.hi - along.hi * k});
        }
    for (std::size_t s = 0; s < 4; ++s) {
        // The modulo closes the circle: the last corner joins (0, 1) with (1, 0), which for i = 2
        // is (2, 2).
        const CellAddress a = Steps[s], b = Steps[(s + 1) % 4];
        offsets.push_back({(a.wi + b.wi) * i, (a.hi + b.hi) * i});
    }
}

using OffsetCache = std::unordered_map<std::int32_t, std::vector<CellAddress>>;

/// The two caches of offset lists by radius: whole lists and single rings.
OffsetCache& Cache(bool ringsOnly) {
    static OffsetCache lists, rings;
    // The callback destroys the lists of both caches, so a reference from GetCheckCellsList must
    // not be kept across it. The registration is static too and is made once, on the first call.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] {
        lists.clear();
        rings.clear();
    });
    return ringsOnly ? rings : lists;
}

/// The cached list of a radius (negative: 0), built by `build` on first use.
template <class Build>
const std::vector<CellAddress>& Cached(bool ringsOnly, std::int32_t radius, Build build) {
    // Clamped before the lookup, so all negative radii share the entry of radius 0.
    radius = std::max(radius, 0);
    auto& cache = Cache(ringsOnly);
    if (auto found = cache.find(radius); found != cache.end()) return found->second;
    std::vector<CellAddress> offsets;
    build(offsets, radius);
    // References to elements of an unordered_map survive rehashing, so a list handed out earlier
    // stays valid while lists for other radii are added.
    return cache.emplace(radius, std::move(offsets)).first->second;
}

std::string Text(Vector3 v) {
    char text[96];
    // snprintf cuts the text at the buffer's size, so extreme coordinates shorten the log line and
    // do not overrun the array.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

std::string Text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// --- offsets ---

const std::vector<CellAddress>& SnappingGrid::GetCheckCellsList(std::int32_t radius) {
    return Cached(false, radius, [](std::vector<CellAddress>& offsets, std::int32_t r) {
        // Rings 0 to r fill a square of side 2r + 1, so the reserve is exact: 1 + 8 + 16 = 25
        // offsets for r = 2.
        offsets.reserve(static_cast<std::size_t>(2 * r + 1) * static_cast<std::size_t>(2 * r + 1));
        for (std::int32_t i = 0; i <= r; ++i) AppendRing(offsets, i);
    });
}

const std::vector<CellAddress>& SnappingGrid::GetCheckCellsListForRadius(std::int32_t radius) {
    return Cached(true, radius, AppendRing);
}

// --- the search ---

std::optional<SnapResult> SnappingGrid::LookForSnap(Vector3 worldPos, const Stuff& stuff, const SnapSettings& settings) {
    // This refers to the grid's scratch list and is used again after the rating, so nothing
    // between here and GetWorldSnapRotation may call GetPossibleStuffRotations.
    const auto& rotations = GetPossibleStuffRotations(stuff);
    // At most one candidate per rotation goes in, each already the closest found for that
    // rotation; ChooseBestSnap then weighs the rotations against each other.
    _possibleSnaps.clear();
    for (const PossibleRotation* rotation : rotations)
        if (auto found = LookForRotationClosestSnap(worldPos, *rotation, settings)) {
            found->rotation = *rotation;
            _possibleSnaps.push_back(*found);
        }
    auto best = ChooseBestSnap(worldPos, stuff, _possibleSnaps, settings);
    if (!best) return best;
    // Until here the result holds the rotation's own angles; only the winner needs them turned
    // into world space.
    best->snapRotation = GetWorldSnapRotation(stuff, *best->rotation, &rotations).EulerAngles();
    // The slide comes after the choice, so the rating compares places where the search found them.
    // The distance in the result is not updated by it.
    if (settings.SnapToEdgeDistanceInCells > 0) SnapResultToEdge(*best, settings);
    if (EnableDebugLog) DebugLog(best->Debug_ToLogString("best"));
    return best;
}

std::optional<SnapResult> SnappingGrid::LookForRotationClosestSnap(Vector3 worldPos, const PossibleRotation& rot,
                                                                   const SnapSettings& settings) const {
    // Side-standing rotations have a search radius of their own, in cells like the other one.
    const std::int32_t radius = rot.IsSideOriented() ? settings.SideSnappingSearchRadius : settings.SearchRadius;
    const CellAddress hit = GetCellByLocalPos(_transform->InverseTransformPoint(worldPos));
    const CellAddress size = CalculateSizeInCells(rot.fullSize);
    const std::int32_t margin = settings.FreeCellsAroundSnap;
    // The searched area includes the margin on both sides. A 2 x 3 item with margin 1 searches 4 x
    // 5 cells; for hit cell (5, 5) the base is (3, 3) and the first area runs to (6, 7).
    const std::int32_t d = size.wi + 2 * margin, e = size.hi + 2 * margin;
    // Centred on the hit cell, halves cut towards zero: for an even size the hit cell is the upper
    // of the two middle cells.
    const CellAddress base{hit.wi - d / 2, hit.hi - e / 2};
    const auto areaAt = [&](const CellAddress& offset) {
        const CellAddress bl{base.wi + offset.wi, base.hi + offset.hi};
        return CellsArea{bl, {bl.wi + d - 1, bl.hi + e - 1}};
    };

    const auto& offsets = GetCheckCellsList(radius);
    // A count of zero or less skips the rated part, and the search becomes a plain first fit over
    // the rings.
    const std::size_t nearCount = std::min(offsets.size(), static_cast<std::size_t>(std::max(settings.SearchMinDistanceCellsCount, 0)));
    std::optional<SnapResult> nearest;
    // The near offsets are all tested before choosing, as ring order goes by whole cells while the
    // finger may lie anywhere within its cell. The strict comparison keeps the earlier offset when
    // distances are equal.
    for (std::size_t i = 0; i < nearCount; ++i) {
        auto found = GetSnapResultForArea(worldPos, areaAt(offsets[i]), rot, settings);
        if (found && (!nearest || found->distanceFromPosition < nearest->distanceFromPosition)) nearest = found;
    }
    if (nearest) return nearest;
    // Further out the first fit ends the search, which spares the remaining place tests; ring
    // order alone stands in for distance here.
    for (std::size_t i = nearCount; i < offsets.size(); ++i)
        if (auto found = GetSnapResultForArea(worldPos, areaAt(offsets[i]), rot, settings)) return found;
    return std::nullopt;
}

std::optional<SnapResult> SnappingGrid::GetSnapResultForArea(Vector3 worldPos, const CellsArea& area, const PossibleRotation& rot,
                                                             const SnapSettings& settings) const {
    Vector3 snapPos, snapPosOnGrid;
    if (!CanBeSnaped(area, rot, settings, snapPos, snapPosOnGrid)) return std::nullopt;
    SnapResult result;
    result.snapPosition = snapPos;
    result.snapRotation = rot.angles;
    result.rotation = rot;
    result.positionForHint = snapPosOnGrid;
    // Measured to the spot on the surface and not to the raised item centre, so a tall rotation is
    // not rated worse for its height.
    result.distanceFromPosition = Vector3::Distance(worldPos, snapPosOnGrid);
    // The item's own cells: the margin only has to be free.
    const std::int32_t m = settings.FreeCellsAroundSnap;
    // With margin 1, the searched area (3, 3) to (6, 7) gives the item cells (4, 4) to (5, 6). The
    // trim is equal on all sides, so the centre found for the larger area is still the item's
    // centre.
    result.cellsArea = {{area.bl.wi + m, area.bl.hi + m}, {area.tr.wi - m, area.tr.hi - m}};
    return result;
}

// --- place tests ---

bool SnappingGrid::CanBeSnaped(const CellsArea& area, const PossibleRotation& rot, const SnapSettings& settings, Vector3& snapPos,
                               Vector3& snapPosOnGrid) const {
    // The outputs are filled in before the later tests, so after a false return they may hold the
    // position of a refused place; callers may read them only on true.
    snapPos = snapPosOnGrid = Vector3::zero;
    // The bounds test must come first because CellAreaIsFree reads the cells without checking
    // them. The cell tests also come before the visibility and collider queries, so most refusals
    // on a full shelf cost little.
    if (!ContainsArea(area)) return false;
    if (settings.RespectFreeSpace && !CellAreaIsFree(area)) {
        if (EnableDebugLog) DebugLog("area is not free " + area.Debug_Str());
        return false;
    }
    snapPosOnGrid = AreaCenterOnGrid(area);
    snapPos = GetObjectPositionOnTopOfGrid(snapPosOnGrid, rot.selfSize * 0.5f);
    if (!WillVisibleToUser(snapPos, rot, settings)) {
        if (EnableDebugLog) DebugLog("will be invisible " + area.Debug_Str());
        return false;
    }
    if (!WillNotOvelapOtherThings(snapPosOnGrid, rot.fullSize, settings)) return false;
    if (rot.IsSideOriented() && settings.ValidateSideSnapping && !CanBeSideSnaped(area.bl, area.tr)) return false;
    return true;
}

bool SnappingGrid::WillVisibleToUser(Vector3 worldSnapPos, const PossibleRotation& rot, const SnapSettings& settings) const {
    if (!settings.RespectVisibility) return true;
    Vector3 center = worldSnapPos;
    // The position is already half the item's height above the surface, so an offset of 0 checks
    // at the centre and 1 about at the top. The lift goes along world up and applies to Floor
    // rotations only.
    if (rot.orientation == ShelfOrientation::Floor) center += Vector3::up * (rot.fullSize.y * 0.5f * settings.VisibilityCheckOffset);
    if (PhysicsHelper::IsVisibleToUser(center, rot.fullSize.x, rot.fullSize.z, settings.DirectionToCamera, settings.StuffVisibilityTolerance,
                                       settings.ShouldBeVisiblePointsCount))
        return true;
    if (EnableDebugLog) DebugLog("will be not visible");
    return false;
}

bool SnappingGrid::WillNotOvelapOtherThings(Vector3 worldPosOnGrid, Vector3 fullSize, const SnapSettings& settings) const {
    if (!settings.RespectNotOverlap) return true;
    // A positive OverlapCheckHeight replaces the item's height in both the limit below and the
    // tested box.
    const float height = settings.OverlapCheckHeight > 0.0f ? settings.OverlapCheckHeight : fullSize.y;
    if (height > settings.MaxAllowedHeight) {
        if (EnableDebugLog) DebugLog("height " + Text(height) + ", max allowed " + Text(settings.MaxAllowedHeight));
        return false;
    }
    // A footprint of one cell comes out negative here; the query takes the half extent by its size.
    const float inset = 0.75f * _worldCellSize;
    // With a world cell of 1, a side of 3 cells gives a half extent of 1.5 − 0.75 = 0.75, a side
    // of 2 gives 0.25. The slack lets neighbours on adjoining cells touch without counting as an
    // overlap.
    const Vector3 halfExtents{fullSize.x / 2.0f - inset, height / 2.0f, fullSize.z / 2.0f - inset};
    // Raised by half the box height along the surface normal, so the box stands on the surface;
    // this holds for walls as well as floors.
    const Vector3 center = worldPosOnGrid + WorldNormal() * (height / 2.0f);
    // Any negative mask means the default item mask; zero is passed on as it is.
    const int mask = settings.NotOverlapLayerMask < 0 ? PhysicsHelper::StuffOverlapCheckLayerMask() : settings.NotOverlapLayerMask;
    const auto buffer = PhysicsHelper::RequestColliders();
    const int count = Platform::Physics::OverlapBoxNonAlloc(center, halfExtents, buffer, _transform->Rotation(), mask,
                                                            Platform::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        const Platform::Collider* collider = buffer[static_cast<std::size_t>(i)];
        // Compared by address of the transform: only colliders on the grid's very own transform
        // are skipped, and one on a child object still blocks the place.
        if (&collider->GetTransform() == _transform) continue;
        if (EnableDebugLog) DebugLog("will overlap: " + collider->Name());
        return false;
    }
    return true;
}

bool SnappingGrid::CanBeSideSnaped(CellAddress bl, CellAddress tr) const {
    // The item leans across its shorter axis. A square area takes the second branch and so can
    // lean only below or above.
    const std::int32_t w = tr.wi - bl.wi + 1, h = tr.hi - bl.hi + 1;
    std::int32_t before = 0, after = 0;
    if (w < h) {
        // The long side runs along the height axis: lean left or right.
        for (std::int32_t hi = bl.hi; hi <= tr.hi; ++hi) {
            // Each lined cell adds 1. Cells beyond the border read as not occupied, so no bounds
            // check is needed here.
            before += CellIsOccupiedBySideObject({bl.wi - 1, hi});
            after += CellIsOccupiedBySideObject({tr.wi + 1, hi});
        }
        // The border counts only when neither side has a side-standing neighbour. Once there is
        // one, a side must be lined in full: with h = 3, two neighbours on the left and none on
        // the right refuse the place, even at a border.
        if (before == 0 && after == 0) return bl.wi == 0 || tr.wi == _gridSize.wi - 1;
        return before == h || after == h;
    }
    for (std::int32_t wi = bl.wi; wi <= tr.wi; ++wi) {
        before += CellIsOccupiedBySideObject({wi, bl.hi - 1});
        after += CellIsOccupiedBySideObject({wi, tr.hi + 1});
    }
    if (before == 0 && after == 0) return bl.hi == 0 || tr.hi == _gridSize.hi - 1;
    return before == w || after == w;
}

std::int32_t SnappingGrid::FreeRun(CellAddress from, CellAddress step) const {
    std::int32_t run = 0;
    // Cells outside the grid are not free, so the walk stops at the border by itself. `step` must
    // not be (0, 0), or a free starting cell would be counted forever.
    for (CellAddress cell = from; CellIsFree(cell); cell = {cell.wi + step.wi, cell.hi + step.hi}) ++run;
    return run;
}

SnappingGrid::CellsArea SnappingGrid::CalculatePadding(CellAddress address) const {
    return CalculatePadding(CellsArea{address, address});
}

SnappingGrid::CellsArea SnappingGrid::CalculatePadding(const CellsArea& area) const {
    CellsArea pad;
    // Starts at the grid's longer side, which no run can exceed, so the first row or column
    // measured always sets the value.
    pad.bl.wi = pad.tr.wi = pad.bl.hi = pad.tr.hi = std::max(_gridSize.wi, _gridSize.hi);
    for (std::int32_t hi = area.bl.hi; hi <= area.tr.hi; ++hi) {
        // The tightest row decides: with 3 free cells to the left of one row and 1 of the next,
        // the left margin is 1, the furthest the whole area can slide.
        pad.bl.wi = std::min(pad.bl.wi, FreeRun({area.bl.wi - 1, hi}, {-1, 0}));
        pad.tr.wi = std::min(pad.tr.wi, FreeRun({area.tr.wi + 1, hi}, {1, 0}));
    }
    for (std::int32_t wi = area.bl.wi; wi <= area.tr.wi; ++wi) {
        pad.bl.hi = std::min(pad.bl.hi, FreeRun({wi, area.bl.hi - 1}, {0, -1}));
        pad.tr.hi = std::min(pad.tr.hi, FreeRun({wi, area.tr.hi + 1}, {0, 1}));
    }
    return pad;
}

// --- rating ---

std::optional<SnapResult> SnappingGrid::ChooseBestSnap(Vector3 hitPos, const Stuff& stuff, std::vector<SnapResult>& possibleSnaps,
                                                       const SnapSettings& settings) {
    const auto& current = stuff.CurrentSnap();
    const PossibleRotation* currentRotation = current && current->rotation ? &*current->rotation : nullptr;
    if (EnableDebugLog) {
        DebugLog(currentRotation ? "-------- possible snaps for pos " + Text(hitPos) + " / current snap:" + std::to_string(currentRotation->index) +
                                       " - " + Text(currentRotation->angles)
                                 : "-------- possible snaps for pos " + Text(hitPos) + " / no current snap");
        for (std::size_t i = 0; i < possibleSnaps.size(); ++i) DebugLog(possibleSnaps[i].Debug_ToLogString(std::to_string(i)));
    }
    if (possibleSnaps.empty()) return std::nullopt;
    const auto& all = stuff.PossibleRotations;
    // Besides saving work, this guards the reads of all[0] and all[1] below, which need two
    // rotations. The distance is returned unrated in this case.
    if (possibleSnaps.size() == 1 || all.size() < 2) return possibleSnaps.front();

    // The margins are taken around the finger's cell, not around a candidate, so they are the same
    // for every rotation.
    const CellsArea pad = CalculatePadding(GetCellByLocalPos(_transform->InverseTransformPoint(hitPos)));
    const std::int32_t w = std::min(pad.bl.wi, pad.tr.wi), h = std::min(pad.bl.hi, pad.tr.hi);
    const auto& weights = settings.Weights;
    if (EnableDebugLog) DebugLog("w " + std::to_string(w) + " h " + std::to_string(h) + " threshold " + std::to_string(weights.ApplyStuffPaddingThreshold));

    const std::int32_t first = all[0].index, second = all[1].index;
    // The margins decide only where the grid's own preference does not: it is disabled, or its
    // weight is zero or less.
    const bool marginRule = _stuffOrientation == StuffOrientation::Disable || weights.StuffOrientationWeight <= 0.0f;
    for (SnapResult& candidate : possibleSnaps) {
        if (!candidate.rotation) continue;
        const PossibleRotation& rotation = *candidate.rotation;
        // A reference, so the weights change the candidate itself. Lower is better, and a weight
        // acts as a bonus in units of distance.
        float& d = candidate.distanceFromPosition;
        if (currentRotation && rotation.index == currentRotation->index) d -= weights.StuffCurrentRotationWeight;
        if (rotation.orientation == ShelfOrientation::Floor) {
            if ((_stuffOrientation == StuffOrientation::Rotation_0 && rotation.index == first) ||
                (_stuffOrientation == StuffOrientation::Rotation_90 && rotation.index == second))
                d -= weights.StuffOrientationWeight;
            if (marginRule) {
                // With w = 1, h = 4 and a threshold of 2, the finger is in a narrow upright gap
                // and the first rotation gets the bonus. Equal margins favour neither.
                if (w < h && w <= weights.ApplyStuffPaddingThreshold) {
                    if (rotation.index == first) d -= weights.StuffPaddingWeight;
                } else if (h < w && h <= weights.ApplyStuffPaddingThreshold) {
                    if (rotation.index == second) d -= weights.StuffPaddingWeight;
                }
            }
        }
        // These two assign instead of subtracting, so the distance and all earlier bonuses are
        // dropped. The priority index comes last and therefore overrides the side weight as well.
        if (rotation.IsSideOriented()) d = -weights.StuffSideOrientationWeight;
        if (rotation.index == settings.StuffPriorityRotationIndex) d = -weights.StuffPriorityRotationIndexWeight;
    }
    // Hundredths apart or less compare equal (the order among them is not promised).
    Platform::StableSort(possibleSnaps, _sortBuffer, [](const SnapResult& a, const SnapResult& b) {
        // Distances of 1.23 and 1.25 differ by 2 after scaling, so the first wins; 1.250 and 1.254
        // differ by 0.4, which rounds to 0 and counts as equal.
        return Platform::Mathf::RoundToInt(a.distanceFromPosition * 100.0f - b.distanceFromPosition * 100.0f) < 0;
    });
    return possibleSnaps.front();
}

void SnappingGrid::SnapResultToEdge(SnapResult& best, const SnapSettings& settings) const {
    const std::int32_t s = settings.SnapToEdgeDistanceInCells;
    const CellsArea pad = CalculatePadding(best.cellsArea);
    // A margin of 0 means the area already touches something, and one above s is too far to pull.
    // With s = 2, a left margin of 2 and a right one of 5, the area moves 2 cells left.
    const auto within = [s](std::int32_t margin) { return margin >= 1 && margin <= s; };
    std::int32_t dw = 0, dh = 0;
    if (within(pad.bl.wi)) dw -= pad.bl.wi;
    if (within(pad.tr.wi)) dw += pad.tr.wi;
    if (within(pad.bl.hi)) dh -= pad.bl.hi;
    if (within(pad.tr.hi)) dh += pad.tr.hi;
    best.cellsArea.bl = {best.cellsArea.bl.wi + dw, best.cellsArea.bl.hi + dh};
    best.cellsArea.tr = {best.cellsArea.tr.wi + dw, best.cellsArea.tr.hi + dh};
    // Both positions follow from the cells, so they must be computed again after the shift, or the
    // item would be shown off its cells.
    best.positionForHint = AreaCenterOnGrid(best.cellsArea);
    const float halfHeight = best.rotation ? best.rotation->selfSize.y * 0.5f : 0.0f;
    best.snapPosition = GetObjectPositionOnTopOfGrid(best.positionForHint, {0.0f, halfHeight, 0.0f});
}

// --- world rotation ---

Platform::Quaternion SnappingGrid::GetWorldSnapRotation(const PossibleRotation& rot) const {
    // The item is turned by its own angles inside the grid's frame, so a turned shelf carries its
    // items round with it; the order of the factors matters.
    return _transform->Rotation() * Platform::Quaternion::Euler(rot.angles);
}

Platform::Quaternion SnappingGrid::GetWorldSnapRotation(const Stuff& /*stuff*/, const PossibleRotation& rot,
                                                        const std::vector<const PossibleRotation*>* allPossibleRotations) const {
    const Platform::Quaternion q = GetWorldSnapRotation(rot);
    if (!allPossibleRotations || IsWall()) return q;
    const Vector3 e = q.EulerAngles();
    for (const PossibleRotation* r : *allPossibleRotations) {
        // Only rotations of the same orientation and side can confirm the yaw.
        if (r->orientation != rot.orientation || r->sideOrientation != rot.sideOrientation) continue;
        // Circular: a yaw of 359.99 is 0.01 from one of 0.
        const float a = std::fabs(Platform::Mathf::DeltaAngle(r->angles.y, e.y));
        // On a grid turned by 90°, a rotation of 0° gets world yaw 90°, which is kept if the item
        // also has a 90° rotation. On one turned by 180° with rotations 0° and 90°, the yaw 180°
        // matches neither and is turned back to 0°.
        if (a < 5.0f) return q;
        // Side rotations are held to a looser test: a yaw of 60° against a listed 0° is kept, one
        // of 180° is not.
        if (a <= 90.0f && rot.IsSideOriented()) return q;
    }
    return Platform::Quaternion::Euler(e.x, e.y + 180.0f, e.z);
}

}  // namespace Game
