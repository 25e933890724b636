/*
 * Looks the rigid body up afresh on each call instead of storing it.
 */
#include "map/NavigationTestSupport.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace MapTests {

Platform::Rigidbody* RecordingCharacter::Rigidbody() const { return GetComponent<Platform::Rigidbody>(); }

}  // namespace MapTests
