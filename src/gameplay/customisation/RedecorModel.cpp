/*
 * Measures a furniture model, fits a chosen model into the place of another, and plays its bounce
 * and colour highlight. Renderers, colliders and the furniture component are looked up on first
 * use and kept, and both the bounds and the show and hide calls work from those lists. Init or
 * UpdateInitialBounds has to store the bounds before PlaceToPlaceholder, which lines the new
 * content up with them. The bounce runs on tweens tagged with the model, while the highlight is
 * advanced by Update; each has a flag that ignores a second start while it is running.
 */
#include "gameplay/customisation/RedecorModel.h"

#include <cmath>

#include "decor/RedecorLibrary.h"
#include "game/level/FXManager.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Vector3;
using Platform::Tweening::Tweens;

int ColorToLerp() {
    static const int id = Platform::Material::PropertyToID("_ColorToLerp");
    return id;
}

int LerpValue() {
    static const int id = Platform::Material::PropertyToID("_LerpValue");
    return id;
}

// Wraps each angle into 0 up to 360, so -90 becomes 270 and a full 360 becomes 0.
Vector3 Normalized360(Vector3 e) {
    return {Platform::Mathf::Repeat(e.x, 360.0f), Platform::Mathf::Repeat(e.y, 360.0f), Platform::Mathf::Repeat(e.z, 360.0f)};
}

/// The rotation between `wall` and the current pose, in signed degrees per axis, is under 0.1.
bool IsRotatedAs(Platform::Quaternion wall, Platform::Quaternion current) {
    const Vector3 e = (wall * Platform::Quaternion::Inverse(current)).EulerAngles();
    // Turns angles just below a full circle into small negative ones: 359.95 becomes -0.05.
    // Without this a tiny turn the other way would count as nearly 360 degrees.
    const Vector3 signedAngles{Platform::Mathf::DeltaAngle(0.0f, e.x), Platform::Mathf::DeltaAngle(0.0f, e.y),
                               Platform::Mathf::DeltaAngle(0.0f, e.z)};
    // Compares squared lengths, 0.1 squared being 0.01, so the three axes count together: 0.08
    // degrees on two axes gives 0.0128 and fails.
    return signedAngles.SqrMagnitude() < 0.01f;
}

// Gives the component at right angles to the shelf's plane, y for a floor. It is a reference, so
// Bounce can both read and change that one axis.
float& Axis(Vector3& v, ShelfOrientation orientation) {
    switch (orientation) {
        case ShelfOrientation::Wall_XY: return v.z;
        case ShelfOrientation::Wall_ZY: return v.x;
        default: return v.y;
    }
}

}  // namespace

// The looked-up components and stored bounds are left out of this list, so the copy does not take
// over references to the source's renderers and colliders.
RedecorModel::RedecorModel(const RedecorModel& other)
    : AbstractRedecorItem(other),
      ITapAndHold(other),
      IMovableRedecorModel(other),
      verticalAlignment(other.verticalAlignment),
      horizontalAlignment(other.horizontalAlignment),
      _defaultRotation(other._defaultRotation),
      _defaultScale(other._defaultScale),
      EnableTapAndHold(other.EnableTapAndHold) {}

// Parts.

const std::vector<Platform::ObjectRef<Platform::Renderer>>& RedecorModel::MeshRenderers() {
    // The flag is separate from the list so that an empty result is not searched for again.
    // Renderers added after the first call are not picked up.
    if (!_meshRenderersChecked) {
        _meshRenderersChecked = true;
        for (auto* renderer : GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(false)) __doNotUseMeshRenderers.emplace_back(renderer);
        // Skinned renderers are a fallback only: a model with even one plain mesh renderer leaves
        // its skinned ones out of bounds, hiding and highlight.
        if (__doNotUseMeshRenderers.empty())
            for (auto* renderer : GetGameObject().GetComponentsInChildren<Platform::SkinnedMeshRenderer>(false))
                __doNotUseMeshRenderers.emplace_back(renderer);
    }
    return __doNotUseMeshRenderers;
}

