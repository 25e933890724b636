/*
 * Places a catch-all shelf below a parent and answers a snap request for any item, then resets and
 * hides the item once it is put there. LookForSnap only computes a result and changes nothing;
 * OccupyCells does the hiding.
 */
#include "gameplay/unpacking/shelves/TrashShelf.h"

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

TrashShelf& TrashShelf::Create(Platform::Transform& parentT, const std::string& shelfName) {
    auto& object = Platform::GameObject::Create(shelfName, parentT.GetGameObject().GetScene());
    object.SetParent(&parentT.GetGameObject(), true);
    return object.AddComponent<TrashShelf>();
}

const HashedString& TrashShelf::ID() const {
    // The path is read once, so renaming or moving the object after the first call leaves the id
    // as it was.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

std::optional<SnapResult> TrashShelf::LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings&) {
    SnapResult result;
    result.shelf = this;
    result.snapPosition = pos;
    result.positionForHint = pos;
    result.cellsArea = CellsArea::One;
    if (const Stuff* item = Stuff::From(&stuff)) {
        // The item's centre lands on the point: its view's offset to its centre is taken off.
        result.snapPosition = pos - item->GetCenterOffset();
        // With no possible rotations, rotation and snapRotation keep their defaults. The hint
        // position stays uncorrected: for pos (5, 2, 0) and offset (1, 0.5, 0), snapPosition is
        // (4, 1.5, 0) and positionForHint (5, 2, 0).
        if (!item->PossibleRotations.empty()) {
            result.rotation = item->PossibleRotations.front();
            result.snapRotation = result.rotation->angles;
        }
    }
    return result;
}

void TrashShelf::OccupyCells(const SnapResult&, IStuff* stuff) {
    if (!stuff) return;
    auto& t = stuff->StuffTransform();
    t.SetLocalPosition(Platform::Vector3::zero);
    t.SetLocalRotation(Platform::Quaternion::identity);
    t.SetLocalScale(Platform::Vector3::one);
    t.GetGameObject().SetActive(false);
}

}  // namespace Game
