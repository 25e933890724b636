#include "contests/ProfileAvatarsController.h"

#include "platform/core/ProcessState.h"

namespace Game {

bool ProfileAvatarsController::IsAvatarUnlocked(const std::string&) const { return false; }
void ProfileAvatarsController::UnlockAvatar(const std::string&) {}
bool LiveOpsManager::IsEnabledAndTimeToShow() const { return false; }

const std::shared_ptr<LiveOpsManager>& LiveOpsManager::Instance() {
    static std::shared_ptr<LiveOpsManager> instance = std::make_shared<LiveOpsManager>();
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests,
                                                          [] { instance = std::make_shared<LiveOpsManager>(); });
    return instance;
}

void LiveOpsManager::Initialize(const LiveOpsSettings& settings) { _settings = &settings; }

}  // namespace Game
