/*
 * Computes eased values between two numbers, and slopes for the same curves, as stateless
 * functions of start, end and a progress value that runs from 0 to 1. A curve is a shape scaled by
 * end - start and shifted by start, so an end below start works as well. In curves start slowly,
 * out curves finish slowly, and in-out curves join two half-size pieces at value 0.5. Two lookup
 * functions map an Ease to its curve or its slope through tables that share one order.
 */
#include "ui/kit/EasingFunction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Wendax::UI {

namespace {

constexpr float Pi = 3.14159265358979f;
// Sets how far the back curves swing past their range: with this number EaseInBack dips about 10%
// of the range below start, near value 0.42.
constexpr float BackOvershoot = 1.70158f;
// In-out curves halve their shape, which would halve the swing too; the larger factor brings it
// back to about 10% of the full range.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
// The sine in the elastic curves completes one turn each time its argument advances by 0.3.
constexpr float ElasticPeriod = 0.3f;
// A quarter of the period: at value 0 the angle is -90 degrees and the sine -1, so
// EaseOutElastic's formula begins exactly at start.
constexpr float ElasticOutPhase = 0.075f;
constexpr float ElasticInPhase = 0.06f;
// The smallest positive float. With the strict comparison in Near, only a value equal to the
// target passes, so 0.999999 still goes through the elastic formula.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// This is 2.75 squared, so the first bounce arc, BounceFactor * v * v, reaches exactly 1 at v = 1
// / 2.75.
constexpr float BounceFactor = 7.5625f;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }
bool Near(float value, float target) { return std::fabs(value - target) < Epsilon; }
// Converts a distance along the value axis to radians; 0.3 gives a full turn of 2 * Pi.
float ElasticAngle(float shifted) { return shifted * (2.0f * Pi) / ElasticPeriod; }

}  // namespace

