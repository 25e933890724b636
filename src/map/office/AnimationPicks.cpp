/*
 * Draws a random index and redraws while the caller's test rejects it, within a fixed number of
 * draws.
 */
#include "map/office/AnimationPicks.h"

#include "framework/Random.h"

namespace Game {

int RandomIndexSource::DrawAvoiding(int minInclusive, int maxExclusive, int maxDraws,
                                    const std::function<bool(int)>& accept) const {
    int value = DrawIndex(minInclusive, maxExclusive);
    // The final draw is never tested: with maxDraws 5, accept runs at most four times.
    for (int draws = 1; draws < maxDraws && !accept(value); ++draws) value = DrawIndex(minInclusive, maxExclusive);
    return value;
}

int RandomIndexSource::DrawIndex(int minInclusive, int maxExclusive) const {
    return Tovik::Random::Range(minInclusive, maxExclusive);
}

}  // namespace Game
