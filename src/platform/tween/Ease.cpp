#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform::Tweening {
namespace {

constexpr double kBackOvershoot = 1.70158;
// The in-out forms use a wider overshoot and a longer period so each half keeps the feel of the
// one-sided curve.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    // Each bounce is a parabola centred on its peak at `peak` reaching `height`.
    auto bounce = [&](double peak, double height) { return n * (t - peak) * (t - peak) + height; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return bounce(1.5 / d, 0.75);
    if (t < 2.5 / d) return bounce(2.25 / d, 0.9375);
    return bounce(2.625 / d, 0.984375);
}

// The "in" curve of a family; the out and in-out forms are derived from it. `inOut` selects the
// parameters of the in-out form where they differ.
double In(Family family, double t, bool inOut) {
    constexpr double pi = std::numbers::pi;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: {
            double period = inOut ? kElasticInOutPeriod : kElasticPeriod;
            if (t <= 0) return 0;
            return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
        }
        case Family::Back: {
            double s = inOut ? kBackInOutOvershoot : kBackOvershoot;
            return t * t * ((s + 1) * t - s);
        }
        case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0.0f;  // also NaN: a tween never jumps to garbage
    if (t >= 1) return 1.0f;
    if (ease == Ease::Linear) return t;
    int index = static_cast<int>(ease) - 1;
    auto family = static_cast<Family>(index / 3);
    double x = t;
    double y = 0;
    switch (index % 3) {
        case 0: y = In(family, x, false); break;
        case 1: y = 1 - In(family, 1 - x, false); break;
        default: y = x < 0.5 ? In(family, 2 * x, true) / 2 : 1 - In(family, 2 - 2 * x, true) / 2; break;
    }
    return static_cast<float>(y);
}

}  // namespace Platform::Tweening
