/*
 * Numbers the avatars for the server and translates between those numbers and avatar ids. Both
 * translations first make sure the shared numbering exists, then read it: one by id, the other by
 * place. The rest describes the settings block and its nested parts for storage.
 */
#include "state/ProfileSettings.h"

#include "platform/core/Console.h"
#include "platform/data/Members.h"

namespace Game {

void ProfileAvatarEntry::Describe(Platform::Members<ProfileAvatarEntry>& m) { m.Field("_id", &ProfileAvatarEntry::_id); }

void ProfileAvatarsSettings::BuildServerIds() const {
    if (_serverIdsBuilt) return;
    // The flag is not cleared again, so the avatar lists must be complete before the first
    // translation; later changes to them do not alter the numbering.
    _serverIdsBuilt = true;
    _serverOrder = _availableAvatars;
    _serverOrder.insert(_serverOrder.end(), _vipAvatars.begin(), _vipAvatars.end());
    // With available a, b and VIP c, a, the ids get a 0, b 1 and c 2. The second a still takes up
    // place 3, so number 3 also translates back to a.
    for (std::size_t i = 0; i < _serverOrder.size(); ++i)
        if (!_serverIds.try_emplace(_serverOrder[i], static_cast<std::int32_t>(i)).second)
            Platform::Console::LogWarning("Profile avatars: the avatar '" + _serverOrder[i] + "' is listed twice; it keeps the server id " +
                                          std::to_string(_serverIds[_serverOrder[i]]) + ".");
}

std::int32_t ProfileAvatarsSettings::GetServerIdByLocalId(const std::string& avatarId) const {
    BuildServerIds();
    const auto found = _serverIds.find(avatarId);
    // The 0 for an unknown id is also the first avatar's number, so a caller cannot tell the two
    // apart.
    return found == _serverIds.end() ? 0 : found->second;
}

std::optional<std::string> ProfileAvatarsSettings::GetLocalIdByServerId(std::int32_t serverId) const {
    BuildServerIds();
    // This has to come before the fallback below, as front() needs at least one element.
    if (_serverOrder.empty()) return std::nullopt;
    if (serverId < 0 || static_cast<std::size_t>(serverId) >= _serverOrder.size()) return _serverOrder.front();
    return _serverOrder[static_cast<std::size_t>(serverId)];
}

void ProfileAvatarsSettings::Describe(Platform::Members<ProfileAvatarsSettings>& m) {
    m.Field("_defaultAvatar", &ProfileAvatarsSettings::_defaultAvatar)
        .Field("_unlockedAvatars", &ProfileAvatarsSettings::_unlockedAvatars)
        .Field("_availableAvatars", &ProfileAvatarsSettings::_availableAvatars)
        .Field("_vipAvatars", &ProfileAvatarsSettings::_vipAvatars)
        .Field("_avatars", &ProfileAvatarsSettings::_avatars);
}

void ProfileGallerySettings::Describe(Platform::Members<ProfileGallerySettings>& m) {
    m.Field("_unloadPreviewsStartIndex", &ProfileGallerySettings::_unloadPreviewsStartIndex);
}

void ProfileSettings::Describe(Platform::Members<ProfileSettings>& m) {
    m.Field("_avatarsSettings", &ProfileSettings::_avatarsSettings).Field("_gallerySettings", &ProfileSettings::_gallerySettings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProfileSettings);
