#pragma once
// The player profile's avatars and the design contests as the economy sees them. Until they are
// built no avatar is unlocked (unlocking changes nothing) and contests are never due.
#include <memory>

#include "economy/IProfile.h"

namespace Game {

class ProfileAvatarsController final : public IProfileAvatars {
public:
    bool IsAvatarUnlocked(const std::string&) const override;
    void UnlockAvatar(const std::string&) override;
};

class LiveOpsSettings;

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

private:
    const LiveOpsSettings* _settings = nullptr;
};

}  // namespace Game
