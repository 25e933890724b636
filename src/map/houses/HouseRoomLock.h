#pragma once
// The lock over a house room that is not open yet (its children draw the locked shade), and the
// marker of objects that hide together as a room's internal walls.
#include <memory>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component among a room's children; main thread.
class HouseRoomLock : public Platform::Component {
public:
    Platform::Event<>& Clicked() { return _clicked; }
    /// A tap on the lock.
    void Click() { _clicked.Raise(); }
    /// The top centre of the first shade's renderer; the lock's own position without a shade.
    Platform::Vector3 GetLockPosition() const;
    /// Fades every shade among its children.
    void FadeOut(float duration);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HouseRoomLock>(); }

private:
    Platform::Event<> _clicked;
};

/// Scene component without data: the object is one of its room's internal walls.
class InternalWallMarker : public Platform::Component {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<InternalWallMarker>(); }
};

}  // namespace Game
