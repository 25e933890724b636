/*
 * Binds the C++ component classes of house scenes to string names in the ComponentTypes registry,
 * so the rest of the program can refer to a kind by its text. Each registration gives a class and
 * its name, and where the class has listed fields, also a function that pairs field names with
 * member pointers. Register runs straight through without branches or state of its own, and ends
 * by handing over to the office registration, so one call covers both layers.
 */
#include "map/houses/HouseSceneTypes.h"

#include "game/camera/RoomButtons.h"
#include "map/HomeRoom.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeFloor.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/houses/HouseRoomLock.h"
#include "map/office/OfficeSceneTypes.h"
#include "map/ui/MapHudWidgets.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Game::HouseSceneTypes {

void Register() {
    using Platform::ComponentTypes;
    using Platform::ReadOnlyMembers;
    // The member pointers are formed inside this function, so a private member can be listed only
    // if its class grants Register access.
    ComponentTypes::Register<HomeLevel>("HomeLevel", [](ReadOnlyMembers<HomeLevel>& m) {
        // CellSize and AllowHouseEdit are reached through Level, and a plain &Level::CellSize need
        // not have a HomeLevel member pointer type. The casts turn both into members of HomeLevel,
        // the class this field list is for.
        m.Field("CellSize", static_cast<float HomeLevel::*>(&Level::CellSize))
            .Field("AllowHouseEdit", static_cast<bool HomeLevel::*>(&Level::AllowHouseEdit))
            .Field("_noOutfits", &HomeLevel::_noOutfits);
    });
    ComponentTypes::Register<HomeRenovationStage>("HomeRenovationStage", [](ReadOnlyMembers<HomeRenovationStage>& m) {
        m.Field("_environment", &HomeRenovationStage::_environment).Field("_unlockRoomsInOrder", &HomeRenovationStage::_unlockRoomsInOrder);
    });
    // A kind without a field function is registered by name alone. If such a class gains a member
    // that must be listed, it needs a function like the ones around it.
    ComponentTypes::Register<HomeFloor>("HomeFloor");
    ComponentTypes::Register<HouseOutfit>("HouseOutfit");
    // The field name is a separate string from the member pointer. Renaming a member in C++ breaks
    // the pointer at compile time, but the string stays as it was and has to be considered on its
    // own.
    ComponentTypes::Register<HomeRoom>("HomeRoom", [](ReadOnlyMembers<HomeRoom>& m) {
        m.Field("_roomIcon", &HomeRoom::_roomIcon).Field("_minimumDecorItems", &HomeRoom::_minimumDecorItems);
    });
    ComponentTypes::Register<HouseRoomLock>("HouseRoomLock");
    ComponentTypes::Register<InternalWallMarker>("InternalWallMarker");
    ComponentTypes::Register<HomeRoomPin>("HomeRoomPin");
    ComponentTypes::Register<RoomShade>("RoomShade");
    ComponentTypes::Register<HouseRoomDecoration>("HouseRoomDecoration");
    ComponentTypes::Register<HouseFloorElement>("HouseFloorElement", [](ReadOnlyMembers<HouseFloorElement>& m) {
        m.Field("_button", &HouseFloorElement::_button)
            .Field("_activeState", &HouseFloorElement::_activeState)
            .Field("_inactiveState", &HouseFloorElement::_inactiveState);
    });
    ComponentTypes::Register<HouseFloorSelector>("HouseFloorSelector",
                                                 [](ReadOnlyMembers<HouseFloorSelector>& m) { m.Field("_elements", &HouseFloorSelector::_elements); });
    ComponentTypes::Register<HouseControls>("HouseControls", [](ReadOnlyMembers<HouseControls>& m) {
        m.Field("_buttons", &HouseControls::_buttons)
            .Field("_topButtonsContainer", &HouseControls::_topButtonsContainer)
            .Field("_mapButton", &HouseControls::_mapButton)
            .Field("_exteriorButton", &HouseControls::_exteriorButton)
            .Field("_internalWalls", &HouseControls::_internalWalls)
            .Field("_homeButton", &HouseControls::_homeButton)
            .Field("_floorSelector", &HouseControls::_floorSelector)
            .Field("_enterMoveMode", &HouseControls::_enterMoveMode)
            .Field("_confirmButton", &HouseControls::_confirmButton)
            .Field("_setupButton", &HouseControls::_setupButton)
            .Field("_setupButtonLockedIcon", &HouseControls::_setupButtonLockedIcon)
            .Field("_houseProgress", &HouseControls::_houseProgress)
            .Field("_finishRenovationButton", &HouseControls::_finishRenovationButton)
            .Field("_completeHouseButton", &HouseControls::_completeHouseButton)
            .Field("_completeHouseCheck", &HouseControls::_completeHouseCheck)
            .Field("_outfitVariants", &HouseControls::_outfitVariants)
            .Field("_outfitVariantButtons", &HouseControls::_outfitVariantButtons)
            .Field("_houseProgressFill", &HouseControls::_houseProgressFill)
            .Field("_houseProgressText", &HouseControls::_houseProgressText)
            .Field("_eventHouse", &HouseControls::_eventHouse)
            .Field("_eventHouseProgress", &HouseControls::_eventHouseProgress)
            .Field("_isSetupModeAvailable", &HouseControls::_isSetupModeAvailable);
    });
    // The office kinds are registered from here, so a caller of this function must not register
    // them a second time.
    OfficeSceneTypes::Register();
}

}  // namespace Game::HouseSceneTypes
