/*
 * Keeps a fixed table of gifts and answers lookups by type. GetGiftResourcePath goes through
 * GetGiftAssetData, so a type without a row fails the same way from either. Both return references
 * into the table, which lives until the program exits.
 */
#include "catalogue/GiftUtils.h"

#include "platform/core/Errors.h"

namespace Game {

// Both paths come from one suffix: "TempGift1" gives "Gift/GiftItem_TempGift1" and
// "Gift/GiftBox_TempGift1".
GiftAssetData GiftAssetData::Create(GiftType giftType, std::string title, const std::string& assetSuffix) {
    GiftAssetData data;
    data._giftType = giftType;
    data._title = std::move(title);
    data._giftItemResourcePath = "Gift/GiftItem_" + assetSuffix;
    data._giftBoxResourcePath = "Gift/GiftBox_" + assetSuffix;
    return data;
}

const std::map<GiftType, GiftAssetData>& GiftUtils::Gifts() {
    // Built on first use; a new GiftType needs a row here, or looking it up throws.
    static const std::map<GiftType, GiftAssetData> gifts = {
        {GiftType::TempGift1, GiftAssetData::Create(GiftType::TempGift1, "First Gift", "TempGift1")},
        {GiftType::TempGift2, GiftAssetData::Create(GiftType::TempGift2, "Second Gift", "TempGift2")},
    };
    return gifts;
}

const GiftAssetData& GiftUtils::GetGiftAssetData(GiftType giftType) {
    const auto& gifts = Gifts();
    const auto found = gifts.find(giftType);
    if (found == gifts.end())
        throw Platform::KeyNotFoundException("Gift type '" + std::to_string(static_cast<int>(giftType)) + "' not found.");
    return found->second;
}

const std::string& GiftUtils::GetGiftResourcePath(GiftType giftType, GiftViewType viewType) {
    switch (viewType) {
        case GiftViewType::GiftBox:
            return GetGiftAssetData(giftType).GiftBoxResourcePath();
        case GiftViewType::GiftItem:
            return GetGiftAssetData(giftType).GiftItemResourcePath();
    }
    // Reached only by a value outside the enum, such as 2 cast to GiftViewType.
    throw Platform::NotImplementedException("Not implemented for gift type view '" + std::to_string(static_cast<int>(viewType)) + "'.");
}

}  // namespace Game
