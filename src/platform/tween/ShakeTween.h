#pragma once
// A tween that shakes a rotation about where it was when the tween first played.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

/// The rotation swings through `vibrato` × duration (at least two) random offsets of up to
/// `strength` degrees per axis and comes back to its start at the end. Each offset turns away
/// from the opposite of the previous one by at most `randomness` degrees (0 … 180); with
/// `fadeOut` the offsets shrink linearly to nothing. The offsets come from `seed`, so a shake
/// replays the same way.
class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 strength,
               int vibrato, float randomness, bool fadeOut, double duration, std::uint32_t seed);

    /// The Euler offsets (degrees) the shake passes through, the last one zero.
    static std::vector<Vector3> Offsets(Vector3 strength, int vibrato, float randomness, bool fadeOut, double duration,
                                        std::uint32_t seed);

protected:
    void Startup() override;
    void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) override;

private:
    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Quaternion _start;
    std::vector<Vector3> _offsets;
};

}  // namespace Platform::Tweening
