#pragma once
// The narrow tests of the overlap queries, open to their tests: whether two world shapes touch
// or overlap. The queries run Boxes for two boxes and General for any other pair.
#include "platform/physics/Collider.h"

namespace Platform::ShapeOverlap {

/// Oriented boxes by their separating axes (the face normals of both and the cross products of
/// their edges): exact up to rounding; touching counts, as does one box inside the other.
bool Boxes(const Collider::WorldShape& a, const Collider::WorldShape& b);
/// Any two shapes by the physics library's general convex contact test, plus the containment it
/// misses (a shape wholly inside the other reports no contact point).
bool General(const Collider::WorldShape& a, const Collider::WorldShape& b);

}  // namespace Platform::ShapeOverlap
