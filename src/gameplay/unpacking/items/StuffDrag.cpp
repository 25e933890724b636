// The placing side of an item: the drag, the shelf rays, the preview and the drop, the bounces,
// the snaps made by code, the tap-and-hold removal and the validity of its place.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/haptics/IHapticService.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Platform::Tweening::Tweens;

// Null when there is no app host, so the service is not looked up without one; callers test the
// pointer before use.
Wendax::IHapticService* Haptics() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance() : nullptr;
}

/// The vertical span of two boxes together.
void AddHeight(Platform::Bounds& total, bool& any, const Platform::Bounds& bounds) {
    // The first box replaces the total and later ones grow it. Merging the first box into a
    // default-built total would let that total's own position count as part of the stack.
    if (!any) {
        total = bounds;
        any = true;
    } else {
        total.Encapsulate(bounds);
    }
}

/// The object's first shelf component, in component order, that `accepts`; null when none does.
/// The first shelf is asked without listing them (a drag step allocates nothing on its usual path).
template <class Accepts>
IShelf* FirstShelf(const Platform::GameObject& object, Accepts accepts) {
    IShelf* first = object.GetComponent<IShelf>();
    if (!first) return nullptr;
    if (accepts(*first)) return first;
    // Reached only when the first component refuses. The list holds that component again, so it is
    // passed over rather than asked twice.
    for (IShelf* shelf : object.GetComponents<IShelf>())
        if (shelf != first && accepts(*shelf)) return shelf;
    return nullptr;
}

}  // namespace

// --- the drag ---

Vector3 Stuff::TargetPoint(Vector2 screenPos, Vector3 fingerOffset, const Platform::Camera& cam) const {
    // Both ways keep the item from jumping under the pointer: a world offset handed in by the
    // caller, or the screen offset recorded by StartDrag. With an item seen at (300, 500) and a
    // touch at (320, 460) the offset is (-20, 40), so moving the touch to (400, 460) puts the item
    // at (380, 500).
    if (UseFingerOffset) return cam.ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f}) + fingerOffset;
    const Vector2 at = screenPos + _dragScreenOffset;
    return cam.ScreenToWorldPoint({at.x, at.y, 0.0f});
}

// Lifts the item out of its place and records what DragUpdate and StopDrag need later. Position,
// view state and parent are read before the item is detached, since StopDrag restores them when
// there is no snap. The old snap is kept on purpose: a drag that finds no new shelf drops back
// onto it.
void Stuff::StartDrag(Vector2 screenPos, Vector3 fingerOffset, const Platform::Camera& cam) {
    // Acts as a reset, so the first DragUpdate is not compared with the end of the previous drag.
    _lastProcessedScreenPos = Vector2(0.0f, 0.0f);
    EnableSelfColliders(false);
    _isDragged = true;
    auto& t = GetTransform();
    _positionBeforeDrag = t.Position();
    _viewStateBeforeDrag = CurrentViewState();
    _dragScreenOffset = Vector2(0.0f, 0.0f);
    _parentBeforeDrag = t.Parent() ? &t.Parent()->GetGameObject() : nullptr;
    t.SetParent(nullptr, true);
    // The default scale has to be back before the bounds are read. A bounce still running would
    // otherwise leave a squashed half size for the shelf rays of the whole drag.
    t.SetLocalScale(_defaultScale);
    _visibleHalfSizeBeforeDrag = GetVisibleBounds().extents;
    _offsetToCenterBeforeDrag = DefaultView() ? DefaultView()->OffsetToCenter() : Vector3::zero;
    _wasNotSnappedBeforeDrag = !_currentSnap;

    if (_currentSnap && _currentSnap->shelf) {
        IShelf& shelf = *_currentSnap->shelf;
        // Pairs with OccupyCells in SnapTo, which takes cells again on the drop even when the item
        // returns to the same place. It runs before the snap is shifted, so the cells are released
        // with the snap that occupied them.
        shelf.FreeCells(*_currentSnap, this);
        // The kept snap follows a shelf that moved since (a drawer pulled out, a door swung open).
        _currentSnap->snapPosition += shelf.Transform().Position() - _snapTimeShelfPosition;
        _currentSnap->snapRotation +=
            Stuff::WrappedAngles(shelf.Transform().EulerAngles()) - Stuff::WrappedAngles(_snapTimeShelfRotation.EulerAngles());
        // The stored shelf pose moves on together with the snap, so a shift is counted once. A
        // shelf that went from x 1.0 to 1.4 turns a snap at 2.0 into 2.4; another drag started
        // from there adds 0.
        _snapTimeShelfPosition = shelf.Transform().Position();
        _snapTimeShelfRotation = shelf.Transform().Rotation();
    }

    if (UseFingerOffset) {
        t.SetPosition(cam.ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f}) + fingerOffset);
        UpdateViewIfNeeded(ViewState::NoSnap);
    } else {
        const Vector3 onScreen = cam.WorldToScreenPoint(t.Position());
        _dragScreenOffset = Vector2(onScreen.x, onScreen.y) - screenPos;
    }

    if (_childShelf.As<GridShelf>()) {
        // An item carrying a grid shelf is checked with everything standing on it, not just its
        // own height. Items without one get -1, the same value the height method returns for an
        // item lying on its side.
        SearchSnapSettings.OverlapCheckHeight = GetSelfPlusUpperStackHeight();
        EnableAllPossibleRotations(true);
        // Must follow the call that enables all rotations, which would bring the side ones back.
        // Turning the item on its side is ruled out while things stand on it.
        if (HasChildShelfWithStuff()) DisablePossibleSideRotations();
    } else {
        SearchSnapSettings.OverlapCheckHeight = -1.0f;
    }
    DragStarted.Raise(*this);
    BounceAnimationTo(_defaultScale, false);
    if (_isFirstDrag) {
        _isFirstDrag = false;
    } else if (auto* haptics = Haptics(); haptics && haptics->IsEnabled()) {
        haptics->DoFeedback(Wendax::HapticFeedbackType::SoftLightImpact);
    }
}

