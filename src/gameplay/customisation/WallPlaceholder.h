#pragma once
// The mark every wall tile carries.
#include <memory>

#include "gameplay/customisation/IPlaceholder.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component; main thread.
class WallPlaceholder : public Platform::Component, public IPlaceholder {
public:
    /// Hard to paint: never touched directly, left out of the wall's completion; it copies its
    /// nearest normal tile.
    bool DoNotCountForCompletion = false;
    /// Authoring marks the wall does not read.
    bool ManuallyVerified = false;
    bool InternalWall = false;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<WallPlaceholder>(*this); }
};

}  // namespace Game
