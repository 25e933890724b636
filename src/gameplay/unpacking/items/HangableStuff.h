#pragma once
// The extension of an item that hangs from a hook line: the hook's place, which line shelves and
// the snap placement read, and the two hanging rotations it adds to the item.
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
    /// Adds two rotations: the item turned +90° about the world forward axis (side Wall_ZY), then
    /// turned -90° about the world up axis (side Wall_XY), both of orientation Floor and sized by
    /// its vertical view (else its default view); the item ends in its default rotation.
    void Init(Stuff& baseStuff) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HangableStuff>(*this); }
};

}  // namespace Game
