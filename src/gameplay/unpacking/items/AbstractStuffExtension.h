#pragma once
// The base of the components that specialise an item on its own object, in its least form: the
// item they extend and the moments it tells them of. Stacking comes with the item extensions.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Stuff;

/// Scene component on the item's own object; main thread. The item keeps at most one of each
/// concrete type.
class AbstractStuffExtension : public Platform::Component {
public:
    /// Remembers the item; once, from the item's initialisation or AddExtension.
    virtual void Init(Stuff& baseStuff);
    /// A box has just shown the item.
    virtual void JustShown() {}
    /// The first drag that found the item a place has ended on it.
    virtual void SnappedForTheFirstTime() {}
    Stuff* BaseStuff() const;

private:
    Platform::ObjectRef<Platform::Component> _baseStuff;
};

}  // namespace Game
