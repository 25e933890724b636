#include "contests/ProfileAvatarsController.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/Network.h"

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

bool LiveOpsManager::IsInternetReachable() {
    return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

Platform::Task<std::string> LiveOpsManager::SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign>,
                                                                     UserDesignScreenshotData) {
    auto designServerId = Platform::Guid::NewGuid();
    Platform::Console::Log("LiveOps: the design of room '" + (liveOpsEvent ? liveOpsEvent->roomName : std::string()) +
                           "' is kept on the device as " + designServerId + " (no upload).");
    return Platform::FromResult(std::move(designServerId));
}

}  // namespace Game