const std::vector<Platform::ObjectRef<Platform::Collider>>& RedecorModel::SelfColliders() {
    if (!_selfCollidersChecked) {
        _selfCollidersChecked = true;
        // Enabled is tested at the first call only. A collider that is off by then stays out of
        // the list, so EnableCollider(true) will not turn it on; one switched off later through
        // EnableCollider stays listed and can be turned on again.
        for (auto* collider : GetGameObject().GetComponents<Platform::Collider>())
            if (collider->Enabled() && !collider->IsTrigger()) __doNotUseSelfColliders.emplace_back(collider);
    }
    return __doNotUseSelfColliders;
}

Platform::Collider* RedecorModel::OnlyForBoundsCollider() {
    if (!_onlyForBoundsColliderChecked) {
        _onlyForBoundsColliderChecked = true;
        auto* box = GetComponent<Platform::BoxCollider>();
        // Only a trigger box serves as the bounds box; a solid box leaves the result null and is
        // left to SelfColliders.
        if (box && box->IsTrigger()) _onlyForBoundsCollider = box;
    }
    return _onlyForBoundsCollider.Get();
}

Furniture* RedecorModel::GetFurniture() {
    if (!_furnitureChecked) {
        _furnitureChecked = true;
        _cachedFurniture = GetComponent<Furniture>();
    }
    return _cachedFurniture.Get();
}

// Bounds.

Platform::Bounds RedecorModel::CalculateCurrentBounds() {
    // The sources go by priority: the trigger box, then a single solid collider, then the union of
    // the renderers. With two or more colliders none of them stands for the whole model, so the
    // renderers decide.
    if (auto* onlyForBounds = OnlyForBoundsCollider()) return onlyForBounds->Bounds();
    const auto& colliders = SelfColliders();
    if (colliders.size() == 1 && colliders.front().Get()) return colliders.front().Get()->Bounds();
    // Starts empty so that the first renderer sets the box; growing a default box instead would
    // pull its own centre into the result.
    std::optional<Platform::Bounds> bounds;
    for (const auto& ref : MeshRenderers()) {
        auto* renderer = ref.Get();
        if (!renderer) continue;
        if (bounds)
            bounds->Encapsulate(renderer->Bounds());
        else
            bounds = renderer->Bounds();
    }
    return bounds ? *bounds : Platform::Bounds(GetTransform().Position(), Vector3::one);
}

// Only the first call measures. UpdateInitialBounds does not set the flag, so a first Init after
// it measures again and replaces its result.
void RedecorModel::Init() {
    if (_inited) return;
    _inited = true;
    _initialBounds = CalculateCurrentBounds();
}

void RedecorModel::UpdateInitialBounds() { _initialBounds = CalculateCurrentBounds(); }

void RedecorModel::ClearColliders() {
    // Marking the search as done keeps the list empty; otherwise the next SelfColliders call would
    // fill it again. From here on EnableCollider has no effect and the bounds come from the
    // trigger box or the renderers.
    _selfCollidersChecked = true;
    __doNotUseSelfColliders.clear();
}

void RedecorModel::DisableOnlyForBoundsCollider() {
    if (auto* collider = OnlyForBoundsCollider()) collider->SetEnabled(false);
}

// Visibility.

void RedecorModel::ShowRenderers(bool visible) {
    for (const auto& ref : MeshRenderers())
        if (auto* renderer = ref.Get()) renderer->SetEnabled(visible);
}

void RedecorModel::EnableCollider(bool enable) {
    for (const auto& ref : SelfColliders())
        if (auto* collider = ref.Get()) collider->SetEnabled(enable);
}

void RedecorModel::EnableShelfs(bool visible) {
    // The search has to include inactive children, or shelves hidden by an earlier call could not
    // be found and shown again.
    for (auto* shelf : GetGameObject().GetComponentsInChildren<AbstractShelf>(true)) shelf->GetGameObject().SetActive(visible);
}

// Rotation and scale.

Platform::Quaternion RedecorModel::LeftWallRotation() const {
    return Platform::Quaternion::Euler({_defaultRotation.x, _defaultRotation.y - 90.0f, _defaultRotation.z});
}

