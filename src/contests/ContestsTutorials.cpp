#include "contests/ContestsTutorials.h"

#include "contests/ProfileAvatarsController.h"

namespace Game {

bool ContestsTutorials::IsEnabledAndTimeToShow() const { return LiveOpsManager::Instance()->IsEnabledAndTimeToShow(); }

}  // namespace Game
