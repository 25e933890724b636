#pragma once
// The contests' answer to the result screen: submissions and the network check through the
// contest manager, and the preview of a submitted picture.
#include "screens/ResultScreenLinks.h"

namespace Game {

class LiveOpsResultScreenLinks final : public IResultScreenLinks {
public:
    Platform::Task<std::string> SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                                         UserDesignScreenshotData screenshot) override;
    bool IsInternetReachable() const override;
    /// Opens the submitted design's preview popup over the screen.
    void ShowScreenshotPreview(const UserDesignScreenshotData& screenshot) override;
};

}  // namespace Game
