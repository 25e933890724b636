/*
 * Ties an extension to its item by handle; BaseStuff is null until Init runs.
 */
#include "gameplay/unpacking/items/AbstractStuffExtension.h"

#include "gameplay/unpacking/items/Stuff.h"

namespace Game {

void AbstractStuffExtension::Init(Stuff& baseStuff) { _baseStuff = &baseStuff; }

Stuff* AbstractStuffExtension::BaseStuff() const { return _baseStuff.As<Stuff>(); }

}  // namespace Game