// One drag step: tries up to three rays from the item toward the shelves and previews the first
// snap found, or lets the item follow the pointer. Cells are not occupied here; that waits for
// StopDrag, so previews can change freely.
void Stuff::DragUpdate(Vector2 screenPos, Vector3 fingerOffset, const Platform::Camera& cam, const Platform::Component* button) {
    // Moves shorter than one screen unit since the last processed step are dropped, which spares
    // the raycasts and snap search while the pointer rests.
    if (Vector2::Distance(screenPos, _lastProcessedScreenPos) < 1.0f) return;
    auto& t = GetTransform();
    const Vector3 target = TargetPoint(screenPos, fingerOffset, cam);
    if (button) {
        // Over a button the item sits right at the pointer, without any offset, and no shelf is
        // searched. The current snap and the last processed position stay as they were.
        t.SetPosition(cam.ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f}));
        return;
    }
    SearchSnapSettings.RespectVisibility = true;
    SearchSnapSettings.RespectFreeSpace = true;
    SearchSnapSettings.RespectLockDoors = true;
    SearchSnapSettings.StuffVisibilityTolerance = 0.25f;

    const bool vertical = _currentSnap && _currentSnap->rotation && _currentSnap->rotation->IsVertical();
    const std::vector<float>& heights = vertical ? SearchShelfRaycastOffsetsVerticalView : SearchShelfRaycastOffsetsHorizontalView;
    bool snapped = false;
    const std::size_t rays = std::min<std::size_t>(heights.size(), 3);
    for (std::size_t i = 0; i < rays && !snapped; ++i) {
        // Each height is a share of the visible half height, measured down from the item's centre.
        // With a target y of 2.0, a centre offset of 0.1, a height of 1.0 and a half height of
        // 0.4, the ray goes through y 1.5. The order of the heights is their priority, since the
        // first ray that yields a snap ends the loop.
        const Vector3 rayPoint = target - _offsetToCenterBeforeDrag - Vector3{0.0f, heights[i] * _visibleHalfSizeBeforeDrag.y, 0.0f};
        IShelf* shelf = nullptr;
        if (!FindShelfWithRay(cam, rayPoint, _reusableHit, shelf)) continue;
        auto snap = shelf->LookForSnap(_reusableHit.point, *this, SearchSnapSettings);
        if (!snap) continue;
        // Has to come before the assignment, while the empty snap still shows that the item had no
        // place.
        if (!_currentSnap) SnappedForTheFirstTime();
        _currentSnap = std::move(snap);
        // The view state is read before UpdateViewIfNeeded changes it. An item already in the
        // normal view glides from one preview to the next, while one coming from free movement
        // jumps straight to the shelf.
        PlaceToSnapPosition(*_currentSnap, CurrentViewState() == ViewState::Normal);
        // Ends the bounce started by StartDrag, which would go on writing the scale over the
        // default set next.
        Tweens::Kill(this);
        t.SetLocalScale(_defaultScale);
        UpdateViewIfNeeded(ViewState::Normal);
        snapped = true;
    }
    if (!snapped) {
        // The last preview (or the place before the drag) stays the current snap.
        _snapMotion.active = false;
        // Holds only because the glide was stopped just above; otherwise Update would pull the
        // item back toward the last preview.
        t.SetPosition(target);
        UpdateViewIfNeeded(ViewState::NoSnap);
    }
    _lastProcessedScreenPos = screenPos;
    DragUpdated.Raise(*this);
}

