#pragma once
// The extension of an item that hangs from a hook line, in its least form: the hook's place,
// which line shelves and the snap placement read. The extra side rotations it adds come with the
// item extensions.
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "platform/math/Vector3.h"

namespace Game {

/// Scene component on the item's own object; main thread.
class HangableStuff : public AbstractStuffExtension {
public:
    /// Where the item's hook is, relative to its pivot (local).
    Platform::Vector3 HangerOffset;
    /// HangerOffset turned and scaled by the item's transform, without its translation.
    Platform::Vector3 GetHangerOffset() const;
};

}  // namespace Game
