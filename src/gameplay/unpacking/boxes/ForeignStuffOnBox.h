#pragma once
// The foreign item last dropped on a packing box: shown invalid, with the invalid-item badge (not
// while a save loads), and forgotten as soon as it snaps onto any other place. While it stays
// active on the box, the box takes nothing.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class IShelf;
class Stuff;

/// Held by value in its box; main thread.
class ForeignStuffOnBox {
public:
    ForeignStuffOnBox() = default;
    ForeignStuffOnBox(const ForeignStuffOnBox&) = delete;
    ForeignStuffOnBox& operator=(const ForeignStuffOnBox&) = delete;

    /// The remembered item, or null.
    Stuff* Get() const;
    /// A remembered item is still active in the hierarchy.
    bool Blocks() const;
    /// Remembers `item`, dropped on `box`; the item already remembered changes nothing.
    void Remember(Stuff& item, const IShelf& box, bool loading);
    void Forget();

private:
    Platform::ObjectRef<Platform::Component> _item;
    Platform::Subscription _snapped;
};

}  // namespace Game
