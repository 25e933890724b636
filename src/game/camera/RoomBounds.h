#pragma once
// The box a level's room camera frames.
#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on the room; main thread. The box is its box collider's world box, or
/// 10 x 10 x 10 around the object without one, 2 taller (3 more while a banner can show) so the
/// room clears the interface over and under it.
class RoomBounds : public Platform::Component {
public:
    /// The room box, computed on first use.
    const Platform::Bounds& Bounds();
    /// Computes the box once; again only when forced.
    void CalculateRoomBounds(bool force);

protected:
    void Awake() override { CalculateRoomBounds(true); }

private:
    Platform::Bounds _cachedBounds;
    bool _boundsCalculated = false;
};

}  // namespace Game
