/*
 * Runs a furniture box from its making to its opening. The slot gets a clone from
 * InstantiateNeededBox, fits it with TransformForBounds and then places it with
 * MoveToClosestValidSnap, which measures the box as it is now and so needs the fit done first.
 * After ShowBoxWithAnimation, taps reach OnClick, which lets the base class advance the opening
 * and plays one plank step, until ShowContent raises the event and flattens the box. Two flags
 * gate the taps: one is off during most of the drop, the other stays on once the content is shown.
 * Delayed callbacks hold object references and check them, since the box may be gone by then.
 */
#include "gameplay/customisation/RedecorBox.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "decor/RedecorLibrary.h"
#include "economy/PrefabTemplates.h"
#include "game/camera/RoomCamera.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Extents are half sizes, so they are doubled to get full ones.
Vector3 Size(const Platform::Bounds& bounds) { return bounds.extents * 2.0f; }

}  // namespace

void RedecorBox::PlankAnimation::Describe(Platform::Members<PlankAnimation>& m) {
    m.Field("plank", &PlankAnimation::plank).Field("direction", &PlankAnimation::direction);
}

void RedecorBox::PlankStep::Describe(Platform::Members<PlankStep>& m) { m.Field("planksAnimations", &PlankStep::planksAnimations); }

// The copy starts as a fresh box: its plank steps count as not started even if the source was
// partly opened, and listeners of ShouldShowContent are not carried over.
std::unique_ptr<Platform::Component> RedecorBox::Clone() const {
    auto copy = std::make_unique<RedecorBox>();
    CopyAuthoredFieldsTo(*copy);
    copy->_planksSteps = _planksSteps;
    for (auto& step : copy->_planksSteps) step.started = false;
    copy->_boxRenderer = _boxRenderer;
    return copy;
}

// The plank references sit inside the nested steps and need remapping one by one; otherwise a
// cloned box would move and hide the planks of its template.
void RedecorBox::RemapReferences(const Platform::ObjectRemap& remap) {
    Box::RemapReferences(remap);
    remap.Remap(_boxRenderer);
    for (auto& step : _planksSteps)
        for (auto& plank : step.planksAnimations) remap.Remap(plank.plank);
}

// The order of tests decides: tallness wins over floor size, and large over square. By width,
// depth and height, 1×1×2 is tall, 6×6×3 is large (square and over 5), 4×3.5×3 is square (ratio
// 1.14), and 6×3×3 is the default. Bounds of zero width and depth skip the divisions and also get
// the default.
const char* RedecorBox::TemplateNameFor(const Platform::Bounds& bb) {
    const float width = 2.0f * bb.extents.x;
    const float depth = 2.0f * bb.extents.z;
    const float height = 2.0f * bb.extents.y;
    const float longSide = std::max(width, depth);
    const float shortSide = std::min(width, depth);
    const bool square = shortSide > 0.0f && longSide / shortSide < 1.25f;
    if (longSide > 0.0f && height / longSide >= 2.0f) return TallTemplate;
    if (longSide > 7.0f || (square && longSide > 5.0f)) return LargeTemplate;
    if (square) return SquareTemplate;
    return DefaultTemplate;
}

Platform::GameObject* RedecorBox::InstantiateNeededBox(const Platform::Bounds& placeholderBB, Platform::Transform* parrent) {
    const std::string name = TemplateNameFor(placeholderBB);
    auto* templates = PrefabTemplates::Instance();
    auto* object = templates ? templates->InstantiatePrefab(name, parrent) : nullptr;
    // A prefab that exists but carries no RedecorBox counts as missing, and its clone is destroyed
    // so that no stray object stays in the scene.
    if (!object || !object->GetComponent<RedecorBox>()) {
        static std::set<std::string> logged;
        if (logged.insert(name).second) Platform::Console::LogError("The furniture box template " + name + " is missing.");
        if (object) Platform::Object::Destroy(object);
        return nullptr;
    }
    return object;
}

