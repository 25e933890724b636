#pragma once
// The game's shared pseudo-random generator and the random helpers built on it.
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Tovik {

/// One process-wide xorshift128 generator. Main thread only. Seeded at start-up by the game
/// controller; the same seed gives the same sequence of draws on every platform.
class Random {
public:
    /// The generator's whole state, for saving and restoring a sequence.
    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    static void SetState(State state);

    /// Uniform integer in [minInclusive, maxExclusive); minInclusive (without a draw) when the
    /// upper bound is not above the lower one.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float between the bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1], both ends included.
    static float Value();

    /// A uniform value in [0, 1] below 0.5.
    static bool FlipCoin();
    /// x uniform in [min, max]; y and z drawn after x, or all three equal to x with sameForAllAxes.
    static Platform::Vector3 Vector3(float min, float max, bool sameForAllAxes = false);
    /// Each component uniform between those of `from` and `to`, drawn x, y, z.
    static Platform::Vector3 Vector3(Platform::Vector3 from, Platform::Vector3 to);

private:
    static std::uint32_t NextUInt();
};

}  // namespace Tovik
