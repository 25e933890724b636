#include "gameplay/unpacking/boxes/PackBox.h"

#include <algorithm>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace Game {

void PackBox::Awake() {
    const int layer = Platform::LayerMask::NameToLayer("Box");
    if (layer >= 0) GetGameObject().SetLayer(layer);
}

std::unique_ptr<Platform::Component> PackBox::Clone() const { return std::make_unique<PackBox>(*this); }

const HashedString& PackBox::ID() const {
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

std::optional<SnapResult> PackBox::LookForSnap(Platform::Vector3, IStuff& stuff, const SnapSettings&) {
    Stuff* item = Stuff::From(&stuff);
    if (!item || item->PossibleRotations.empty()) return std::nullopt;
    SnapResult result;
    result.shelf = this;
    result.rotation = item->CurrentSnap() && item->CurrentSnap()->rotation ? *item->CurrentSnap()->rotation : item->PossibleRotations.front();
    result.snapRotation = result.rotation->angles;
    Platform::Bounds box(GetTransform().Position(), Platform::Vector3::zero);
    if (const auto* collider = GetComponent<Platform::Collider>()) box = collider->Bounds();
    const float itemHalfHeight = item->GetSnappingBounds().extents.y;
    const Platform::Vector3 c = box.center;
    const float e = box.extents.y;
    result.snapPosition = {c.x, c.y + e + itemHalfHeight + 0.1f, c.z};
    result.positionForHint = {c.x, c.y + e, c.z};
    result.cellsArea = {{0, 0}, {1, 1}};
    return result;
}

std::optional<SnapResult> PackBox::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!IsValidShelfForStuff(stuff, nullptr)) return std::nullopt;
    return LookForSnap(stuff.GetTransform().Position(), stuff, SnapSettings::LookForHint());
}

bool PackBox::CanReceiveStuff(IStuff&) {
    const Stuff* invalid = InvalidStuff();
    return !(invalid && invalid->GetGameObject().ActiveInHierarchy());
}

bool PackBox::IsValidShelfForStuff(IStuff& stuff, const SnapResult*) {
    const Stuff* item = Stuff::From(&stuff);
    return item && item->PackBox.Get() == this;
}

void PackBox::OccupyCells(const SnapResult&, IStuff* stuff) {
    Stuff* item = Stuff::From(stuff);
    if (!item) return;
    if (IsValidShelfForStuff(*item, nullptr)) {
        ForgetInvalidStuff();
        for (Stuff* packed : item->GetGameObject().GetComponentsInChildren<Stuff>(true)) {
            Game::PackBox* owner = packed->PackBox.Get();
            if (owner == this)
                StuffWasPackedToOtherBox(*packed);
            else if (owner)
                owner->StuffWasPackedToOtherBox(*packed);
        }
        // Hidden at once: the animated packing comes with the box's looks.
        item->GetGameObject().SetActive(false);
        return;
    }
    if (InvalidStuff() == item) return;
    _invalidStuff = item;
    item->SetInvalidStateCanBeShown(true);
    // Forgotten once it is snapped onto another place (this drop raises Snapped on this box).
    _invalidStuffSnapped = item->Snapped.Subscribe([this](Stuff& snapped, bool) {
        if (!snapped.CurrentSnap() || snapped.CurrentSnap()->shelf != this) ForgetInvalidStuff();
    });
}

void PackBox::StuffWasPackedToOtherBox(Stuff& stuff) {
    if (stuff.PackBox.Get() == this && !IsPacked(stuff)) _packedStuff.emplace_back(&stuff);
}

std::vector<Stuff*> PackBox::PackedStuff() const {
    std::vector<Stuff*> items;
    for (const auto& ref : _packedStuff)
        if (Stuff* item = ref.As<Stuff>()) items.push_back(item);
    return items;
}

bool PackBox::IsPacked(const Stuff& stuff) const {
    return std::any_of(_packedStuff.begin(), _packedStuff.end(), [&](const auto& ref) { return ref.Get() == &stuff; });
}

Stuff* PackBox::InvalidStuff() const { return _invalidStuff.As<Stuff>(); }

void PackBox::ForgetInvalidStuff() {
    _invalidStuffSnapped.Reset();
    _invalidStuff = nullptr;
}

}  // namespace Game
