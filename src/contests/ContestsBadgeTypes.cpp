/*
 * Registers four badge classes with the UI kit, one template instantiation per class, under a
 * string equal to the class name. Documents refer to a badge by that string, so it has to stay
 * stable even if a class is renamed.
 */
#include "contests/ContestsBadgeTypes.h"

#include "contests/profile/ProfileNotificationBadges.h"
#include "contests/vote/VoteNotificationBadge.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::ContestsBadgeTypes {

void Register() {
    Wendax::UI::RegisterNotificationBadge<ProfileNotificationBadge>("ProfileNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<ProfileNameNotificationBadge>("ProfileNameNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<ProfileAvatarNotificationBadge>("ProfileAvatarNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<VoteNotificationBadge>("VoteNotificationBadge");
}

}  // namespace Game::ContestsBadgeTypes
