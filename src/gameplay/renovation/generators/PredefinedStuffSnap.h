#pragma once
// Dormant: a place recorded for an item in a scene (its shelf, rotation, cells and position);
// nothing in the running game fills or reads one.
#include <cstdint>

#include "game/input/DragContracts.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Stuff;

/// Scene component; main thread.
class PredefinedStuffSnap : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> shelf;
    std::int32_t rotationIndex = -1;
    Platform::Vector3 snapRotation;
    Platform::Vector3 snapPosition;
    CellsArea snapArea{};
    Platform::Vector3 centerOffset;

    /// The snap's shelf, rotation index, rotation and cells; the item's position and centre offset.
    void Fill(const Stuff& stuff, const SnapResult& snap);
    bool IsValid() const { return shelf.Get() && rotationIndex >= 0; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PredefinedStuffSnap>(*this); }
};

}  // namespace Game
