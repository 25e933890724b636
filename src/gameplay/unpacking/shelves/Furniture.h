#pragma once
// A piece of furniture, in its least form: a marker grid shelves look for on themselves and their
// ancestors to know they are furniture shelves. Taking and giving back the cells under and behind
// the piece comes with the furniture's own work.
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on the piece's root object; main thread.
class Furniture : public Platform::Component {};

}  // namespace Game
