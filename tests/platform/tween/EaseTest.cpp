/*
 * Checks the easing function against formulas written separately in double precision. One shared
 * list of curves drives the comparison inside the range, the exact values at both ends, and the
 * handling of times outside the range or not a number. The ends are tested apart from the formulas
 * because some closed forms only come close to 0 and 1 there. A last test pins the curves that
 * leave the range between 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

using Platform::Tweening::Ease;
using Platform::Tweening::Evaluate;

namespace {

constexpr double kPi = std::numbers::pi;

double OutBounceReference(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) { x -= 1.5 / d1; return n1 * x * x + 0.75; }
    if (x < 2.5 / d1) { x -= 2.25 / d1; return n1 * x * x + 0.9375; }
    x -= 2.625 / d1;
    return n1 * x * x + 0.984375;
}

// The closed forms of the standard curves, each written out on its own.
double Reference(Ease ease, double x) {
    // c3 is c1 + 1 so that the back curve ends on 1: at x = 1 it is c3 - c1. c4 and c5 turn the
    // scaled time of the elastic curves into an angle.
    const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1 - std::cos(x * kPi / 2);
        case Ease::OutSine: return std::sin(x * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * x) - 1) / 2;
        case Ease::InQuad: return x * x;
        case Ease::OutQuad: return 1 - (1 - x) * (1 - x);
        // The InOut forms join two halves that must agree in the middle. Here x = 0.5 gives 2 *
        // 0.25 = 0.5 on the left and 1 - 1 / 2 = 0.5 on the right.
        case Ease::InOutQuad: return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
        case Ease::InCubic: return x * x * x;
        case Ease::OutCubic: return 1 - std::pow(1 - x, 3);
        case Ease::InOutCubic: return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
        case Ease::InQuart: return std::pow(x, 4);
        case Ease::OutQuart: return 1 - std::pow(1 - x, 4);
        case Ease::InOutQuart: return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2;
        case Ease::InQuint: return std::pow(x, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - x, 5);
        case Ease::InOutQuint: return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2;
        // At x = 0 this gives 2^-10, about 0.001, and not 0, so the exact ends cannot be tested
        // against this function.
        case Ease::InExpo: return std::pow(2, 10 * x - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * x);
        case Ease::InOutExpo: return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - x * x);
        case Ease::OutCirc: return std::sqrt(1 - std::pow(x - 1, 2));
        case Ease::InOutCirc:
            return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                           : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
        // The offset 10.75 puts the sine at its lowest point at the end: at x = 1 the angle is
        // -0.75 * c4 = -pi / 2, so the result is 1.
        case Ease::InElastic: return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
        case Ease::OutElastic: return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
        case Ease::InOutElastic:
            return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                           : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
        case Ease::InBack: return c3 * x * x * x - c1 * x * x;
        case Ease::OutBack: return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
        case Ease::InOutBack:
            return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                           : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
        // The bounce is defined once, for the end; the start form is that curve turned round in
        // both time and value.
        case Ease::InBounce: return 1 - OutBounceReference(1 - x);
        case Ease::OutBounce: return OutBounceReference(x);
        case Ease::InOutBounce:
            return x < 0.5 ? (1 - OutBounceReference(1 - 2 * x)) / 2 : (1 + OutBounceReference(2 * x - 1)) / 2;
    }
    // Reached only by an ease with no case above. It lies well below the deepest dip of these
    // curves, so such an ease fails the comparison.
    return -1;
}

struct Curve {
    const char* name;
    Ease ease;
};

// Built on the first call and then shared. A new ease must be added both here and in Reference,
// otherwise these loops do not cover it.
const std::vector<Curve>& AllCurves() {
    static const std::vector<Curve> curves = {
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    return curves;
}

}  // namespace

TEST(Ease, EveryCurveMatchesTheStandardFormulaInsideTheRange) {
    for (const Curve& curve : AllCurves()) {
        SCOPED_TRACE(curve.name);
        // 0.5 hits the switch between the halves of the InOut curves. The points also reach all
        // four bounce arcs: 0.1 and 0.25, then 0.4 to 0.6, then 0.75 and 0.9, then 0.97.
        for (double x : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.97}) {
            SCOPED_TRACE(x);
            EXPECT_NEAR(Evaluate(curve.ease, static_cast<float>(x)), Reference(curve.ease, x), 1e-5);
        }
    }
}

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Curve& curve : AllCurves()) {
        SCOPED_TRACE(curve.name);
        EXPECT_EQ(Evaluate(curve.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(curve.ease, 1.0f), 1.0f);
    }
}

TEST(Ease, TimeOutsideTheRangeIsClampedAndNaNGivesTheStart) {
    for (const Curve& curve : AllCurves()) {
        SCOPED_TRACE(curve.name);
        EXPECT_EQ(Evaluate(curve.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(curve.ease, 3.0f), 1.0f);
        // NaN compares false with both limits, so a clamp made only of less-than and greater-than
        // checks would let it through.
        EXPECT_EQ(Evaluate(curve.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

// The sample times sit where the overshoot is clear: InBack at 0.3 is about -0.08, and OutElastic
// at 0.1 is 1 + 0.5 * sin(30 degrees) = 1.25.
TEST(Ease, BackAndElasticOvershootTheEnds) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0.0f);
}
