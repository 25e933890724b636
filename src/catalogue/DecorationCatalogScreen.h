#pragma once
// The decoration catalogue a house room opens to fill one decoration box, in its least form:
// no screen is shown; the box is filled at once from the player's own decoration slots, in the
// inventory's order, topped up from the room type's decorations when they are too few, and
// handed to the room. The catalogue's views, picking and box popup come with the catalogue
// interface.
#include <cstdint>
#include <functional>

#include "catalogue/DecorationUICatalogBox.h"
#include "state/UnpackingSettings.h"

namespace Game {

class DecorationCatalogScreen {
public:
    struct Input {
        Game::RoomType RoomType = Game::RoomType::Unknown;
        std::int32_t BoxCapacity = DecorationUICatalogBox::DefaultCapacity;
        std::int32_t SortingOrder = 0;
        std::function<void()> OnClose;
        std::function<void(DecorationUICatalogBox&)> OnBoxSelected;
        bool ShowGiftForExtraDecor = true;
        bool AllowExtraItems = true;
    };

    /// Fills the box and hands it over (when it holds a slot), then closes; the inventory keeps
    /// the slots of a box that was not handed over.
    static void Open(const Input& input);
    /// Nothing stays open in this form: no effect.
    static void ForceClose() {}

    /// `count` draws from the room type's decoration categories without magnets and floor
    /// decorations (every category when the room type has none); empty without an item library.
    static SlotList RandomRoomSlots(RoomType roomType, std::int32_t count);
};

}  // namespace Game
