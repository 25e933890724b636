#pragma once
// A display mode: size in pixels and refresh rate as an exact ratio.
#include <cstdint>

namespace Platform {

/// Refresh rate as numerator / denominator (59.94 Hz is 60000 / 1001).
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    /// Hertz; 0 for a zero denominator (a mode that reports no rate).
    constexpr double Value() const {
        return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    friend constexpr bool operator==(RefreshRate, RefreshRate) = default;
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;

    friend constexpr bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace Platform
