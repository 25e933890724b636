#pragma once
// The small poses and animations the catalogue cells' pieces share: an element (a canvas group or
// a graphic with its transform) pops in (alpha and scale from 0 to 1, OutBack) or shrinks out
// (to 0, InBack); at once it takes the shown (1, 1) or hidden (0, 0) pose. The tweens carry no id
// and reach their targets through handles; callers tag the sequences they build. Also the holder
// of run-time pieces that a template copy must not take.
#include <utility>

#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Game::CellTweens {

/// Alpha and scale 1 (shown) or 0 (hidden); a null element is skipped.
void Pose(Platform::CanvasGroup* group, bool shown);
void Pose(Platform::Graphic* graphic, bool shown);
/// Starts from the hidden pose, then fades to 1 and scales to 1 (OutBack) together over `duration`.
Platform::Tweening::Sequence PopIn(Platform::CanvasGroup& group, float duration);
Platform::Tweening::Sequence PopIn(Platform::Graphic& graphic, float duration);
/// Fades to 0 and scales to 0 (InBack) together over `duration`.
Platform::Tweening::Sequence ShrinkOut(Platform::CanvasGroup& group, float duration);
Platform::Tweening::Sequence ShrinkOut(Platform::Graphic& graphic, float duration);

/// Run-time state of a component (subscriptions, pulled pieces): a template copy starts without.
template <class T>
struct Unshared {
    T value{};
    Unshared() = default;
    Unshared(const Unshared&) {}
    Unshared& operator=(const Unshared&) { return *this; }
};

}  // namespace Game::CellTweens