// Casts the same ray again and again, switching off each pierced collider so the next cast reaches
// what lies behind it. Every pass either ends the loop or removes one collider, so it terminates.
// On success hit still describes the collider of the returned shelf, and DragUpdate takes its
// point for the snap search.
bool Stuff::FindShelfWithRay(const Platform::Camera& cam, Vector3 rayWorldPosition, Platform::RaycastHit& hit, IShelf*& shelf) {
    shelf = nullptr;
    const Platform::Ray ray = cam.ScreenPointToRay(cam.WorldToScreenPoint(rayWorldPosition));
    _disabledColliders.clear();
    while (Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, PhysicsHelper::StuffLookForShelfMask(),
                                      Platform::QueryTriggerInteraction::Collide)) {
        auto& object = hit.collider->GetGameObject();
        shelf = FirstShelf(object, [this](IShelf& candidate) {
            // The item's own shelf and shelves on its children are refused, or an item could be
            // dropped onto itself or onto something it carries.
            const auto& at = candidate.Transform().GetGameObject();
            return candidate.CanReceiveStuff(*this) && CanPlacedOnShelf(candidate) && &at != &GetGameObject() && !at.IsChildOf(GetGameObject());
        });
        if (shelf) break;
        // A wall or a piece of furniture without a shelf hides what is behind it; other items and
        // refusing shelves are pierced.
        if (!object.GetComponent<StuffView>() && !object.GetComponent<IShelf>()) break;
        hit.collider->SetEnabled(false);
        _disabledColliders.push_back(hit.collider);
    }
    // Runs however the loop ended, so no collider stays off after the search. The list holds only
    // colliders the ray hit, which were therefore enabled before.
    for (Platform::Collider* collider : _disabledColliders) collider->SetEnabled(true);
    _disabledColliders.clear();
    return shelf != nullptr;
}

bool Stuff::CanPlacedOnShelf(const IShelf& shelf) const {
    // An empty list means no restriction, not that no shelf is allowed.
    if (_canBePlacedOnlyTheseShelves.empty()) return true;
    const auto& object = shelf.Transform().GetGameObject();
    return std::any_of(_canBePlacedOnlyTheseShelves.begin(), _canBePlacedOnlyTheseShelves.end(), [&](const IShelf* listed) {
        // A listed shelf also admits the shelves below it in the hierarchy, so listing a cabinet
        // covers its drawers. Null entries are skipped.
        return listed && (listed == &shelf || object.IsChildOf(listed->Transform().GetGameObject()));
    });
}

void Stuff::AddAllowedShelfs(const std::vector<IShelf*>& shelfs) {
    _canBePlacedOnlyTheseShelves.insert(_canBePlacedOnlyTheseShelves.end(), shelfs.begin(), shelfs.end());
}

