/*
 * Dims the screen except for a hole over one target and raises the bottom edge of a touch blocker
 * to the top of the touchable area. Show switches the object on, fits the blocker, takes the
 * target's rectangle into its own space and then animates the hole; without a shade it stops after
 * the blocker. The tween carries this object as id, so a repeated Show or the destruction ends it.
 */
#include "catalogue/RedecorPurchaseObjectTutorial.h"

#include <algorithm>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace Tw = Platform::Tweening;

void RedecorPurchaseObjectTutorial::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_shade);
    remap.Remap(_touchBlocker);
}

void RedecorPurchaseObjectTutorial::Show(const Platform::RectTransform& target, const Platform::RectTransform& touchArea) {
    GetGameObject().SetActive(true);
    if (auto* blocker = _touchBlocker.Get()) FitTouchBlocker(*blocker, touchArea);

    auto* shade = _shade.Get();
    if (!shade) return;
    const auto& own = GetTransform();
    const auto area = target.GetRect();
    const auto min = own.InverseTransformPoint(target.GetTransform().TransformPoint({area.x, area.y, 0.0f}));
    const auto max = own.InverseTransformPoint(target.GetTransform().TransformPoint({area.x + area.width, area.y + area.height, 0.0f}));
    // A mirrored or turned target can swap the converted corners, so they are sorted again: x
    // values of 300 and 100 give left 100 and width 200.
    const float left = std::min(min.x, max.x);
    const float bottom = std::min(min.y, max.y);
    shade->SetFocusedRect({left, bottom, std::max(min.x, max.x) - left, std::max(min.y, max.y) - bottom});

    // An earlier opening would go on writing the lerp after the reset to 0.
    Tw::Tweens::Kill(this);
    shade->SetRectLerp(0.0f);
    shade->DoLerpRect(1.0f, HoleOpenTime).SetEase(Tw::Ease::OutCubic).SetUpdate(true).SetId(this);
}

void RedecorPurchaseObjectTutorial::FitTouchBlocker(Platform::RectTransform& blocker, const Platform::RectTransform& touchArea) {
    // The offsets are in the units of the blocker's parent: both edges are measured there, not in
    // world units, which a canvas scale other than 1 would set apart.
    Platform::Vector3 blockerCorners[4];
    Platform::Vector3 areaCorners[4];
    blocker.GetWorldCorners(blockerCorners);
    touchArea.GetWorldCorners(areaCorners);
    const auto* parent = blocker.GetTransform().Parent();
    const auto toParent = [parent](Platform::Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    const float bottom = toParent(blockerCorners[0]).y;
    const float areaTop = std::max(toParent(areaCorners[1]).y, toParent(areaCorners[0]).y);
    const auto offset = blocker.OffsetMin();
    // Read before the offset changes, because the move is measured against it afterwards.
    const auto anchored = blocker.AnchoredPosition();
    // Only the bottom edge is given a new offset. With the bottom at -400, the area's top at -250
    // and an offset of 20, the new offset is 20 + 150 = 170.
    blocker.SetOffsetMin({offset.x, offset.y + (areaTop - bottom)});
    // The transform follows the rectangle's move, so that its top edge stays where it was.
    auto& transform = blocker.GetTransform();
    const auto moved = blocker.AnchoredPosition() - anchored;
    transform.SetLocalPosition(transform.LocalPosition() + Platform::Vector3{moved.x, moved.y, 0.0f});
}

void RedecorPurchaseObjectTutorial::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