float EasingFunction::Linear(float start, float end, float value) {
    // Only Linear and Spring clamp the value. The other curves carry on outside 0 to 1: EaseInQuad
    // at 1.5 gives 2.25 times the range.
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EasingFunction::Spring(float start, float end, float value) {
    // The clamp is needed by the power below: a negative 1 - v raised to 2.2 would give NaN.
    const float v = std::clamp(value, 0.0f, 1.0f);
    // The sine wobble fades out as v nears 1, where the whole expression is exactly 1. On the way
    // it passes the end: v = 0.5 gives about (0.157 + 0.5) * 1.6 = 1.05.
    const float eased = (std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
                        (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * eased;
}

float EasingFunction::EaseInQuad(float start, float end, float value) { return (end - start) * value * value + start; }
float EasingFunction::EaseOutQuad(float start, float end, float value) {
    // A downward parabola with its top at value 2 - 1 = 1, so the motion stops there; value 0.5
    // gives 0.75 of the range.
    return -(end - start) * value * (value - 2.0f) + start;
}
float EasingFunction::EaseInOutQuad(float start, float end, float value) {
    const float d = end - start;
    // Doubling gives each half its own run of length 1: below 1 the in shape at half size, from 1
    // on the out shape.
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * w * w + start;
    --w;
    // For value 0.75, w is 0.5 here and the result is 0.5 * 1.75 = 0.875 of the range. At w = 0 it
    // is 0.5, where the first half ends.
    return -d * 0.5f * (w * (w - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}
float EasingFunction::EaseOutCubic(float start, float end, float value) {
    // The out curves of the power families measure from the end: v runs from -1 to 0, so the power
    // fades to nothing at value 1.
    const float v = value - 1.0f;
    return (end - start) * (v * v * v + 1.0f) + start;
}
float EasingFunction::EaseInOutCubic(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * w * w * w + start;
    // Subtracting 2 makes w run from -1 to 0 over the second half. Value 0.75 gives w = -0.5 and
    // 0.5 * (-0.125 + 2) = 0.9375 of the range.
    w -= 2.0f;
    return d * 0.5f * (w * w * w + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}
float EasingFunction::EaseOutQuart(float start, float end, float value) {
    const float v = value - 1.0f;
    // An even power loses the sign of v, so here the term is subtracted from 1 by negating the
    // whole; the cubic and quintic forms add it.
    return -(end - start) * (v * v * v * v - 1.0f) + start;
}
float EasingFunction::EaseInOutQuart(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * w * w * w * w + start;
    w -= 2.0f;
    // Negated for the same reason as EaseOutQuart; value 0.75 gives -0.5 * (0.0625 - 2) = 0.96875
    // of the range.
    return -d * 0.5f * (w * w * w * w - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}
float EasingFunction::EaseOutQuint(float start, float end, float value) {
    const float v = value - 1.0f;
    // The fifth power of a negative v stays negative, so adding 1 climbs from 0 to 1; value 0.5
    // gives 0.96875.
    return (end - start) * (v * v * v * v * v + 1.0f) + start;
}
float EasingFunction::EaseInOutQuint(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * w * w * w * w * w + start;
    w -= 2.0f;
    return d * 0.5f * (w * w * w * w * w + 2.0f) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
    const float d = end - start;
    // A quarter of a cosine wave, turned upside down: value 0.5 gives 1 - 0.707 = 0.293 of the
    // range.
    return -d * std::cos(value * (Pi * 0.5f)) + d + start;
}
float EasingFunction::EaseOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * (Pi * 0.5f)) + start;
}
float EasingFunction::EaseInOutSine(float start, float end, float value) {
    // Half a cosine wave covers both halves without a branch; value 0.25 gives about 0.146 of the
    // range and 0.5 gives exactly the middle.
    return start - (end - start) * 0.5f * (std::cos(Pi * value) - 1.0f);
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
    // A power of two never reaches zero, so value 0 yields start plus 1/1024 of the range, while
    // value 1 yields the end.
    return (end - start) * Pow2(10.0f * (value - 1.0f)) + start;
}
float EasingFunction::EaseOutExpo(float start, float end, float value) {
    // The mirror case: exact at value 0, and 1/1024 of the range short of the end at value 1.
    return (end - start) * (-Pow2(-10.0f * value) + 1.0f) + start;
}
float EasingFunction::EaseInOutExpo(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * Pow2(10.0f * (w - 1.0f)) + start;
    --w;
    // At w = 0 this gives half the range, the same as the first branch at w = 1, so the halves
    // meet.
    return d * 0.5f * (-Pow2(-10.0f * w) + 2.0f) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
    // A circular arc, defined only while value * value is at most 1; beyond that the root is NaN.
    // Value 0.6 gives 1 - 0.8 = 0.2 of the range.
    return -(end - start) * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}
float EasingFunction::EaseOutCirc(float start, float end, float value) {
    const float v = value - 1.0f;
    // Here the root needs value between 0 and 2; 0.4 gives v = -0.6 and 0.8 of the range.
    return (end - start) * std::sqrt(1.0f - v * v) + start;
}
float EasingFunction::EaseInOutCirc(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return -d * 0.5f * (std::sqrt(1.0f - w * w) - 1.0f) + start;
    // After the shift, value 0.7 gives w = -0.6 and 0.5 * (0.8 + 1) = 0.9 of the range.
    w -= 2.0f;
    return d * 0.5f * (std::sqrt(1.0f - w * w) + 1.0f) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
    const float d = end - start;
    float v = value;
    // Four parabolas with the same curvature touch the end value at each border. The first is the
    // fall; the others are rebounds of shrinking height.
    if (v < 1.0f / 2.75f) return d * (BounceFactor * v * v) + start;
    if (v < 2.0f / 2.75f) {
        // Moves the origin to the middle of the arc, where it is 0.75. Value 0.5 lies 0.125 / 2.75
        // before it, giving 0.015625 + 0.75 = 0.765625 of the range.
        v -= 1.5f / 2.75f;
        return d * (BounceFactor * v * v + 0.75f) + start;
    }
    // EaseOutBounceD tests this border in the same way; keep the two alike so that a value falls
    // on the same arc in both.
    if (static_cast<double>(v) < 2.5 / 2.75) {
        v -= 2.25f / 2.75f;
        return d * (BounceFactor * v * v + 0.9375f) + start;
    }
    // The last rebound turns at 0.984375 and gains 0.125 squared, 0.015625, by value 1, which
    // lands exactly on the end.
    v -= 2.625f / 2.75f;
    return d * (BounceFactor * v * v + 0.984375f) + start;
}
float EasingFunction::EaseInBounce(float start, float end, float value) {
    const float d = end - start;
    // The out bounce run backwards and upside down. It is computed from 0 to d so that start is
    // added only once.
    return d - EaseOutBounce(0.0f, d, 1.0f - value) + start;
}
float EasingFunction::EaseInOutBounce(float start, float end, float value) {
    const float d = end - start;
    // Each half plays a full bounce at half height: value 0.25 becomes 0.5 for the out bounce and
    // gives (1 - 0.765625) / 2, about 0.117 of the range.
    if (value < 0.5f) return (d - EaseOutBounce(0.0f, d, 1.0f - value * 2.0f)) * 0.5f + start;
    return EaseOutBounce(0.0f, d, value * 2.0f - 1.0f) * 0.5f + d * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
    const float s = BackOvershoot;
    // The bracket is negative while value is below s / (s + 1), about 0.63, so the result stays
    // behind start until then.
    return (end - start) * value * value * ((s + 1.0f) * value - s) + start;
}
float EasingFunction::EaseOutBack(float start, float end, float value) {
    const float s = BackOvershoot;
    const float v = value - 1.0f;
    // The mirror of EaseInBack: it passes the end by about 10% near value 0.58, then settles back.
    return (end - start) * (v * v * ((s + 1.0f) * v + s) + 1.0f) + start;
}
float EasingFunction::EaseInOutBack(float start, float end, float value) {
    const float s = BackInOutOvershoot;
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * 0.5f * (w * w * ((s + 1.0f) * w - s)) + start;
    w -= 2.0f;
    return d * 0.5f * (w * w * ((s + 1.0f) * w + s) + 2.0f) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
    const float d = end - start;
    // The oscillation is not zero at the ends, so both end values are returned directly.
    if (Near(value, 0.0f)) return start;
    if (Near(value, 1.0f)) return end;
    const float v = value - 1.0f;
    // The swings double in size with each 0.1 of value; at 0.5 the result is still only about 2%
    // of the range below start.
    return start - d * Pow2(10.0f * v) * std::sin(ElasticAngle(v - ElasticInPhase));
}
float EasingFunction::EaseOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (Near(value, 0.0f)) return start;
    if (Near(value, 1.0f)) return end;
    // Starts from the end value and adds a decaying swing. At value 0.15 the sine is 1 and the
    // decay 0.354, so the result is 1.354 times the range.
    return start + d + d * Pow2(-10.0f * value) * std::sin(ElasticAngle(value - ElasticOutPhase));
}
float EasingFunction::EaseInOutElastic(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (Near(w, 0.0f)) return start;
    if (Near(w, 2.0f)) return end;
    // Both halves share this angle, measured from the middle; only the envelope differs, growing
    // up to w = 1 and shrinking after it.
    const float angle = ElasticAngle(w - 1.0f - ElasticInPhase);
    if (w < 1.0f) return start - 0.5f * d * Pow2(10.0f * (w - 1.0f)) * std::sin(angle);
    return start + d + 0.5f * d * Pow2(-10.0f * (w - 1.0f)) * std::sin(angle);
}

// Derivatives.

float EasingFunction::LinearD(float start, float end, float) { return end - start; }

float EasingFunction::SpringD(float start, float end, float value) {
    // Nothing asks for an exact form: a central difference inside the clamped range.
    constexpr float h = 1e-3f;
    // Near an edge the clamp cuts one side off, so the division uses the real width: at value 0 it
    // is 0.001, not 0.002.
    const float a = std::clamp(value - h, 0.0f, 1.0f), b = std::clamp(value + h, 0.0f, 1.0f);
    // Far enough outside the range both samples clamp to the same point; the flat slope is
    // returned instead of 0 / 0.
    if (b <= a) return 0.0f;
    return (Spring(start, end, b) - Spring(start, end, a)) / (b - a);
}

float EasingFunction::EaseInQuadD(float start, float end, float value) { return 2.0f * (end - start) * value; }
float EasingFunction::EaseOutQuadD(float start, float end, float value) {
    return -(end - start) * (2.0f * value - 2.0f);
}
float EasingFunction::EaseInOutQuadD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    // In-out slopes are taken over w, so they are half the slope over value: at 0.25 this returns
    // 0.5 * d, while the curve rises at a rate of d.
    return w < 1.0f ? d * w : d * (2.0f - w);
}

float EasingFunction::EaseInCubicD(float start, float end, float value) {
    return 3.0f * (end - start) * value * value;
}
float EasingFunction::EaseOutCubicD(float start, float end, float value) {
    const float v = value - 1.0f;
    return 3.0f * (end - start) * v * v;
}
float EasingFunction::EaseInOutCubicD(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    // The square drops the sign of w, so after the shift one formula serves both halves; the
    // quintic slope works the same way.
    if (w >= 1.0f) w -= 2.0f;
    return 1.5f * d * w * w;
}

float EasingFunction::EaseInQuartD(float start, float end, float value) {
    return 4.0f * (end - start) * value * value * value;
}
float EasingFunction::EaseOutQuartD(float start, float end, float value) {
    const float v = value - 1.0f;
    // v is negative before the end and so is its cube; the leading minus keeps the slope in the
    // direction of end - start.
    return -4.0f * (end - start) * v * v * v;
}
float EasingFunction::EaseInOutQuartD(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return 2.0f * d * w * w * w;
    w -= 2.0f;
    // An odd power changes sign with w, so unlike the cubic slope this half needs its own minus.
    return -2.0f * d * w * w * w;
}

float EasingFunction::EaseInQuintD(float start, float end, float value) {
    return 5.0f * (end - start) * value * value * value * value;
}
float EasingFunction::EaseOutQuintD(float start, float end, float value) {
    const float v = value - 1.0f;
    return 5.0f * (end - start) * v * v * v * v;
}
float EasingFunction::EaseInOutQuintD(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w >= 1.0f) w -= 2.0f;
    return 2.5f * d * w * w * w * w;
}

float EasingFunction::EaseInSineD(float start, float end, float value) {
    // The factor 0.5 * Pi comes from the chain rule, as the cosine's angle is value times Pi / 2.
    return (end - start) * 0.5f * Pi * std::sin(0.5f * Pi * value);
}
float EasingFunction::EaseOutSineD(float start, float end, float value) {
    return (end - start) * 0.5f * Pi * std::cos(0.5f * Pi * value);
}
float EasingFunction::EaseInOutSineD(float start, float end, float value) {
    // With respect to the doubled value, as the other in-out derivatives.
    return (end - start) * 0.25f * Pi * std::sin(Pi * value);
}

float EasingFunction::EaseInExpoD(float start, float end, float value) {
    // The slope of a power of two is the power times ln 2; the 10 comes from the exponent.
    return 10.0f * NaturalLogOf2 * (end - start) * Pow2(10.0f * (value - 1.0f));
}
float EasingFunction::EaseOutExpoD(float start, float end, float value) {
    return 10.0f * NaturalLogOf2 * (end - start) * Pow2(-10.0f * value);
}
float EasingFunction::EaseInOutExpoD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) return 5.0f * NaturalLogOf2 * d * Pow2(10.0f * (w - 1.0f));
    // Both branches give 5 * NaturalLogOf2 * d at w = 1, so the slope has its peak there without a
    // jump.
    return 5.0f * NaturalLogOf2 * d * Pow2(-10.0f * (w - 1.0f));
}

