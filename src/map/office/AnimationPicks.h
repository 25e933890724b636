#pragma once
// The random draws the clip sets make: uniform indexes from the game's generator, redrawn a few
// times to avoid a repeat. The draw is virtual so a scripted sequence can stand in for it.
#include <functional>

namespace Game {

class RandomIndexSource {
public:
    virtual ~RandomIndexSource() = default;

    /// Draws with DrawIndex(minInclusive, maxExclusive) until `accept` holds, at most `maxDraws`
    /// times in all; the last draw stands.
    int DrawAvoiding(int minInclusive, int maxExclusive, int maxDraws, const std::function<bool(int)>& accept) const;

protected:
    /// Uniform in [minInclusive, maxExclusive).
    virtual int DrawIndex(int minInclusive, int maxExclusive) const;
};

}  // namespace Game