void RedecorModel::RotateToRightWall() { GetTransform().SetRotation(RightWallRotation()); }
void RedecorModel::RotateToLeftWall() { GetTransform().SetRotation(LeftWallRotation()); }
bool RedecorModel::IsRightWallRotated() const { return IsRotatedAs(RightWallRotation(), GetTransform().Rotation()); }
bool RedecorModel::IsLeftWallRotated() const { return IsRotatedAs(LeftWallRotation(), GetTransform().Rotation()); }

// The difference is not wrapped: a default y of 0 with a current y of 270 gives -270, not 90.
Vector3 RedecorModel::GetDeltaAngle() const { return _defaultRotation - Normalized360(GetTransform().EulerAngles()); }

Vector3 RedecorModel::ApplyDefaultScale() {
    GetTransform().SetLocalScale(_defaultScale);
    return _defaultScale;
}

// Placing.

bool RedecorModel::SwapsScaleAxes(const RedecorModel& content) const {
    // Rounds to whole degrees before the integer division, so 89.6 still counts as a quarter turn.
    // Differences of 90 and 270 give an odd count and swap; 0 and 180 do not.
    const int n = Platform::Mathf::RoundToInt(std::fabs(content._defaultRotation.y - _defaultRotation.y));
    return (n / 90) % 2 == 1;
}

// Called on the model being replaced, which hides itself and hands its pose to the content. The
// order matters: rotation and scale change the content's bounds, so the position is worked out
// after both.
void RedecorModel::PlaceToPlaceholder(RedecorModel& content, bool scaleContent, bool placeToFloor,
                                      std::optional<std::array<float, 2>> possibleRotations) {
    ShowRenderers(false);
    EnableCollider(false);
    auto& contentTransform = content.GetTransform();
    const Vector3 current = Normalized360(GetTransform().EulerAngles());
    // Tipped about z by a degree or more (compared with wrap-around): the content takes the
    // placeholder's whole rotation.
    if (std::fabs(Platform::Mathf::DeltaAngle(_defaultRotation.z, current.z)) < 1.0f) {
        content.RotateToRightWall();
        // Given a pair of angles, the first is for the default rotation and the second for any
        // other pose. Without a pair it is the turn this model has made from its own default, so
        // 90 from a default of 0 turns the content by 90.
        const float angle = possibleRotations ? (IsDefaultRotated() ? (*possibleRotations)[0] : (*possibleRotations)[1])
                                              : current.y - _defaultRotation.y;
        // Multiplying from the left turns the content about the world's vertical, even when its
        // default rotation is tilted.
        contentTransform.SetRotation(Platform::Quaternion::AngleAxis(angle, Vector3::up) * contentTransform.Rotation());
    } else {
        contentTransform.SetRotation(GetTransform().Rotation());
    }
    if (scaleContent) {
        const Vector3 s = GetTransform().LocalScale();
        // Going back to the default scale first keeps a repeated placing from multiplying the
        // scale again.
        const Vector3 d = content.ApplyDefaultScale();
        float rx = s.x / _defaultScale.x;
        const float ry = s.y / _defaultScale.y;
        float rz = s.z / _defaultScale.z;
        // With defaults a quarter turn apart, the content's z lies along this model's x. A model
        // stretched to twice its x then doubles the content's z instead of its x.
        if (SwapsScaleAxes(content)) std::swap(rx, rz);
        contentTransform.SetLocalScale({d.x * rx, d.y * ry, d.z * rz});
    }
    // Collider bounds read the transforms directly, so there is nothing to synchronise.
    contentTransform.SetPosition(GetContentPosition(_initialBounds, content.CalculateCurrentBounds(), contentTransform.Position()));
    // Keeps the world pose through the change of parent, so the position just computed still
    // holds.
    contentTransform.SetParent(GetTransform().Parent(), true);
    content.GetGameObject().SetName(GetGameObject().Name() + "_" + content.Guid());
    if (placeToFloor) {
        // Runs after the change of parent because the height is set to 0 relative to the new
        // parent.
        Vector3 local = contentTransform.LocalPosition();
        local.y = 0;
        contentTransform.SetLocalPosition(local);
    }
    content.SaveInitialPosition();
}

