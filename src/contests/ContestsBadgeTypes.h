#pragma once
// The notification badge kinds of the profile and voting, for documents.
namespace Game::ContestsBadgeTypes {
/// Registers ProfileNotificationBadge, ProfileNameNotificationBadge,
/// ProfileAvatarNotificationBadge and VoteNotificationBadge, each with "_animationDuration"
/// (main thread; again after a process reset).
void Register();
}  // namespace Game::ContestsBadgeTypes
