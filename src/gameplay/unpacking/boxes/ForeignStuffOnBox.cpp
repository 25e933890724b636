/*
 * Keeps one item together with a subscription to its snaps, which ends the memory once the item
 * rests on another shelf.
 */
#include "gameplay/unpacking/boxes/ForeignStuffOnBox.h"

#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"

namespace Game {

Stuff* ForeignStuffOnBox::Get() const { return _item.As<Stuff>(); }

bool ForeignStuffOnBox::Blocks() const {
    const Stuff* item = Get();
    return item && item->GetGameObject().ActiveInHierarchy();
}

void ForeignStuffOnBox::Remember(Stuff& item, const IShelf& box, bool loading) {
    // Returning early keeps the existing subscription and avoids showing the badge again for the
    // same item.
    if (Get() == &item) return;
    _item = &item;
    item.SetInvalidStateCanBeShown(true);
    if (!loading)
        if (auto* level = Level::Current())
            if (auto* hud = level->Hud()) hud->ShowInvalidStuffBadge(item.GetGameObject());
    // The drop that remembered it raises Snapped on this box too: only another place forgets it.
    const IShelf* self = &box;
    // An item left with no snap at all is forgotten too, since only a snap to this very shelf
    // keeps it.
    _snapped = item.Snapped.Subscribe([this, self](Stuff& snapped, bool) {
        if (!snapped.CurrentSnap() || snapped.CurrentSnap()->shelf != self) Forget();
    });
}

void ForeignStuffOnBox::Forget() {
    _snapped.Reset();
    _item = nullptr;
}

}  // namespace Game