float EasingFunction::EaseInCircD(float start, float end, float value) {
    // The arc turns vertical at value 1, where the divisor is 0 and the slope infinite for a
    // nonzero range. At 0.6 it is 0.6 / 0.8 = 0.75 of the range.
    return (end - start) * value / std::sqrt(1.0f - value * value);
}
float EasingFunction::EaseOutCircD(float start, float end, float value) {
    const float v = value - 1.0f;
    // Here the vertical point is value 0, where v is -1.
    return -(end - start) * v / std::sqrt(1.0f - v * v);
}
float EasingFunction::EaseInOutCircD(float start, float end, float value) {
    const float d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return d * w / (2.0f * std::sqrt(1.0f - w * w));
    w -= 2.0f;
    // At value 0.5, w becomes -1 and the divisor 0: the two arcs meet in a vertical tangent.
    return -d * w / (2.0f * std::sqrt(1.0f - w * w));
}

float EasingFunction::EaseOutBounceD(float start, float end, float value) {
    const float d = end - start;
    float v = value;
    // The heights added in EaseOutBounce vanish in the slope, so the arcs differ only in their
    // shift. At the first border the slope turns from 5.5 * d to -2.75 * d.
    if (v < 1.0f / 2.75f) return 2.0f * d * BounceFactor * v;
    if (v < 2.0f / 2.75f) {
        v -= 1.5f / 2.75f;
    } else if (static_cast<double>(v) < 2.5 / 2.75) {
        v -= 2.25f / 2.75f;
    } else {
        v -= 2.625f / 2.75f;
    }
    return 2.0f * d * BounceFactor * v;
}
float EasingFunction::EaseInBounceD(float start, float end, float value) {
    // Mirroring both axes changes the sign twice, so the slope at value is the out bounce's slope
    // at 1 - value.
    return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}
