/*
 * Describes the stored form of the player's profile and of the avatar data nested in it. Profile
 * elements carry a write condition, the avatar ones do not.
 */
#include "state/ProfileData.h"

#include "platform/data/Members.h"

namespace Game {

void ProfileAvatarsData::Describe(Platform::Members<ProfileAvatarsData>& m) {
    m.Field("SelectedAvatar", &ProfileAvatarsData::SelectedAvatar)
        .Field("IsAvatarChanged", &ProfileAvatarsData::IsAvatarChanged)
        .Field("UnlockedAvatars", &ProfileAvatarsData::UnlockedAvatars);
}

void ProfileData::Describe(Platform::Members<ProfileData>& m) {
    // Each WriteIf belongs to the field before it. A profile with just a name set writes Name
    // alone.
    m.Field("Name", &ProfileData::Name).WriteIf([](const ProfileData& d) { return !d.Name.empty(); })
        .Field("IsNameChanged", &ProfileData::IsNameChanged).WriteIf([](const ProfileData& d) { return d.IsNameChanged; })
        .Field("AvatarsData", &ProfileData::AvatarsData).WriteIf([](const ProfileData& d) { return !d.AvatarsData.IsEmpty(); });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProfileAvatarsData);
PLATFORM_RECORD_CODEC(Game::ProfileData);