// Turns a snap into a world pose and either sets it at once or hands it to Update as a glide. The
// offsets go into a local position, so snapPosition keeps its raw value and placing the same snap
// twice does not add them twice.
void Stuff::PlaceToSnapPosition(SnapResult& snapResult, bool animate) {
    SetVisibleView(!(snapResult.rotation && snapResult.rotation->IsVertical()));
    Vector3 position = snapResult.snapPosition;
    if (snapResult.applyCenterOffset && DefaultView()) position += DefaultView()->OffsetToCenter();
    if (snapResult.applyHangableOffset)
        if (auto* hangable = GetExtension<HangableStuff>()) position -= hangable->GetHangerOffset();
    // Written into the snap itself, so the stored snap carries the rotation the item really has.
    if (NoRotation) snapResult.snapRotation = _defaultRotation;
    const Platform::Quaternion rotation = Platform::Quaternion::Euler(snapResult.snapRotation);
    auto& t = GetTransform();
    if (!animate) {
        _snapMotion.active = false;
        t.SetPositionAndRotation(position, rotation);
        return;
    }
    _snapMotion.fromPosition = t.Position();
    _snapMotion.toPosition = position;
    _snapMotion.fromRotation = t.Rotation();
    _snapMotion.toRotation = rotation;
    _snapMotion.elapsed = 0.0f;
    _snapMotion.active = true;
    _snapMotion.paused = false;
}

void Stuff::Update() {
    if (!_snapMotion.active || _snapMotion.paused) return;
    _snapMotion.elapsed += Platform::FrameLoop::Instance().DeltaTime();
    // The clamp keeps a long frame from overshooting the target. The easing starts fast: at half
    // the duration k is 0.5 and the eased value 0.75, and at k 1 the item stands exactly on the
    // target before the glide is switched off.
    const float k = std::clamp(_snapMotion.elapsed / SnapMotionDuration, 0.0f, 1.0f);
    const float eased = Platform::Tweening::Evaluate(Platform::Tweening::Ease::OutQuad, k);
    GetTransform().SetPositionAndRotation(Vector3::Lerp(_snapMotion.fromPosition, _snapMotion.toPosition, eased),
                                          Platform::Quaternion::Slerp(_snapMotion.fromRotation, _snapMotion.toRotation, eased));
    if (k >= 1.0f) _snapMotion.active = false;
}

void Stuff::StopDrag(const Platform::Camera&, bool bounceAnimation) { StopDrag(bounceAnimation); }

// The common end of a real drag and of snaps made by code, which set the current snap first and
// pass false to skip the bounce. With a snap the item is fixed to its shelf; without one it
// returns to the position and parent saved by StartDrag.
void Stuff::StopDrag(bool bounceAnimation) {
    auto& t = GetTransform();
    // Taken before SnapTo moves the item, because DragEnded reports where it was released, not
    // where it came to rest.
    const Vector3 dropPosition = t.Position();
    if (bounceAnimation) t.SetLocalScale(_defaultScale);
    if (_currentSnap) {
        SnapTo(*_currentSnap);
        if (IShelf* shelf = _currentSnap->shelf) {
            // The reference StartDrag later uses to work out how far the shelf has moved since
            // this drop.
            _snapTimeShelfPosition = shelf->Transform().Position();
            _snapTimeShelfRotation = shelf->Transform().Rotation();
        }
    } else {
        _snapMotion.active = false;
        t.SetPosition(_positionBeforeDrag);
        // Keeps the world position restored just before. If the old parent no longer exists, the
        // item stays at the root.
        t.SetParent(_parentBeforeDrag.Get() ? &_parentBeforeDrag.Get()->GetTransform() : nullptr, true);
    }
    _isDragged = false;
    _lastSnapTime = Platform::FrameLoop::Instance().Time();
    EnableSelfColliders(true);
    UpdateViewIfNeeded(ViewState::Normal);
    if (_currentSnap) {
        if (_wasNotSnappedBeforeDrag) StopDrag_SnappedForTheFirstTime();
        _wasNotSnappedBeforeDrag = false;
        EnableChildShelfs();
        Snapped.Raise(*this, bounceAnimation);
        SaveToSaveData();
        // The snap is tested again because the Snapped handlers and the save have run since the
        // first test.
        if (bounceAnimation && _currentSnap && _currentSnap->shelf && _currentSnap->shelf->UseBounceAnimation())
            BounceAnimationTo(t.LocalScale(), true);
    } else {
        UpdateViewIfNeeded(_viewStateBeforeDrag);
        FailedToSnap.Raise(*this);
        if (bounceAnimation) BounceAnimationTo(t.LocalScale(), true);
    }
    DragEnded.Raise(*this, dropPosition);
}

