#pragma once
// The gifts a player can be given and where their templates are: "Gift/GiftItem_<suffix>" for
// the one shown in the interface, "Gift/GiftBox_<suffix>" for the 3D box.
#include <cstdint>
#include <map>
#include <string>

namespace Game {

enum class GiftType : std::int32_t { TempGift1 = 0, TempGift2 = 1 };
enum class GiftViewType : std::int32_t { GiftItem = 0, GiftBox = 1 };

/// One gift's title and template paths; read-only once made.
class GiftAssetData {
public:
    static GiftAssetData Create(GiftType giftType, std::string title, const std::string& assetSuffix);

    GiftType Type() const { return _giftType; }
    const std::string& Title() const { return _title; }
    const std::string& GiftItemResourcePath() const { return _giftItemResourcePath; }
    const std::string& GiftBoxResourcePath() const { return _giftBoxResourcePath; }

private:
    GiftType _giftType = GiftType::TempGift1;
    std::string _title, _giftItemResourcePath, _giftBoxResourcePath;
};

class GiftUtils {
public:
    /// KeyNotFoundException "Gift type '<n>' not found." for a type the table lacks.
    static const GiftAssetData& GetGiftAssetData(GiftType giftType);
    /// The box path for GiftBox, the item path for GiftItem; NotImplementedException
    /// "Not implemented for gift type view '<n>'." for any other view type.
    static const std::string& GetGiftResourcePath(GiftType giftType, GiftViewType viewType);

private:
    static const std::map<GiftType, GiftAssetData>& Gifts();
};

}  // namespace Game