void RedecorBox::TransformForBounds(const Platform::Bounds& bb, Vector3 deltaAngle, bool forceScaleToFitPlaceholder) {
    auto& t = GetTransform();
    Vector3 bottom = bb.center;
    // A slot reaching below the floor would sink the box, so the height stops at 0: centre 1 with
    // extent 1.5 gives −0.5, which becomes 0.
    bottom.y = std::max(0.0f, bb.center.y - bb.extents.y);
    t.SetPosition(bottom);
    // The turn comes before the box is measured below, because its bounds depend on how it stands.
    // Multiplying from the left turns it about the world's up axis.
    if (!Platform::Mathf::Approximately(deltaAngle.y, 0.0f))
        t.SetRotation(Platform::Quaternion::AngleAxis(-deltaAngle.y, Vector3::up) * t.Rotation());
    const Vector3 s = t.LocalScale();
    const Vector3 b = Size(Bounds());
    const Vector3 p = Size(bb);
    // An axis on which the box has no size keeps its scale instead of dividing by zero.
    const auto ratio = [](float a, float c) { return c > 0.0f ? a / c : 1.0f; };
    t.SetLocalScale({s.x * ratio(p.x, b.x), s.y * ratio(p.y, b.y), s.z * ratio(p.z, b.z)});
    // Scale works on the box's own axes but bounds are measured in the world, so for a box turned
    // a quarter the first attempt stretches the wrong side. Say the box measures 1 by 2 in x and z
    // and the slot 2 by 2: doubling local x makes world z 4. The mismatch is noticed, and the
    // swapped ratios double local z instead, which gives 2 by 2.
    if ((Size(Bounds()) - p).SqrMagnitude() > 0.1f) t.SetLocalScale({s.x * ratio(p.z, b.z), s.y * ratio(p.y, b.y), s.z * ratio(p.x, b.x)});
    if (!forceScaleToFitPlaceholder) {
        const Vector3 fitted = t.LocalScale();
        // The limits are relative to the scale on entry, not absolute: from a scale of 1, a needed
        // 1.5 becomes 1.2 and 0.4 becomes 0.6, so the box may end up smaller or larger than the
        // slot. The entry scale must not be negative, or the lower limit would exceed the upper
        // one.
        const auto clampAxis = [](float value, float template_) {
            return std::clamp(value, template_ * MinFitScale, template_ * MaxFitScale);
        };
        t.SetLocalScale({clampAxis(fitted.x, s.x), clampAxis(fitted.y, s.y), clampAxis(fitted.z, s.z)});
    }
    SaveDefaultScale();
}

void RedecorBox::InitBox() {
    Platform::LayerMask::SetLayerRecursively(GetGameObject(), Layer);
    CloseBox();
    // Clearing this guard lets ShowContent run again for a box that is set up anew.
    _contentShown = false;
    _enableClick = true;
}

bool RedecorBox::DoNotOverlapAnything(const Platform::Bounds& bb) {
    // The smaller test volume lets neighbours touch the box or reach slightly into its edge: an
    // extent of 1 is tested as 0.9. No rotation is passed because the bounds are already aligned
    // to the world axes.
    const auto hits = Platform::Physics::OverlapBox(bb.center, bb.extents * 0.9f, Platform::Quaternion::identity,
                                                    PhysicsHelper::LookForBoxOverlappingMask(), Platform::QueryTriggerInteraction::Ignore);
    return hits.empty();
}

bool RedecorBox::MoveToClosestValidSnap(bool onTheFloorCategory, Vector3& focus) {
    auto& t = GetTransform();
    const Platform::Bounds before = Bounds();
    if (onTheFloorCategory) {
        // Its own collider is in the way of the test: it is off while the box looks.
        auto* collider = Collider();
        // The former state is remembered so that a collider that was already off is not switched
        // on by the test.
        const bool enabled = collider && collider->Enabled();
        if (collider) collider->SetEnabled(false);
        const bool free = DoNotOverlapAnything(before);
        if (collider) collider->SetEnabled(enabled);
        if (free) {
            focus = GetCameraFocusPosition();
            return true;
        }
    }
    SnapSettings settings;
    settings.SearchRadius = 50;
    settings.RespectVisibility = true;
    settings.VisibilityCheckOffset = 1.0f;
    settings.ShouldBeVisiblePointsCount = 4;
    settings.RespectNotOverlap = true;
    settings.RespectLockDoors = true;
    settings.ValidateSideSnapping = false;
    auto* level = Level::Current();
    auto* roomCamera = level ? level->GetRoomCamera() : nullptr;
    // Reversed so that it points from the room towards the camera; without a room camera the
    // setting keeps its default.
    if (roomCamera) settings.DirectionToCamera = roomCamera->GetTransform().Forward() * -1.0f;
    std::optional<SnapResult> snap =
        GridShelf::LookForClosestValidSnapInRadius(t, t.Position(), Size(before), 5.0f, ShelfOrientation::Floor, settings);
    const Vector3 scaleBefore = t.LocalScale();
    if (!snap)
        if (auto* floor = GridShelf::LookForFloorShelf()) {
            // Only the footprint shrinks, the height stays. The factors build on each other,
            // giving 0.9, 0.81 and 0.729 of the fitted scale, and the bounds are measured again
            // for each try. The smaller scale becomes the default only once a place is found.
            for (int i = 0; i < ShrinkTries && !snap; ++i) {
                const Vector3 k = t.LocalScale();
                t.SetLocalScale({k.x * ShrinkFactor, k.y, k.z * ShrinkFactor});
                snap = floor->FindAnySnapping(Bounds());
                if (snap) SaveDefaultScale();
            }
        }
    if (!snap) {
        // The failed tries have left the box shrunk, so the scale it came with is put back; its
        // position was not changed.
        t.SetLocalScale(scaleBefore);
        focus = GetCameraFocusPosition();
        return false;
    }
    // The snap gives a place for the centre of the bounds, while the object's position is
    // elsewhere in the box, so the box is moved by the difference. A centre at x 2 with a snap at
    // x 4 moves the object by 2.
    t.SetPosition(t.Position() + (snap->snapPosition - before.center));
    focus = GetCameraFocusPosition();
    return true;
}

