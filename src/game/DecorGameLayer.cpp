#include "game/DecorGameLayer.h"

#include "economy/EconomyLinks.h"
#include "platform/core/Console.h"

namespace Game {

void DecorGameLayer::OpenStore(const std::string& actionSource, ActionInitiator initiator, std::optional<std::int32_t>,
                               std::optional<float>) {
    if (auto* store = EconomyLinks::Store()) store->TryOpenStoreScreen(StoreSectionType::Bucks, actionSource, initiator);
}

void DecorGameLayer::ShowNotEnoughCashInHousePopup() { Platform::Console::Log("GameManager: no not-enough-cash popup yet."); }

void DecorGameLayer::ShowHint(const std::string& localizationKey, float seconds) {
    Platform::Console::Log("GameManager: no hint overlay yet (" + localizationKey + ", " + std::to_string(seconds) + " s).");
}

void DecorGameLayer::ShowInvalidPackPopup(InventoryPackType packType, std::function<void(bool)> onClosed) {
    Platform::Console::Log("GameManager: no invalid-pack popup yet (" + InventoryPackTypeInfo::Name(packType) + ").");
    if (onClosed) onClosed(false);
}

void DecorGameLayer::OpenFurniturePacksStore(RoomType, std::int32_t, const std::string& actionSource, std::function<void()> onClosed) {
    Platform::Console::Log("GameManager: no packs store yet (" + actionSource + ").");
    if (onClosed) onClosed();
}

}  // namespace Game
