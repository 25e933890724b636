#pragma once
// A door or drawer of a piece of furniture, in its least form: its closed and open poses, opening
// and closing at once (no animation, no blocking check), and the shelves below it that it locks.
// Taps, animation, blocking and the key hole come with the doors' own work.
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component; main thread.
class Door : public Platform::Component {
public:
    /// The closed and the open pose: local position, Euler angles (degrees) and scale.
    Platform::Vector3 closePosition, closeRotation, closeScale = Platform::Vector3::one;
    Platform::Vector3 openPosition, openRotation, openScale = Platform::Vector3::one;
    /// Every shelf below the door, when it is created, registers it as a door that locks it.
    bool _autoAddLockDoors = true;
    /// 0 closed, 1 open.
    std::int32_t _currentState = 0;

    bool IsOpen() const { return _currentState > 0; }
    /// Jump to the open or the closed pose at once.
    void Open();
    void Close();

protected:
    /// Goes on the layer "DynamicObjects", is closed when it stands in its closed pose (within 0.1
    /// on position, angles and scale) and open otherwise, and registers with the active shelves
    /// below it.
    void Awake() override;

private:
    bool MatchesClosedPose() const;
    void MoveToCurrentState();
};

}  // namespace Game
