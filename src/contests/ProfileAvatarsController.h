#pragma once
// The player profile's avatars: which exist, which are unlocked, the selection, their pictures and
// server numbers, over the current save and the profile settings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/IProfile.h"
#include "game/LevelSettings.h"
#include "platform/core/Event.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Sprite.h"
#include "state/UserDesignScreenshotData.h"

namespace Game {

class ProfileAvatarsSettings;
struct ProfileAvatarsData;

/// Main thread.
class ProfileAvatarsController final : public IProfileAvatars {
public:
    using AvatarEvent = Platform::Event<const std::string&>;
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    /// The start-up unlocks go into the save, and the default avatar is selected when none is.
    ProfileAvatarsController();

    AvatarEvent& AvatarUpdated() { return _avatarUpdated; }
    AvatarEvent& AvatarUnlocked() { return _avatarUnlocked; }
    AvatarEvent& AvatarSelected() { return _avatarSelected; }

    std::vector<std::string> GetVIPAvatars() const;
    std::vector<std::string> GetUnlockedAvatars() const;
    /// The available avatars not unlocked, in their order, without repeats.
    std::vector<std::string> GetLockedAvatars() const;
    std::string GetSelectedAvatar() const;
    std::int32_t GetSelectedAvatarServerId() const;
    SpritePtr GetSelectedAvatarView() const { return GetAvatarView(GetSelectedAvatar()); }
    /// The avatar reward's picture, or none.
    SpritePtr GetAvatarView(const std::string& avatarId) const;
    SpritePtr GetAvatarViewByServerId(std::int32_t serverId) const;
    /// Tracks "change_logo", stores the selection, marks the avatar confirmed, raises
    /// AvatarSelected then AvatarUpdated (also for the avatar already selected).
    void SelectAvatar(const std::string& avatarId);
    bool IsAvatarUnlocked(const std::string& avatarId) const override;
    /// Adds the id to the saved set and raises AvatarUnlocked, also when it was there.
    void UnlockAvatar(const std::string& avatarId) override;
    /// No avatar choice was confirmed yet.
    bool IsNotificationActive() const;

    /// The settings' avatars (empty ones without the block).
    static const ProfileAvatarsSettings& Settings();

private:
    static ProfileAvatarsData* Saved();
    AvatarEvent _avatarUpdated, _avatarUnlocked, _avatarSelected;
};

}  // namespace Game