// Lines up the two boxes' centres, then shifts by the difference of their half sizes so that the
// chosen sides meet. For a placeholder centred at y 1 with half height 1 and content of half
// height 0.4, Bottom moves the centre down by 0.6 to 0.4, and the content stands at 0.
Vector3 RedecorModel::GetContentPosition(const Platform::Bounds& placeholderBounds, const Platform::Bounds& contentBounds,
                                         Vector3 contentPosition) const {
    Vector3 point = placeholderBounds.center;
    const float dy = placeholderBounds.extents.y - contentBounds.extents.y;
    if (verticalAlignment == VerticalAlignment::Top) point.y += dy;
    if (verticalAlignment == VerticalAlignment::Bottom) point.y -= dy;
    if (horizontalAlignment == HorizontalAlignment::RightWall) point.x += placeholderBounds.extents.x - contentBounds.extents.x;
    if (horizontalAlignment == HorizontalAlignment::LeftWall) point.z += placeholderBounds.extents.z - contentBounds.extents.z;
    // The position set is the pivot's, not the box's centre, so the offset between them is added
    // back. A pivot 0.4 below the centre ends up 0.4 below the target point.
    return point + (contentPosition - contentBounds.center);
}

void RedecorModel::SaveInitialPosition() { _initialPosition = GetTransform().Position(); }

// Animations.

void RedecorModel::PlayBounceAnimation() {
    ShelfOrientation orientation = ShelfOrientation::Floor;
    if (RedecorLibraryCategory::IsWallShelfs(_categoryType))
        orientation = IsDefaultRotated() ? ShelfOrientation::Wall_ZY : ShelfOrientation::Wall_XY;
    Bounce(orientation);
}

void RedecorModel::Bounce(ShelfOrientation orientation) {
    // A second bounce started midway would take the stretched scale and shifted position as the
    // ones to return to.
    if (_bounceInProgress) return;
    _bounceInProgress = true;
    const GameSettings defaults;
    const GameSettings* settings = GameSettings::NullableInstance();
    if (!settings) settings = &defaults;
    const float time = settings->FurnitureBounceTime;
    auto& transform = GetTransform();
    // Has to be read before the stretch; it is the reference for keeping the model's lower side in
    // place.
    const Platform::Bounds b0 = CalculateCurrentBounds();
    const Vector3 s = transform.LocalScale();
    Vector3 stretched = s;
    Axis(stretched, orientation) *= settings->FurnitureBounceScale;
    transform.SetLocalScale(stretched);
    const Platform::ObjectRef<Platform::GameObject> handle(GetGameObject());
    Wendax::UI::UITweens::LocalScaleTo(transform, s, time).SetEase(settings->FurnitureBounceEasing).SetId(this);
    const Platform::Bounds b1 = CalculateCurrentBounds();
    // Read before the shift, as this is where the position tween must end.
    const Vector3 p0 = transform.LocalPosition();
    Vector3 shift;
    Vector3 min0 = b0.min();
    Vector3 min1 = b1.min();
    // Makes up for the growth past the lower side: if the stretch moves the minimum from 0 to
    // -0.1, the model is shifted by +0.1 and seems to grow away from its floor or wall.
    Axis(shift, orientation) = Axis(min0, orientation) - Axis(min1, orientation);
    transform.SetPosition(transform.Position() + shift);
    // Runs with the same time and easing as the scale tween, so the shift shrinks in step with the
    // stretch. The callbacks go through the object reference and do nothing to an object that is
    // gone.
    Tweens::To<Vector3>(
        [handle] { return handle.Get() ? handle.Get()->GetTransform().LocalPosition() : Vector3::zero; },
        [handle](Vector3 v) {
            if (auto* object = handle.Get()) object->GetTransform().SetLocalPosition(v);
        },
        p0, time)
        .SetEase(settings->FurnitureBounceEasing)
        .SetId(this);
    if (auto* fx = FXManager::Instance()) fx->PlayEffect(b0.center, FXType::Bounce_Big, 0.0f, true);
    const Platform::ObjectRef<RedecorModel> self(*this);
    Tweens::DelayedCall(time, [self] {
        if (auto* model = self.Get()) model->_bounceInProgress = false;
    }).SetId(this);
}

