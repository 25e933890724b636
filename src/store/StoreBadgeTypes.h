#pragma once
// The notification badge kinds of the store and the inbox, for documents.
namespace Game::StoreBadgeTypes {
/// Registers StoreNotificationBadge and InboxNotificationBadge, each with "_animationDuration"
/// (main thread; again after a process reset).
void Register();
}  // namespace Game::StoreBadgeTypes
