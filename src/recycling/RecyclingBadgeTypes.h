#pragma once
// The notification badge kinds of recycling, for documents and the office's pins.
namespace Game::RecyclingBadgeTypes {
/// Registers UIRecyclingNotificationBadge and OfficeNotificationBadge, each with
/// "_animationDuration" (main thread; again after a process reset).
void Register();
}  // namespace Game::RecyclingBadgeTypes
