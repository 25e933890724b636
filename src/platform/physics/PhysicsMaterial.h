#pragma once
// Surface settings of colliders.
#include <string>

namespace Platform {

/// Friction and bounce of a surface, shared by the colliders that use it (hold it by
/// shared_ptr). Headless nothing bounces; queries read the values (a surface without friction
/// and bounce is how the room marks see-through panels).
struct PhysicsMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    /// 0: no bounce, 1: keeps all its speed.
    float bounciness = 0.0f;
};

}  // namespace Platform
