/*
 * Passes the result screen's requests on to the contest manager and the preview popup, keeping no
 * state of its own. The submission's task is returned as it comes, so its result reaches the
 * screen's caller directly.
 */
#include "contests/LiveOpsResultScreenLinks.h"

#include <utility>

#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"

namespace Game {

Platform::Task<std::string> LiveOpsResultScreenLinks::SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent,
                                                                              std::shared_ptr<const RoomDesign> design,
                                                                              UserDesignScreenshotData screenshot) {
    // The arguments were taken by value and are moved on, so this call must stay their last use.
    return LiveOpsManager::Instance()->SubmitRoomForVotingAsync(std::move(liveOpsEvent), std::move(design), std::move(screenshot));
}

// Asks a static method, so no manager instance is needed for the network check.
bool LiveOpsResultScreenLinks::IsInternetReachable() const { return LiveOpsManager::IsInternetReachable(); }

void LiveOpsResultScreenLinks::ShowScreenshotPreview(const UserDesignScreenshotData& screenshot) {
    LiveOpsScreenshotPreviewPopup::Open(screenshot);
}

}  // namespace Game
