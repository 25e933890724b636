/*
 * Ties each map badge class to the string that selects it.
 */
#include "map/ui/MapBadgeTypes.h"

#include "map/ui/ActiveHouseNotificationBadge.h"
#include "map/ui/HouseOffersNotificationBadge.h"
#include "map/ui/MapCellNotificationBadge.h"
#include "map/ui/OfficeLevelsNotificationBadge.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::MapBadgeTypes {

void Register() {
    // The strings match the class names but are independent of them: renaming a class does not
    // change the name under which its badge is registered.
    Wendax::UI::RegisterNotificationBadge<ActiveHouseNotificationBadge>("ActiveHouseNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<HouseOffersNotificationBadge>("HouseOffersNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<MapCellNotificationBadge>("MapCellNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<OfficeLevelsNotificationBadge>("OfficeLevelsNotificationBadge");
}

}  // namespace Game::MapBadgeTypes
