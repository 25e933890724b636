/*
 * Translates pack types to and from text through one constant table, which both directions share.
 */
#include "state/InventoryPackType.h"

#include "state/EnumNames.h"

namespace Game {

namespace {

using T = InventoryPackType;
// The size is the number of members: 21 for the values 0 to 20 and 3 for 30 to 32. A new member
// needs a row here and a larger size. Without a row, Name gives its number, and
// InventorySettings::ItemsGroupTypesByPackId, which takes such a name for an unused value, leaves
// the type out of its map.
constexpr EnumNames::Table<T, 24> Names{{
    {T::None, "None"},
    {T::Decor_Gray, "Decor_Gray"},
    {T::Decor_Green, "Decor_Green"},
    {T::Decor_Blue, "Decor_Blue"},
    {T::Decor_Purple, "Decor_Purple"},
    {T::Decor_Gold, "Decor_Gold"},
    {T::Decor_Christmas, "Decor_Christmas"},
    {T::Decor_FloorFlowers, "Decor_FloorFlowers"},
    {T::Decor_WallFlowers, "Decor_WallFlowers"},
    {T::Decor_UniqueFloor, "Decor_UniqueFloor"},
    {T::Decor_Halloween, "Decor_Halloween"},
    {T::Furniture_Gray, "Furniture_Gray"},
    {T::Furniture_Green, "Furniture_Green"},
    {T::Furniture_Blue, "Furniture_Blue"},
    {T::Furniture_Purple, "Furniture_Purple"},
    {T::Furniture_Gold, "Furniture_Gold"},
    {T::Furniture_Kitchen, "Furniture_Kitchen"},
    {T::Furniture_Bedroom, "Furniture_Bedroom"},
    {T::Furniture_Kids, "Furniture_Kids"},
    {T::Furniture_Bathroom, "Furniture_Bathroom"},
    {T::Furniture_Living, "Furniture_Living"},
    {T::Decor_UniqueWall, "Decor_UniqueWall"},
    {T::Decor_FloorVases, "Decor_FloorVases"},
    {T::Decor_WallPictures, "Decor_WallPictures"},
}};

}  // namespace

std::string InventoryPackTypeInfo::Name(InventoryPackType type) { return EnumNames::Name(Names, type); }

std::optional<InventoryPackType> InventoryPackTypeInfo::ParseDefined(std::string_view text) {
    return EnumNames::ParseDefined(Names, text);
}

}  // namespace Game
