#pragma once
// The interface's shared animations: show, hide, bounce, pulse, shake, fly and fade.
//   Transform presets — DOBounceSimple, DOBounce, DOShakeInfinite, DOBounceInfinite, DOShakeLoops,
//                       DOBounceLoops, DOFlyTo, DOShowFrom
//   Alpha presets     — DOShow, DOHide, DOShowFrom, DOShowBounce, DOHideBounce, DOShowDrop, DOShade
//                       on a graphic, a canvas group or an IWenUi
//   Fades and helpers — DOFade, DOFadeInfinite, SetId, TryKill
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/EasingFunction.h"
#include "ui/kit/IWenUi.h"

namespace Wendax::UI {

using TweenPair = std::pair<Platform::Tweening::Tween, Platform::Tweening::Tween>;
using TweenTriple = std::tuple<Platform::Tweening::Tween, Platform::Tweening::Tween, Platform::Tweening::Tween>;

/// Presets play at once and return their tweens; most take the animated element as id, so killing
/// that id stops them (without their end callbacks). A preset called again does not stop the
/// earlier run. Targets must outlive their tweens: components kill them when destroyed. Main thread.
class TweenPresets {
public:
    using Ease = Platform::Tweening::Ease;
    using Tween = Platform::Tweening::Tween;
    using Sequence = Platform::Tweening::Sequence;
    using Vector3 = Platform::Vector3;
    using Transform = Platform::Transform;

    /// Pause of `delay`, to max scale in duration/2, back to the initial scale in duration/2.
    static Sequence DOBounceSimple(Transform& target, Vector3 maxScale, Vector3 initialScale, float duration,
                                   float delay = 0);
    static Sequence DOBounceSimple(Transform& target, float maxScale, float initialScale, float duration,
                                   float delay = 0);
    /// Back to scale 1.
    static Sequence DOBounceSimple(Transform& target, Vector3 maxScale, float duration, float delay = 0);
    /// Jumps to min scale, grows to S × max scale (InQuad) and settles at S (OutBack), S being the
    /// scale before the call.
    static Sequence DOBounce(Transform& target, float minScale, float maxScale, float duration, float inPart = 0.5f,
                             float delay = 0);
    /// Rocks about z by ±value degrees, `speed` seconds a step, for ever.
    static Sequence DOShakeInfinite(Transform& target, float value, float speed);
    /// Pulses the uniform scale 1 + value, 1, 1 − value, 1, `speed` seconds a step, for ever.
    static Sequence DOBounceInfinite(Transform& target, float value, float speed);
    /// A rocking that builds up over `loops` loops while its steps slow from min to max speed.
    static Sequence DOShakeLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                                 float startingLerp = 0);
    static Sequence DOBounceLoops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                                  float startingLerp = 0);
    /// Flies the world position along an arc to `end`; 0 direction or flexion means random.
    static Tween DOFlyTo(Transform& target, Vector3 end, float duration, int arcDirection = 0, float arcFlexion = 0);
    /// The arc's control point for a direction of ±1 and a flexion in world units.
    static Vector3 FlyToControlPoint(Vector3 start, Vector3 end, int arcDirection, float arcFlexion);
    /// Move and scale from `position` and 0.1, without a fade and without an id.
    static TweenPair DOShowFrom(Transform& target, Vector3 position, float duration, Ease ease = Ease::Linear,
                                float delay = 0);

    // Alpha presets; the id is the element. Pairs are (move, fade) for show and hide, (fade,
    // bounce) for DOShowBounce, (fade, scale) for DOHideBounce, (scale, fade) for drop and shade.
