#pragma once
// Markers other code looks for on scene objects: no behaviour of their own.
#include "platform/scene/Component.h"
#include "state/DecorTypes.h"

namespace Game {

/// Renderers on an object carrying it, or below one, are left out when furniture collects the
/// renderers it measures with; a renderer on its object is left out of a placeholder's materials.
class SkipMarker : public Platform::Component {};

/// An object carrying it, with everything below it, does not enlarge an item's visible bounds; its
/// renderers are left out of furniture's bounds and a placeholder's materials too.
class SkipForBounds : public Platform::Component {};

/// An authoring mark: the object was left without a collider on purpose. No game code reads it.
class NoColliderMarker : public Platform::Component {};

/// The decoration category of an authored object. No game code reads it.
class DecorationCategoryInfo : public Platform::Component {
public:
    DecorationCategoryType CategoryType{};
};

}  // namespace Game