// Fixes the item at the snap without a glide, then takes the cells and makes it a child of the
// shelf, so that it moves along with it. The parent change keeps the world pose, so the pose set
// first survives.
void Stuff::SnapTo(SnapResult& snap) {
    PlaceToSnapPosition(snap, false);
    auto* grid = dynamic_cast<GridShelf*>(snap.shelf);
    if (_childShelf.As<GridShelf>() && grid) {
        // What the item uses up is no longer available to things standing on it: a limit of 1.0
        // and a height of 0.3 leave 0.7. This is measured before the new parent is set, so an item
        // just lifted by a drag counts only itself.
        const float below = GetSelfPlusLowerStackHeight();
        for (GridShelf* child : GetGameObject().GetComponentsInChildren<GridShelf>(true)) child->SetMaxHeight(grid->MaxHeight - below);
    }
    if (!snap.shelf) return;
    snap.shelf->OccupyCells(snap, this);
    GetTransform().SetParent(&snap.shelf->Transform(), true);
}

// An empty result changes nothing and returns false, so callers can pass a search result without
// checking it.
bool Stuff::SnapToResult(const std::optional<SnapResult>& snap) {
    if (!snap) return false;
    _currentSnap = snap;
    StopDrag(false);
    return true;
}

void Stuff::EnableChildShelfs() {
    GridShelf* child = _childShelf.As<GridShelf>();
    // A grid shelf on the item's own object stays on: switching it would switch the item.
    if (!child || &child->GetGameObject() == &GetGameObject() || !_currentSnap || !_currentSnap->shelf) return;
    // Things can be put on the item only where the shelf below allows it and while the item stands
    // upright.
    child->GetGameObject().SetActive(_currentSnap->shelf->AllowStuffChildShelfs() && !IsSideOriented());
}

bool Stuff::HasChildShelfWithStuff() const {
    const GridShelf* shelf = _childShelf.As<GridShelf>();
    // Relies on SnapTo making placed items children of the shelf's transform; any child object of
    // the grid counts.
    return shelf && shelf->GetGameObject().ChildCount() > 0;
}

void Stuff::BounceAnimationTo(Vector3 afterBounceScale, bool placeToFinalPos) {
    if (!UseBounce) return;
    // Measured before the scale changes: the effect is played at this centre, and the bottom edge
    // is the one to hold below.
    const Platform::Bounds before = GetVisibleBounds();
    Tweens::Kill(this);
    const GameSettings* settings = GameSettings::NullableInstance();
    const GameSettings defaults;
    const GameSettings& s = settings ? *settings : defaults;
    auto& t = GetTransform();
    // The tweens may outlive the item, so their callbacks go through this reference and test it
    // instead of keeping a bare pointer.
    Platform::ObjectRef<Stuff> self(this);
    const auto scaleTo = [self](Vector3 end, float duration, Platform::Tweening::Ease ease) {
        Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().LocalScale() : Vector3::one; },
                            [self](Vector3 v) {
                                if (self.Get()) self.Get()->GetTransform().SetLocalScale(v);
                            },
                            end, duration)
            .SetEase(ease)
            .SetId(self.Get());
    };
    if (!placeToFinalPos) {
        t.SetLocalScale(afterBounceScale * s.StuffTake_Scale);
        scaleTo(afterBounceScale, s.StuffTake_Time, s.StuffTake_Easing);
        return;
    }
    t.SetLocalScale(Vector3::Scale(afterBounceScale, s.StuffPut_Scale));
    scaleTo(afterBounceScale, s.StuffPut_Time, s.StuffPut_Easing);
    if (EmulateBottomPivot) {
        const Platform::Bounds squashed = GetVisibleBounds();
        const Vector3 restLocal = t.LocalPosition();
        // Scaling moves the lower edge, so the item is shifted to keep it in place. If the bottom
        // was at y 1.0 and is at 1.1 after squashing, the item moves by -0.1, then eases back to
        // its rest position over the same time as the scale.
        t.SetPosition(t.Position() + Vector3{0.0f, before.min().y - squashed.min().y, 0.0f});
        Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().LocalPosition() : Vector3::zero; },
                            [self](Vector3 v) {
                                if (self.Get()) self.Get()->GetTransform().SetLocalPosition(v);
                            },
                            restLocal, s.StuffPut_Time)
            .SetEase(s.StuffPut_Easing)
            .SetId(this);
        // The glide and this tween both write the position. The pause lasts until
        // PlaceToSnapPosition starts a new glide.
        if (_snapMotion.active) _snapMotion.paused = true;
    }
    if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(before.center, FXType::Bounce_Small);
}