#define WENDAX_ALPHA_PRESETS(Target)                                                                              \
    static TweenPair DOShow(Target& target, Vector3 shift, float duration, Ease ease = Ease::Linear, float delay = 0); \
    static TweenPair DOHide(Target& target, Vector3 shift, float duration, Ease ease = Ease::Linear, float delay = 0); \
    static TweenTriple DOShowFrom(Target& target, Vector3 position, float duration, Ease ease = Ease::Linear,         \
                                  float delay = 0);                                                               \
    static std::pair<Tween, Sequence> DOShowBounce(Target& target, float duration, float maxScale = 1.1f,         \
                                                   float delay = 0);                                              \
    static TweenPair DOHideBounce(Target& target, float duration, float maxScale = 1.1f, float delay = 0);        \
    static TweenPair DOShowDrop(Target& target, float duration, float scaleFrom = 1.2f, float delay = 0);         \
    static TweenPair DOShade(Target& target, float duration, float scaleTo = 1.5f, float delay = 0);
    WENDAX_ALPHA_PRESETS(Platform::Graphic)
    WENDAX_ALPHA_PRESETS(Platform::CanvasGroup)
    WENDAX_ALPHA_PRESETS(IWenUi)
#undef WENDAX_ALPHA_PRESETS

    /// The shadow's effect alpha (colour kept); id = the shadow; the library's default ease.
    static Tween DOFade(Platform::Shadow& shadow, float endValue, float duration);
    static Tween DOFade(IWenUi& control, float endValue, float duration);
    /// The colour's alpha, and a group's alpha; id = the graphic or group; unscaled time, the
    /// library's default ease.
    static Tween DOFade(Platform::Graphic& graphic, float endValue, float duration);
    static Tween DOFade(Platform::CanvasGroup& group, float endValue, float duration);
    /// The graphic's alpha to 1 (OutSine) and to 0 (InSine), `speed` seconds each, for ever.
    static Sequence DOFadeInfinite(Platform::Graphic& graphic, float speed);

    static void SetId(TweenPair& pair, const Platform::Tweening::TweenId& id);
    /// Kills the held tween without completing it and clears the variable; false when empty.
    template <class T>
    static bool TryKill(std::optional<T>& tween) {
        if (!tween) return false;
        tween->Kill();
        tween.reset();
        return true;
    }

    /// What the alpha presets animate: an alpha reached through a getter and a setter.
    struct AlphaTarget {
        std::function<float()> get;
        std::function<void(float)> set;
        Transform* transform;
        const void* id;
    };

private:
    static TweenPair Show(const AlphaTarget& target, Vector3 shift, float duration, Ease ease, float delay);
    static TweenPair Hide(const AlphaTarget& target, Vector3 shift, float duration, Ease ease, float delay);
    static TweenTriple ShowFrom(const AlphaTarget& target, Vector3 position, float duration, Ease ease, float delay);
    static std::pair<Tween, Sequence> ShowBounce(const AlphaTarget& target, float duration, float maxScale,
                                                 float delay);
    static TweenPair HideBounce(const AlphaTarget& target, float duration, float delay);
    static TweenPair ShowDrop(const AlphaTarget& target, float duration, float scaleFrom, float delay);
    static TweenPair Shade(const AlphaTarget& target, float duration, float scaleTo, float delay);
    static Sequence Loops(Transform& target, float value, float minSpeed, float maxSpeed, int loops,
                          float startingLerp, bool rotate);
};

/// Tweens of a UI rectangle's anchored position.
class RectTransformTweenExtensions {
public:
    /// id = the rect transform; the library's default ease.
    static Platform::Tweening::Tween DOMoveAnchoredPosition(Platform::RectTransform& rect, Platform::Vector2 position,
                                                            float duration);
};

/// Translation between the tweening library's eases and the kit's easing enumeration.
class EaseConverters {
public:
    /// None (the library's default ease) for Spring and values outside the enumeration.
    static std::optional<Platform::Tweening::Ease> ToTweenEasing(EasingFunction::Ease ease);
    /// None (unset) gives Linear.
    static EasingFunction::Ease ToEasingFunction(std::optional<Platform::Tweening::Ease> ease);
};

}  // namespace Wendax::UI