float EasingFunction::EaseInOutBounceD(float start, float end, float value) {
    const float d = end - start;
    if (value < 0.5f) return 0.5f * EaseOutBounceD(0.0f, d, 1.0f - 2.0f * value);
    return 0.5f * EaseOutBounceD(0.0f, d, 2.0f * value - 1.0f);
}

float EasingFunction::EaseInBackD(float start, float end, float value) {
    const float s = BackOvershoot, d = end - start;
    // Negative up to about value 0.42, while the curve is still moving away from the end.
    return 3.0f * (s + 1.0f) * d * value * value - 2.0f * s * d * value;
}
float EasingFunction::EaseOutBackD(float start, float end, float value) {
    const float s = BackOvershoot, d = end - start;
    const float v = value - 1.0f;
    return d * ((s + 1.0f) * 3.0f * v * v + 2.0f * s * v);
}
float EasingFunction::EaseInOutBackD(float start, float end, float value) {
    const float s = BackInOutOvershoot, d = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) return 0.5f * d * ((s + 1.0f) * 3.0f * w * w - 2.0f * s * w);
    // The same shift as in EaseInOutBack; the sign of the 2 * s * w term flips between the halves
    // with the sign of s there.
    w -= 2.0f;
    return 0.5f * d * ((s + 1.0f) * 3.0f * w * w + 2.0f * s * w);
}

