/*
 * Declares a stateless set of interpolation curves, each paired with a derivative of the same
 * signature. A caller turns elapsed time into a progress value, then picks curve and slope by
 * enumerator through the two lookups or calls the static functions directly. A looked-up curve is
 * a plain function pointer, so it can be kept and called each frame. Where value is elapsed time
 * over a duration, divide the slope by that duration to get a speed.
 */
#pragma once
// Easing curves with their derivatives, chosen by an enumeration.
#include <cstdint>

namespace Wendax::UI {

/// Each curve maps (start, end, value) to start + (end - start) * e(value); each derivative
/// (suffix D) to (end - start) * e'(value), the in-out ones with respect to the doubled value.
/// Only Linear and Spring clamp the value to [0, 1]. Pure functions; any thread.
class EasingFunction {
public:
    // Scoped because the class also declares functions with these names, which unscoped
    // enumerators would clash with. The numbers are written out, so adding a name need not move
    // the others. Up to 20 the curves come in threes (in, out, in-out): 5 is 3 * 1 + 2, the in-out
    // of the second family. Linear and Spring break that pattern, and the threes start again at
    // 23.
    enum class Ease : std::int32_t {
        EaseInQuad = 0,
        EaseOutQuad = 1,
        EaseInOutQuad = 2,
        EaseInCubic = 3,
        EaseOutCubic = 4,
        EaseInOutCubic = 5,
        EaseInQuart = 6,
        EaseOutQuart = 7,
        EaseInOutQuart = 8,
        EaseInQuint = 9,
        EaseOutQuint = 10,
        EaseInOutQuint = 11,
        EaseInSine = 12,
        EaseOutSine = 13,
        EaseInOutSine = 14,
        EaseInExpo = 15,
        EaseOutExpo = 16,
        EaseInOutExpo = 17,
        EaseInCirc = 18,
        EaseOutCirc = 19,
        EaseInOutCirc = 20,
        Linear = 21,
        Spring = 22,
        EaseInBounce = 23,
        EaseOutBounce = 24,
        EaseInOutBounce = 25,
        EaseInBack = 26,
        EaseOutBack = 27,
        EaseInOutBack = 28,
        EaseInElastic = 29,
        EaseOutElastic = 30,
        EaseInOutElastic = 31,
    };

    using Function = float (*)(float start, float end, float value);

    /// ln 2 as a float.
    static constexpr float NaturalLogOf2 = 0.6931472f;

    /// Null for a value outside the enumeration.
    static Function GetEasingFunction(Ease ease);
    static Function GetEasingFunctionDerivative(Ease ease);

    // With e(v) = v * v, going from 10 to 30 at value 0.5 gives 10 + 20 * 0.25 = 15. An end below
    // start works too: the difference is then negative.
    static float EaseInQuad(float start, float end, float value);
    // Past value 1 this curve turns back: 1 - (1 - 2)^2 is 0, so value 2 gives start again. A
    // caller whose time can overrun must clamp the value first.
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    // The arc takes the square root of 1 - v * v, so value 0.6 gives 1 - 0.8 = 0.2 of the way.
    // Keep value within [0, 1]: beyond it the root is of a negative number, which is NaN.
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float Linear(float start, float end, float value);
    static float Spring(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // Dips below start before heading for end, so a quantity that must not pass start, such as a
    // size growing from 0, needs its result clamped or another curve.
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    // From 0 to 100 at value 0.25 the doubled value is 0.5 and the result 50, while the slope
    // against value itself is 100. Double the result of an in-out derivative before using it as a
    // speed.
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    // Differentiating 2^(10(v - 1)) brings out a factor of 10 ln 2, so at value 1 the slope is
    // about 6.93 times (end - start).
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float LinearD(float start, float end, float value);
    static float SpringD(float start, float end, float value);
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
};

}  // namespace Wendax::UI
