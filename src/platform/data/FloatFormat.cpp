#include "platform/data/FloatFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Errors.h"

namespace Platform {

double FloatFormat::ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    // Reading the text as a double and narrowing rounds twice; near a halfway point that could pick
    // the neighbouring float, and then only the exact value is safe.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

double FloatFormat::RoundToEven(double value, int decimals) {
    if (decimals < 0 || decimals > 15) throw ArgumentOutOfRangeException("decimals", "Rounding digits must be between 0 and 15, inclusive.");
    // Beyond 1e16 a double has no fractional digits left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    // Powers of ten up to 1e15 are exact doubles, as pow gives them.
    static constexpr double Scales[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double scale = Scales[decimals];
    double rounded = std::nearbyint(value * scale) / scale;
    return std::isfinite(rounded) ? rounded : value;
}

bool FloatFormat::FitsFloat(double value) {
    // Halfway between the largest float and the next power of two rounds to infinity.
    constexpr double overflow = 0x1.ffffffp127;
    return !std::isfinite(value) || std::fabs(value) < overflow;
}

}  // namespace Platform