void RedecorModel::PlayColorHighlightAnimation() {
    if (_colorHighlightIsInProgress) return;
    _colorHighlightIsInProgress = true;
    const GameSettings defaults;
    const GameSettings* settings = GameSettings::NullableInstance();
    if (!settings) settings = &defaults;
    _highlightDuration = settings->FurnitureHighlightDuration;
    _highlightTime = 0.0f;
    for (const auto& ref : MeshRenderers()) {
        auto* renderer = ref.Get();
        if (!renderer) continue;
        Platform::MaterialPropertyBlock block;
        // Reads the present block first so that other properties set on the renderer survive;
        // SetLerpValue does the same and so keeps the highlight colour.
        renderer->GetPropertyBlock(block);
        block.SetColor(ColorToLerp(), settings->FurnitureHighlightColor);
        block.SetFloat(LerpValue(), 1.0f);
        renderer->SetPropertyBlock(block);
    }
}

void RedecorModel::SetLerpValue(float value) {
    for (const auto& ref : MeshRenderers()) {
        auto* renderer = ref.Get();
        if (!renderer) continue;
        Platform::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetFloat(LerpValue(), value);
        renderer->SetPropertyBlock(block);
    }
}

void RedecorModel::Update() {
    if (!_colorHighlightIsInProgress) return;
    if (_highlightTime <= _highlightDuration) {
        _highlightTime += Platform::FrameLoop::Instance().DeltaTime();
        // Fades from 1 to 0, so 0.1 into a duration of 0.4 gives 0.75. A duration of zero would
        // divide by zero and goes straight to 0.
        SetLerpValue(_highlightDuration > 0 ? 1.0f - _highlightTime / _highlightDuration : 0.0f);
        return;
    }
    // The last step above can run past the duration and leave a value slightly below 0, so one
    // more frame writes an exact 0 before the highlight ends.
    SetLerpValue(0.0f);
    _colorHighlightIsInProgress = false;
}

// Matches the SetId(this) calls in Bounce, so its tweens and delayed call end with the model.
void RedecorModel::OnDestroy() { Tweens::Kill(this); }

// Tap and hold.

void RedecorModel::OnStartTapAndHold(Platform::Vector2, Platform::Vector3) { StartTapAndHold.Raise(*this); }
void RedecorModel::OnCancelTapAndHold(Platform::Vector2, Platform::Vector3) { CancelTapAndHold.Raise(*this); }
void RedecorModel::OnTapAndHold(Platform::Vector2, Platform::Vector3) { TapAndHold.Raise(*this); }

// Shelves and slot.

GridShelf* RedecorModel::GetCurrentShelf() {
    const bool floor = RedecorLibraryCategory::IsOnTheFloorCategory(_categoryType);
    // Furniture knows which shelf it occupies. Without it the nearest shelf under the stage is
    // searched for, and a model with no placeholder or stage gets null.
    if (auto* furniture = GetFurniture()) return floor ? furniture->GetOccupiedFloorShelf() : furniture->GetOccupiedWallShelf();
    auto* placeholder = Placeholder();
    auto* stage = placeholder ? placeholder->Stage() : nullptr;
    if (!stage) return nullptr;
    const auto& container = stage->GetTransform();
    const Vector3 position = GetTransform().Position();
    return floor ? GridShelf::LookForClosestFloorShelf(position, container) : GridShelf::LookForClosestWallShelf(position, container);
}

void RedecorModel::OccupyShelfs() {
    if (auto* furniture = GetFurniture()) furniture->OccupyShelfs();
}

void RedecorModel::FreeOccupiedShelfs() {
    if (auto* furniture = GetFurniture()) furniture->FreeShelfs();
}

bool RedecorModel::CanBeMovedOrRotated() const {
    auto* placeholder = Placeholder();
    // A model without a placeholder cannot be moved or rotated.
    return placeholder && placeholder->CanBeMovedOrRotated();
}

bool RedecorModel::AllowAlwaysCorrectArea() const { return _categoryType == RedecorCategoryType::Carpet; }

}  // namespace Game
