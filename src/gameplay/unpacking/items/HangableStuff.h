#pragma once
// The extension of an item that hangs from a hook line, in its least form: a marker line shelves
// look for on the item's own object, with the hook's place. The extra side rotations it adds come
// with the items' extensions.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on the item's own object; main thread.
class HangableStuff : public Platform::Component {
public:
    /// Where the item's hook is, relative to its pivot (local).
    Platform::Vector3 HangerOffset;
};

}  // namespace Game
