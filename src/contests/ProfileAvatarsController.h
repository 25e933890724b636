#pragma once
// The player profile's avatars and the design contests as the economy sees them. Until they are
// built no avatar is unlocked (unlocking changes nothing) and contests are never due.
#include "economy/IProfile.h"

namespace Game {

class ProfileAvatarsController final : public IProfileAvatars {
public:
    bool IsAvatarUnlocked(const std::string&) const override;
    void UnlockAvatar(const std::string&) override;
};

class LiveOpsManager final : public ILiveOps {
public:
    bool IsEnabledAndTimeToShow() const override;
};

}  // namespace Game
