#pragma once
// The settings hub's block "_profileSettings": the avatars every player owns, those to unlock and
// the VIP ones with their server numbering, and the profile gallery. Remote configuration joins
// into it; elements it does not declare pass through (see OpenRecord).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"

namespace Game {

/// "_id": an avatar entry kept with the settings (nothing reads it).
struct ProfileAvatarEntry {
    std::string _id;
    static void Describe(Platform::Members<ProfileAvatarEntry>& m);
};

/// "_defaultAvatar", "_unlockedAvatars", "_availableAvatars", "_vipAvatars", "_avatars".
class ProfileAvatarsSettings {
public:
    const std::string& DefaultAvatar() const { return _defaultAvatar; }
    const std::vector<std::string>& UnlockedAvatars() const { return _unlockedAvatars; }
    const std::vector<std::string>& AvailableAvatars() const { return _availableAvatars; }
    const std::vector<std::string>& VIPAvatars() const { return _vipAvatars; }
    const std::vector<ProfileAvatarEntry>& Avatars() const { return _avatars; }

    /// The avatar's 0-based place in the available avatars followed by the VIP ones; an unknown
    /// id gives 0. The numbering is made on first use and kept (a repeated id keeps its first
    /// place, logged once).
    std::int32_t GetServerIdByLocalId(const std::string& avatarId) const;
    /// The id at that place; an unknown number gives the first id, and none without avatars.
    std::optional<std::string> GetLocalIdByServerId(std::int32_t serverId) const;

    static void Describe(Platform::Members<ProfileAvatarsSettings>& m);

    std::string _defaultAvatar;
    std::vector<std::string> _unlockedAvatars;
    std::vector<std::string> _availableAvatars;
    std::vector<std::string> _vipAvatars;
    std::vector<ProfileAvatarEntry> _avatars;

private:
    void BuildServerIds() const;
    mutable bool _serverIdsBuilt = false;
    mutable std::vector<std::string> _serverOrder;
    mutable std::unordered_map<std::string, std::int32_t> _serverIds;
};

/// "_unloadPreviewsStartIndex": gallery entries from here on give back their pictures on close.
struct ProfileGallerySettings {
    std::int32_t _unloadPreviewsStartIndex = 0;
    std::int32_t UnloadPreviewsStartIndex() const { return _unloadPreviewsStartIndex; }
    static void Describe(Platform::Members<ProfileGallerySettings>& m);
};

class ProfileSettings : public OpenRecord<ProfileSettings> {
public:
    ProfileAvatarsSettings _avatarsSettings;
    ProfileGallerySettings _gallerySettings;
    const ProfileAvatarsSettings& AvatarsSettings() const { return _avatarsSettings; }
    const ProfileGallerySettings& GallerySettings() const { return _gallerySettings; }

    static void Describe(Platform::Members<ProfileSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProfileSettings);
