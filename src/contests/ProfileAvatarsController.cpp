#include "contests/ProfileAvatarsController.h"

namespace Game {

bool ProfileAvatarsController::IsAvatarUnlocked(const std::string&) const { return false; }
void ProfileAvatarsController::UnlockAvatar(const std::string&) {}
bool LiveOpsManager::IsEnabledAndTimeToShow() const { return false; }

}  // namespace Game
