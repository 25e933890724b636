#include "decor/InventoryController.h"

namespace Game {

void InventoryController::AddFurniture(std::int32_t, bool) {}
void InventoryController::AddDecorSlot(std::int32_t, std::int32_t, bool) {}
void InventoryController::AddPack(InventoryPackType) {}
void InventoryController::AddDecorSlotsFromPack(const ContentPack&) {}
void InventoryController::AddFurnitureFromPack(const ContentPack&) {}
const LibraryObject* InventoryController::GetFurnitureObject(const std::string&) const { return nullptr; }
std::optional<ContentPack> InventoryController::GetRedecorPack(const std::string&) const { return std::nullopt; }
std::optional<ContentPack> InventoryController::GetDecorationsPack(const std::string&) const { return std::nullopt; }
std::shared_ptr<const DecorationSlot> InventoryController::GetDecorationSlot(std::int32_t) const { return nullptr; }
std::vector<std::string> InventoryController::GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const { return {}; }
std::int32_t InventoryController::GetObjectPriceAmount(const std::string&) const { return 0; }

}  // namespace Game
