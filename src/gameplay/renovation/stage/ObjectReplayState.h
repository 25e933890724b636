#pragma once
// One transform as it was when recorded, for the end-of-level replay to start from.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

/// Plain record; main thread. Holds its objects by handle; a recorded parent that is gone
/// leaves the object at the root.
struct ObjectReplayState {
    bool Visibility = false;
    Platform::Vector3 Position;
    Platform::Quaternion Rotation;
    Platform::Vector3 Scale;
    /// The parent's and the recorded transform's objects (transforms live with their objects).
    Platform::ObjectRef<Platform::GameObject> Parent;
    Platform::ObjectRef<Platform::GameObject> Transform;

    ObjectReplayState() = default;
    /// Records the object's own active flag, parent and local values.
    explicit ObjectReplayState(Platform::Transform& transform);
    /// Active flag, then the parent, then the local values, so an object moved to another parent
    /// returns to the recorded place. Nothing once the transform is gone.
    void ApplyState() const;
};

}  // namespace Game
