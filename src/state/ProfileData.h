#pragma once
// The player save's element "ProfileData": the player's display name and avatars. Elements it
// does not declare pass through as they were read (see OpenRecord).
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"

namespace Game {

/// "SelectedAvatar", "IsAvatarChanged" (an avatar choice was confirmed once), "UnlockedAvatars"
/// (no repeats, in the order added).
struct ProfileAvatarsData {
    std::string SelectedAvatar;
    bool IsAvatarChanged = false;
    OrderedSet<std::string> UnlockedAvatars;

    bool IsEmpty() const { return SelectedAvatar.empty() && !IsAvatarChanged && UnlockedAvatars.empty(); }
    static void Describe(Platform::Members<ProfileAvatarsData>& m);
};

/// "Name", "IsNameChanged" (changed once at least), "AvatarsData"; each written once it holds
/// something, so a save without a profile keeps its stored form.
class ProfileData : public OpenRecord<ProfileData> {
public:
    std::string Name;
    bool IsNameChanged = false;
    ProfileAvatarsData AvatarsData;

    static void Describe(Platform::Members<ProfileData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProfileAvatarsData);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProfileData);