// --- stacks ---

float Stuff::GetSelfPlusUpperStackHeight() const {
    if (IsSideOriented()) return -1.0f;
    Platform::Bounds total;
    bool any = false;
    // Joins the boxes rather than adding up heights, so overlaps are not counted twice: boxes from
    // 0 to 0.5 and from 0.4 to 0.8 give 0.8, not 0.9.
    AddHeight(total, any, GetVisibleBounds());
    for (const Stuff* above : GetGameObject().GetComponentsInChildren<Stuff>(false))
        if (above != this) AddHeight(total, any, above->GetVisibleBounds());
    return total.size().y;
}

float Stuff::GetSelfPlusLowerStackHeight() {
    if (IsSideOriented()) return -1.0f;
    Platform::Bounds total;
    bool any = false;
    for (Stuff* item = this; item;) {
        AddHeight(total, any, item->GetSnappingBounds());
        const Platform::Transform* parent = item->GetTransform().Parent();
        // The search starts at the parent so that it finds the next item down and not the same one
        // again.
        item = parent ? parent->GetGameObject().GetComponentInParent<Stuff>(true) : nullptr;
    }
    return total.size().y;
}

// --- snaps by code ---

IShelf* Stuff::FindClosestShelf(float radius) {
    const Platform::Bounds bounds = GetVisibleBounds();
    Vector3 point = bounds.center;
    // Wall items are measured from their centre, the others from the middle of their underside,
    // where they would touch a shelf.
    if (!ForWall) point.y -= bounds.extents.y;
    const auto buffer = PhysicsHelper::RequestColliders();
    const int count = Platform::Physics::OverlapSphereNonAlloc(point, radius, buffer, PhysicsHelper::LookForStuffAnySnap(),
                                                               Platform::QueryTriggerInteraction::Collide);
    IShelf* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        Platform::Collider* collider = buffer[static_cast<std::size_t>(i)];
        IShelf* shelf = FirstShelf(collider->GetGameObject(), [this](IShelf& candidate) { return candidate.CanReceiveStuff(*this); });
        if (!shelf) continue;
        // Squared distances give the same order as real ones. On a tie the shelf found first
        // stays.
        const float distance = (point - collider->ClosestPoint(point)).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = shelf;
        }
    }
    return closest;
}

// Tries the nearest shelf only; if that one has no snap or it lies too far off, the item is left
// untouched.
bool Stuff::SnapToClosestPossibleShelf(float maxDisplacement) {
    IShelf* shelf = FindClosestShelf(10.0f);
    if (!shelf) return false;
    auto snap = shelf->LookForSnap(GetTransform().Position(), *this, SnapSettings::LookForPredefinedSnap());
    if (!snap) return false;
    Vector3 target = snap->snapPosition;
    // The same centre offset PlaceToSnapPosition adds; left out, it would be counted as
    // displacement.
    if (snap->applyCenterOffset && DefaultView()) target += DefaultView()->OffsetToCenter();
    if (Vector3::Distance(target, GetTransform().Position()) > maxDisplacement) return false;
    return SnapToResult(snap);
}

// Sets the parent only: the item gets no snap, takes no cells and keeps its world pose.
void Stuff::MakeItChildOfClosestGridShelf() {
    const Platform::Bounds bounds = GetVisibleBounds();
    const Vector3 point = bounds.center - Vector3{0.0f, bounds.extents.y, 0.0f};
    const auto buffer = PhysicsHelper::RequestColliders();
    const int count = Platform::Physics::OverlapSphereNonAlloc(point, 2.0f, buffer);
    GridShelf* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        Platform::Collider* collider = buffer[static_cast<std::size_t>(i)];
        auto* grid = collider->GetGameObject().GetComponent<GridShelf>();
        if (!grid || !grid->Grid()) continue;
        const bool floorGrid = grid->Grid()->Orientation() == ShelfOrientation::Floor;
        // Equal flags mean a mismatch: a wall item skips floor grids, and any other item skips
        // grids that are not floor ones.
        if (ForWall == floorGrid) continue;
        const float distance = (point - collider->ClosestPoint(point)).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = grid;
        }
    }
    if (closest) GetTransform().SetParent(&closest->GetTransform(), true);
}

