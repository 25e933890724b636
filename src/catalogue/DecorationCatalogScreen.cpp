#include "catalogue/DecorationCatalogScreen.h"

#include <algorithm>
#include <string>

#include "decor/DecorationPackContentGenerator.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"

namespace Game {

SlotList DecorationCatalogScreen::RandomRoomSlots(RoomType roomType, std::int32_t count) {
    auto* library = StuffLibrary::Instance();
    if (!library) return {};
    auto types = DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(roomType);
    std::erase_if(types, [](DecorationCategoryType type) {
        return type == DecorationCategoryType::Magnets || type == DecorationCategoryType::FloorDecor;
    });
    if (types.empty()) types.push_back(DecorationCategoryType::Special_All);
    return library->GetRandomDecorSlots(count, types);
}

void DecorationCatalogScreen::Open(const Input& input) {
    auto* save = GameSaveData::Instance();
    auto* library = StuffLibrary::Instance();
    if (!save || !library) {
        Platform::Console::LogError("DecorationCatalogScreen: no player save or item library; no box is filled.");
        if (input.OnClose) input.OnClose();
        return;
    }
    DecorationUICatalogBox box(save->Inventory);
    box.OriginalCapacity = box.Capacity = std::max(input.BoxCapacity, 0);
    // The owned slots in the inventory's order; the box takes each out as it is picked.
    const auto owned = save->Inventory.DecorSlots();
    for (auto hash : owned) {
        if (box.IsFull()) break;
        if (auto slot = library->GetDecorationSlot(hash)) box.AddSlot(slot);
    }
    if (!box.IsFull()) {
        const auto missing = box.Capacity - static_cast<std::int32_t>(box.Slots().size());
        Platform::Console::Log("DecorationCatalogScreen: " + std::to_string(box.Slots().size()) + " owned decoration slot(s); " +
                               std::to_string(missing) + " drawn from the room's decorations");
        for (const auto& slot : RandomRoomSlots(input.RoomType, missing)) box.AddSlot(slot);
    }
    if (!box.Slots().empty() && input.OnBoxSelected) {
        Platform::Console::Log("DecorationCatalogScreen: box of " + box.CountString() + " slots chosen");
        input.OnBoxSelected(box);
        box.Clear();
        save->Tutorials().ShowDecorCatalogTutorial = false;
    } else {
        box.ClearAndRemoveUsages();
    }
    if (input.OnClose) input.OnClose();
}

}  // namespace Game
