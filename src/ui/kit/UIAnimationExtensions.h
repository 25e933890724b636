#pragma once
// Show and hide animations of canvas groups, texts and transforms for the game's screens. Each
// tags its tweens with the animated object (the group, the text or the transform) as id.
#include <functional>

#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Wendax::UI {

/// Main thread. All run on unscaled time except the bouncing ShowCanvasGroup and LightBounce.
class UIAnimationExtensions {
public:
    using Sequence = Platform::Tweening::Sequence;
    using Tween = Platform::Tweening::Tween;

    /// Kills the group's tweens, waits `delay`, then fades to alpha 1 and (unless `onlyApha`)
    /// scales to 1, one after the other, `time` each (out-back); not animated: both at once
    /// after the delay.
    static Sequence ShowCanvasGroup(Platform::CanvasGroup& group, float delay = 0, float time = 0.2f,
                                    bool animated = true, bool onlyApha = false);
    /// The same towards alpha 0 and scale 0 with in-back eases.
    static Sequence HideCanvasGroup(Platform::CanvasGroup& group, float delay = 0, float time = 0.2f,
                                    bool animated = true, bool onlyApha = false);
    /// On scaled time: waits `delay`, then a LightBounce of the group's transform and a fade to 1
    /// over 2 × `time`. The delay has no default here, so that a call with two numbers means the
    /// plain show above.
    static Sequence ShowCanvasGroup(Platform::CanvasGroup& group, float maxScale, float minScale, float delay,
                                    float time = 0.2f, bool animated = true);
    /// Waits `delay`, bounces to `maxScale` (out-quad) and `minScale` (in-quad) `times` times, then
    /// returns to scale 1 in time / 2 (out-quad) once and calls `callBack`. Scaled time.
    static Sequence LightBounce(Platform::Transform& transform, int times, float maxScale, float minScale,
                                float delay = 0, float time = 0.15f, std::function<void()> callBack = nullptr);
    static void ShowText(Platform::Graphic& text, float time = 0.2f, bool animated = true);
    static void HideText(Platform::Graphic& text, float time = 0.2f, bool animated = true);
    static Tween ShowTransform(Platform::Transform& t, float time = 0.2f);
    static Tween HideTransform(Platform::Transform& t, float time = 0.2f);

private:
    static Sequence CanvasGroupTo(Platform::CanvasGroup& group, float value, float delay, float time, bool animated,
                                  bool onlyApha, Platform::Tweening::Ease ease);
};

}  // namespace Wendax::UI
