#pragma once
// How the result screen reaches the design contests above it: the submission of a contest room,
// the network check and the preview of the submitted picture. The composition root installs the
// contests' answer; without one a submission uploads nothing and the player counts as offline.
#include <memory>
#include <string>

#include "game/LevelSettings.h"
#include "platform/runtime/Task.h"
#include "state/UserDesignScreenshotData.h"

namespace Game {

class RoomDesign;

/// Main thread.
class IResultScreenLinks {
public:
    virtual ~IResultScreenLinks() = default;
    /// Uploads the design when the server can be reached, keeps it and the picture in the contest
    /// and starts its voting; ends with the contest's design server id (the server's, or one made
    /// here). Upload errors are the contests' to log: the task still ends with an id.
    virtual Platform::Task<std::string> SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent,
                                                                 std::shared_ptr<const RoomDesign> design,
                                                                 UserDesignScreenshotData screenshot) = 0;
    virtual bool IsInternetReachable() const = 0;
    /// Opens the contest's preview of the picture over the screen.
    virtual void ShowScreenshotPreview(const UserDesignScreenshotData& screenshot) = 0;
};

class ResultScreenLinks {
public:
    static void Install(std::shared_ptr<IResultScreenLinks> links);
    /// The installed links, or null.
    static IResultScreenLinks* Current();
};

}  // namespace Game
