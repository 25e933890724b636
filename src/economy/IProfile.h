#pragma once
// What the economy asks of the player profile and the design contests.
#include <string>

namespace Game {

/// The profile's avatars. Main thread.
class IProfileAvatars {
public:
    virtual ~IProfileAvatars() = default;
    virtual bool IsAvatarUnlocked(const std::string& avatarId) const = 0;
    /// Adds the id to the saved set and raises the avatar-unlocked event.
    virtual void UnlockAvatar(const std::string& avatarId) = 0;
};

/// The design-contest manager. Main thread.
class ILiveOps {
public:
    virtual ~ILiveOps() = default;
    /// Contests are enabled and the player's completed levels reached the threshold.
    virtual bool IsEnabledAndTimeToShow() const = 0;
};

}  // namespace Game