float EasingFunction::EaseOutElasticD(float start, float end, float value) {
    const float d = end - start;
    const float decay = Pow2(-10.0f * value);
    const float angle = ElasticAngle(value - ElasticOutPhase);
    // Product rule: the cosine term comes from the turning angle, the sine term from the decay. At
    // value 0 the cosine is 0 and the sine -1, leaving 10 * NaturalLogOf2 * d.
    return d * decay * (std::cos(angle) * 2.0f * Pi / ElasticPeriod - 10.0f * NaturalLogOf2 * std::sin(angle));
}
float EasingFunction::EaseInElasticD(float start, float end, float value) {
    return EaseOutElasticD(start, end, 1.0f - value);
}
float EasingFunction::EaseInOutElasticD(float start, float end, float value) {
    const float d = end - start;
    const float w = value * 2.0f;
    const float angle = ElasticAngle(w - 1.0f - ElasticInPhase);
    const float turn = std::cos(angle) * 2.0f * Pi / ElasticPeriod;
    if (w < 1.0f) {
        const float grow = Pow2(10.0f * (w - 1.0f));
        // The growing envelope adds its term to the turn; in the second half the decay subtracts
        // it.
        return -0.5f * d * grow * (10.0f * NaturalLogOf2 * std::sin(angle) + turn);
    }
    const float decay = Pow2(-10.0f * (w - 1.0f));
    return 0.5f * d * decay * (turn - 10.0f * NaturalLogOf2 * std::sin(angle));
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    // Indexed by the number behind the Ease, so the order has to follow the enumeration and match
    // the derivative table: index 0 is EaseInQuad, 21 Linear and 31 EaseInOutElastic.
    static constexpr Function functions[] = {
        &EasingFunction::EaseInQuad,
        &EasingFunction::EaseOutQuad,
        &EasingFunction::EaseInOutQuad,
        &EasingFunction::EaseInCubic,
        &EasingFunction::EaseOutCubic,
        &EasingFunction::EaseInOutCubic,
        &EasingFunction::EaseInQuart,
        &EasingFunction::EaseOutQuart,
        &EasingFunction::EaseInOutQuart,
        &EasingFunction::EaseInQuint,
        &EasingFunction::EaseOutQuint,
        &EasingFunction::EaseInOutQuint,
        &EasingFunction::EaseInSine,
        &EasingFunction::EaseOutSine,
        &EasingFunction::EaseInOutSine,
        &EasingFunction::EaseInExpo,
        &EasingFunction::EaseOutExpo,
        &EasingFunction::EaseInOutExpo,
        &EasingFunction::EaseInCirc,
        &EasingFunction::EaseOutCirc,
        &EasingFunction::EaseInOutCirc,
        &EasingFunction::Linear,
        &EasingFunction::Spring,
        &EasingFunction::EaseInBounce,
        &EasingFunction::EaseOutBounce,
        &EasingFunction::EaseInOutBounce,
        &EasingFunction::EaseInBack,
        &EasingFunction::EaseOutBack,
        &EasingFunction::EaseInOutBack,
        &EasingFunction::EaseInElastic,
        &EasingFunction::EaseOutElastic,
        &EasingFunction::EaseInOutElastic,
    };
    const auto index = static_cast<std::int32_t>(ease);
    // A number outside the table, negative ones included, gives null, so a caller has to test the
    // pointer before calling it.
    return index >= 0 && index < 32 ? functions[index] : nullptr;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
    // A new easing needs an entry at the same index here and in GetEasingFunction, and the bound
    // of 32 raised in both.
    static constexpr Function derivatives[] = {
        &EasingFunction::EaseInQuadD,
        &EasingFunction::EaseOutQuadD,
        &EasingFunction::EaseInOutQuadD,
        &EasingFunction::EaseInCubicD,
        &EasingFunction::EaseOutCubicD,
        &EasingFunction::EaseInOutCubicD,
        &EasingFunction::EaseInQuartD,
        &EasingFunction::EaseOutQuartD,
        &EasingFunction::EaseInOutQuartD,
        &EasingFunction::EaseInQuintD,
        &EasingFunction::EaseOutQuintD,
        &EasingFunction::EaseInOutQuintD,
        &EasingFunction::EaseInSineD,
        &EasingFunction::EaseOutSineD,
        &EasingFunction::EaseInOutSineD,
        &EasingFunction::EaseInExpoD,
        &EasingFunction::EaseOutExpoD,
        &EasingFunction::EaseInOutExpoD,
        &EasingFunction::EaseInCircD,
        &EasingFunction::EaseOutCircD,
        &EasingFunction::EaseInOutCircD,
        &EasingFunction::LinearD,
        &EasingFunction::SpringD,
        &EasingFunction::EaseInBounceD,
        &EasingFunction::EaseOutBounceD,
        &EasingFunction::EaseInOutBounceD,
        &EasingFunction::EaseInBackD,
        &EasingFunction::EaseOutBackD,
        &EasingFunction::EaseInOutBackD,
        &EasingFunction::EaseInElasticD,
        &EasingFunction::EaseOutElasticD,
        &EasingFunction::EaseInOutElasticD,
    };
    const auto index = static_cast<std::int32_t>(ease);
    return index >= 0 && index < 32 ? derivatives[index] : nullptr;
}

}  // namespace Wendax::UI