void RedecorBox::ShowBoxWithAnimation(float delay, std::function<void()> onComplete) {
    _enableClick = false;
    const Platform::ObjectRef<RedecorBox> self(this);
    Tweens::DelayedCall(ClickDelayShare * GameSettings::ShowBoxFromSkyTime, [self] {
        auto* box = self.Get();
        if (!box) return;
        box->_enableClick = true;
        PlayUnpackingFeedback(&FeedbacksLibrary::ShowFurnitureBox);
    });
    Box::ShowBoxWithAnimation(delay, std::move(onComplete));
}

void RedecorBox::OnClick(Platform::Vector2 screenPos, Vector3 hitPoint) {
    if (!_enableClick || _contentShown) return;
    // Read before the base class handles the tap, as that call may complete the steps; the tap
    // that finishes the last one still gets its planks knocked off.
    const bool stepsLeft = !AllOpenStepsComplete();
    Box::OnClick(screenPos, hitPoint);
    if (stepsLeft) ShowNextPlanksAnimation();
}

void RedecorBox::ShowContent() {
    if (_contentShown) return;
    // Set before the event is raised, so a listener that leads back here cannot show the content
    // twice. The box is still used after the event, so a listener must not destroy it on the spot.
    _contentShown = true;
    ShouldShowContent.Raise(*this);
    auto& t = GetTransform();
    const Vector3 k = t.LocalScale();
    const Platform::ObjectRef<RedecorBox> self(this);
    // Only the height goes to zero, which flattens the box onto its base. The object is switched
    // off at the end, not destroyed, so references to it stay valid.
    Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, {k.x, 0.0f, k.z}, GameSettings::ShowStuffTime / 2.0f)
        .SetEase(Ease::InBack)
        .OnComplete([self] {
            if (auto* box = self.Get()) box->GetGameObject().SetActive(false);
        });
}

Vector3 RedecorBox::GetCameraFocusPosition() const {
    auto* renderer = _boxRenderer.Get();
    // The renderer's bounds are preferred, with the box's own as the fallback. The result is the
    // middle of the top: an upright box centred at height 1 with extent 1 gives height 2.
    const Platform::Bounds bounds = renderer ? renderer->Bounds() : Bounds();
    return bounds.center + GetTransform().Up() * bounds.extents.y;
}

// Starts at most one step per call, in list order, and does nothing once all have started.
void RedecorBox::ShowNextPlanksAnimation() {
    for (auto& step : _planksSteps)
        if (!step.started) {
            step.started = true;
            ShowPlanksAnimation(step);
            return;
        }
}

// The movements are staggered: the first plank starts at once, the next after one
// BoxPlankDelayPerPlank, the third after two. A plank whose object is gone is skipped without
// using up a delay or playing a sound cue. Targets are relative to where each plank is now, so
// running a step twice would push its planks further.
void RedecorBox::ShowPlanksAnimation(PlankStep& planksStep) {
    float delay = 0.0f;
    for (auto& animation : planksStep.planksAnimations) {
        auto* plank = animation.plank.Get();
        if (!plank) continue;
        auto& t = plank->GetTransform();
        Box::TweenTransform(t, &Platform::Transform::LocalPosition, &Platform::Transform::SetLocalPosition,
                   t.LocalPosition() + animation.direction * GameSettings::BoxPlankMovement, GameSettings::BoxPlankMoveDuration)
            .SetEase(GameSettings::BoxPlankMoveEasing)
            .SetDelay(delay);
        Box::TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, t.LocalScale() * GameSettings::BoxPlankScale,
                   GameSettings::BoxPlankMoveDuration)
            .SetEase(GameSettings::BoxPlankMoveEasing)
            .SetDelay(delay);
        const Platform::ObjectRef<Platform::GameObject> hidden(plank);
        Tweens::DelayedCall(GameSettings::BoxPlankHideDelay, [hidden] {
            if (auto* p = hidden.Get()) p->SetActive(false);
        });
        PlayUnpackingFeedback(&FeedbacksLibrary::RemoveBoxPlank);
        delay += GameSettings::BoxPlankDelayPerPlank;
    }
}

}  // namespace Game
