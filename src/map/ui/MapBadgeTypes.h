#pragma once
// The notification badge kinds of the map, for documents and the office's pins.
namespace Game::MapBadgeTypes {
/// Registers, each with "_animationDuration" (the map's UI types call it):
///   ActiveHouseNotificationBadge, HouseOffersNotificationBadge, MapCellNotificationBadge,
///   OfficeLevelsNotificationBadge
void Register();
}  // namespace Game::MapBadgeTypes