bool Stuff::Debug_TrySnapToAnyValidPlace(std::vector<AbstractTargetPlace*>* all_places) {
    auto snap = TargetPlaces().FindValidSnap(*this, all_places, false, false);
    if (!snap) return false;
    _currentSnap = std::move(snap);
    StopDrag(false);
    return true;
}

bool Stuff::Debug_TryPackToTheBox(Game::PackBox& box) {
    auto snap = box.LookForSnap(Platform::Vector3::zero, *this, SnapSettings::LookForHint());
    if (!snap) return false;
    _currentSnap = std::move(snap);
    StopDrag(false);
    return true;
}

// Sends the item to the stage's trash shelf, or switches it off when it belongs to no stage.
// StartDrag leaves a dragged item without a parent, so the stage is looked up from the old parent
// first, then from the box, and from the item itself last.
void Stuff::OnTapAndHolded() {
    RenovationStage* stage = nullptr;
    if (auto* parent = _parentBeforeDrag.Get())
        stage = parent->GetComponentInParent<RenovationStage>(true);
    else if (auto* box = Box.Get())
        stage = box->GetComponentInParent<RenovationStage>(true);
    else
        stage = GetComponentInParent<RenovationStage>(true);
    const Platform::Bounds bounds = GetVisibleBounds();
    if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(bounds.center, FXType::Poof);
    if (!stage) {
        _isDragged = false;
        GetGameObject().SetActive(false);
        return;
    }
    // Goes through the usual drop, so cells, events and saving are handled as for any other shelf.
    SnapToResult(stage->TrashShelf().LookForSnap(GetTransform().Position(), *this, SnapSettings::LookForHint()));
}

// --- validity ---

bool Stuff::CalculateIsOnValidPlace() {
    // Premium items and the always-valid mode skip the shelf's own check but still need a shelf.
    // The result is also stored for later reads.
    _isOnValidPlace = _currentSnap && _currentSnap->shelf &&
                      (PremiumStuff || _alwaysValidMode || _currentSnap->shelf->IsValidShelfForStuff(*this, &*_currentSnap));
    return _isOnValidPlace;
}

bool Stuff::IsValidPlaceForAnalytics() {
    if (!_currentSnap || !_currentSnap->shelf) return false;
    // Ignores the always-valid mode and leaves the stored validity alone.
    return PremiumStuff || _currentSnap->shelf->IsValidShelfForStuff(*this, &*_currentSnap);
}

bool Stuff::HasTargets() const {
    // Comes first, so a premium wall item has no targets either. Other wall items report targets
    // without the places being asked.
    if (PremiumStuff) return false;
    if (ForWall) return true;
    return TargetPlaces().HasTargets();
}

void Stuff::ShowAsInvalid() {
    _shownAsInvalid = true;
    UpdateViewIfNeeded(ViewState::Invalid);
}

void Stuff::ShowAsValid() {
    _shownAsInvalid = false;
    UpdateViewIfNeeded(ViewState::Normal);
}

void Stuff::SetIsYellowOutline(bool yellow) {
    for (StuffView* view : {DefaultView(), VerticalView()}) {
        if (!view) continue;
        view->IsYellowOutline = yellow;
        view->RebuildOutline();
    }
}

// Adds the component on first use, so even a const query such as HasTargets can change the object.
StuffTargetPlaces& Stuff::TargetPlaces() const {
    if (auto* places = GetComponent<StuffTargetPlaces>()) return *places;
    return GetGameObject().AddComponent<StuffTargetPlaces>();
}

bool Stuff::CanBeDraggedNow() const {
    if (!Enabled() || DisableDrag) return false;
    // Locked doors hold back only an item that has a snap, in a running level, and is not marked
    // as always draggable.
    if (AlwaysCanBeDragged || !_currentSnap || !Level::Current()) return true;
    return !(_currentSnap->shelf && _currentSnap->shelf->LockedByDoors());
}

}  // namespace Game
