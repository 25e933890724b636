#include "gameplay/unpacking/items/HangableStuff.h"

#include "platform/scene/Transform.h"

namespace Game {

Platform::Vector3 HangableStuff::GetHangerOffset() const { return GetTransform().TransformVector(HangerOffset); }

}  // namespace Game
