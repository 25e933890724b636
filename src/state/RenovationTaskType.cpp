/*
 * Turns a task type into text by looking it up in one constant table.
 */
#include "state/RenovationTaskType.h"

#include "state/EnumNames.h"

namespace Game {

namespace {
using T = RenovationTaskType;
// Combined values have rows of their own: HomeDefault is 2 + 4 + 8 + 32 + 128 = 174. A combination
// without a row, such as Trash | Stains = 6, comes out as its number.
constexpr EnumNames::Table<T, 15> Names{{
    {T::None, "None"},
    {T::Trash, "Trash"},
    {T::Stains, "Stains"},
    {T::Wall_Paint, "Wall_Paint"},
    {T::Wall_Wallpaper, "Wall_Wallpaper"},
    {T::Floor, "Floor"},
    {T::Sell_Furniture, "Sell_Furniture"},
    {T::Furniture, "Furniture"},
    {T::HomeDefault, "HomeDefault"},
    {T::HiddenStuff, "HiddenStuff"},
    {T::Unpacking, "Unpacking"},
    {T::LiveOps_Paint, "LiveOps_Paint"},
    {T::Default, "Default"},
    {T::LiveOps_Wallpapers, "LiveOps_Wallpapers"},
    {T::Default_Wallpapers, "Default_Wallpapers"},
}};
}  // namespace

std::string RenovationTaskTypeInfo::Name(RenovationTaskType type) { return EnumNames::Name(Names, type); }

}  // namespace Game
