#pragma once
// Markers other code looks for on scene objects, in their least form: no fields, no behaviour.
#include "platform/scene/Component.h"

namespace Game {

/// Renderers on an object carrying it, or below one, are left out when furniture collects the
/// renderers it measures with.
class SkipMarker : public Platform::Component {};

/// An object carrying it, with everything below it, does not enlarge an item's visible bounds; its
/// renderers are left out of furniture's bounds too.
class SkipForBounds : public Platform::Component {};

}  // namespace Game
