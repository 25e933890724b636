#pragma once
// The player profile's avatars and the design contests as the economy sees them. Until they are
// built no avatar is unlocked (unlocking changes nothing) and contests are never due.
#include <memory>
#include <string>

#include "economy/IProfile.h"
#include "game/LevelSettings.h"
#include "platform/runtime/Task.h"
#include "state/UserDesignScreenshotData.h"

namespace Game {

class ProfileAvatarsController final : public IProfileAvatars {
public:
    bool IsAvatarUnlocked(const std::string&) const override;
    void UnlockAvatar(const std::string&) override;
};

class LiveOpsSettings;
class RoomDesign;

/// One shared instance, made on first use; the game layer initialises it at each build.
class LiveOpsManager final : public ILiveOps {
public:
    static const std::shared_ptr<LiveOpsManager>& Instance();

    bool IsEnabledAndTimeToShow() const override;
    /// Makes the contest queues from the settings when contests are enabled (the settings name
    /// no contest yet, so there are none).
    void Initialize(const LiveOpsSettings& settings);
    /// Nothing to release.
    void Deinit() {}
    bool IsInitialized() const { return _settings != nullptr; }

    /// The device can reach the internet.
    static bool IsInternetReachable();
    /// The contest room's submission. No server call is made yet: the design stays on the device
    /// and the task ends at once with a new design id (a GUID), as an offline submission does;
    /// nothing is stored in the contest, which has no voting yet.
    Platform::Task<std::string> SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                                         UserDesignScreenshotData screenshot);

private:
    const LiveOpsSettings* _settings = nullptr;
};

}  // namespace Game
