#include "state/IAPPacksSettings.h"

#include <exception>

#include "platform/core/Console.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

void IAPItemsPacksSettings::Describe(Platform::Members<IAPItemsPacksSettings>& m) { m.Field("_packs", &IAPItemsPacksSettings::_packs); }

void IAPPacksSettings::Describe(Platform::Members<IAPPacksSettings>& m) {
    m.Field("_decorPacksSettings", &IAPPacksSettings::_decorPacksSettings)
        .Field("_furniturePacksSettings", &IAPPacksSettings::_furniturePacksSettings);
}

bool IAPPacksSettings::UserCanBuyFurniturePack(GameSaveData* save) const {
    const auto& packs = _furniturePacksSettings._packs;
    if (packs.empty()) return false;
    const auto& first = packs.front();
    if (!first.IsTimed()) return true;
    const auto* record = save ? save->GetIAPProductData(first._productId) : nullptr;
    return !record || !first.IsAllPricesUsedUp(record->purchasesCount);
}

IAPPacksSettings IAPPacksSettings::FromHub() {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return {};
    try {
        const auto& kept = hub->IAPSettings().UnknownMembers();
        if (!kept.contains("_packsSettings")) return {};
        auto block = Platform::RecordSerializer::FromDocument<IAPPacksSettings>(kept["_packsSettings"]);
        return block ? std::move(*block) : IAPPacksSettings{};
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The store's packs cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPItemsPacksSettings);
PLATFORM_RECORD_CODEC(Game::IAPPacksSettings);
