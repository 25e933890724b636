/*
 * Copies a snap result and the item's own placement into the component's fields, with null or -1
 * for a missing shelf or rotation, which IsValid rejects.
 */
#include "gameplay/renovation/generators/PredefinedStuffSnap.h"

#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

void PredefinedStuffSnap::Fill(const Stuff& stuff, const SnapResult& snap) {
    shelf = snap.shelf ? &snap.shelf->Transform().GetGameObject() : nullptr;
    rotationIndex = snap.rotation ? snap.rotation->index : -1;
    snapRotation = snap.snapRotation;
    snapArea = snap.cellsArea;
    snapPosition = stuff.GetTransform().Position();
    centerOffset = stuff.GetCenterOffset();
}

}  // namespace Game
