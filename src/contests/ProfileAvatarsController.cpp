/*
 * Answers questions about avatars from two sources it reads afresh on each call: the settings say
 * which avatars exist, the save says which are unlocked and selected. Both can be absent. Without
 * settings an empty block stands in; without a save the reads fall back to simple defaults, and
 * the writes return before they change or raise anything.
 */
#include "contests/ProfileAvatarsController.h"

#include <algorithm>

#include "economy/EntityViews.h"
#include "economy/EntityViewsHandler.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/Network.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

const ProfileAvatarsSettings& ProfileAvatarsController::Settings() {
    // Static, because the function returns a reference that must outlive the call.
    static const ProfileAvatarsSettings none;
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return none;
    try {
        // An exception from either getter is answered with the empty block.
        return settings->ProfileSettings().AvatarsSettings();
    } catch (const std::exception&) {
        return none;
    }
}

ProfileAvatarsData* ProfileAvatarsController::Saved() {
    auto* save = GameSaveData::Instance();
    return save ? &save->ProfileData.AvatarsData : nullptr;
}

ProfileAvatarsController::ProfileAvatarsController() {
    auto* saved = Saved();
    if (!saved) return;
    const auto& settings = Settings();
    // Runs at each construction, so avatars added to the start-up list later also reach an
    // existing save. No event is raised for them.
    for (const auto& id : settings.UnlockedAvatars()) saved->UnlockedAvatars.Add(id);
    if (saved->SelectedAvatar.empty()) saved->SelectedAvatar = settings.DefaultAvatar();
}

std::vector<std::string> ProfileAvatarsController::GetVIPAvatars() const { return Settings().VIPAvatars(); }

std::vector<std::string> ProfileAvatarsController::GetUnlockedAvatars() const {
    const auto* saved = Saved();
    return saved ? std::vector<std::string>(saved->UnlockedAvatars.begin(), saved->UnlockedAvatars.end()) : std::vector<std::string>{};
}

// Available "fox, owl, fox, cat" with "owl" unlocked gives "fox, cat". Without a save nothing
// counts as unlocked, so the whole list is returned.
std::vector<std::string> ProfileAvatarsController::GetLockedAvatars() const {
    std::vector<std::string> locked;
    for (const auto& id : Settings().AvailableAvatars())
        if (!IsAvatarUnlocked(id) && std::find(locked.begin(), locked.end(), id) == locked.end()) locked.push_back(id);
    return locked;
}

std::string ProfileAvatarsController::GetSelectedAvatar() const {
    const auto* saved = Saved();
    return saved ? saved->SelectedAvatar : std::string();
}

std::int32_t ProfileAvatarsController::GetSelectedAvatarServerId() const { return Settings().GetServerIdByLocalId(GetSelectedAvatar()); }

ProfileAvatarsController::SpritePtr ProfileAvatarsController::GetAvatarView(const std::string& avatarId) const {
    auto* view = EntityViewsHandler::Instance().GetEntityView(EntityType::Avatar, avatarId, 1);
    // The cast gives null both for a missing view and for one that has no sprite.
    const auto* sprite = dynamic_cast<const ISpriteView*>(view);
    return sprite ? sprite->Icon() : nullptr;
}

ProfileAvatarsController::SpritePtr ProfileAvatarsController::GetAvatarViewByServerId(std::int32_t serverId) const {
    const auto id = Settings().GetLocalIdByServerId(serverId);
    return id ? GetAvatarView(*id) : nullptr;
}

void ProfileAvatarsController::SelectAvatar(const std::string& avatarId) {
    auto* saved = Saved();
    if (!saved) return;
    // Tracked before the assignment, since it reports the old avatar along with the new one.
    Wendax::Analytics::AnalyticsHelper::TrackProfileChangeLogo(saved->SelectedAvatar, avatarId);
    saved->SelectedAvatar = avatarId;
    saved->IsAvatarChanged = true;
    // Raised after the save is updated, so handlers that ask this class already see the new
    // selection.
    _avatarSelected.Raise(avatarId);
    _avatarUpdated.Raise(avatarId);
}

bool ProfileAvatarsController::IsAvatarUnlocked(const std::string& avatarId) const {
    const auto* saved = Saved();
    return saved && saved->UnlockedAvatars.Contains(avatarId);
}

void ProfileAvatarsController::UnlockAvatar(const std::string& avatarId) {
    auto* saved = Saved();
    if (!saved) return;
    saved->UnlockedAvatars.Add(avatarId);
    _avatarUnlocked.Raise(avatarId);
}

bool ProfileAvatarsController::IsNotificationActive() const {
    const auto* saved = Saved();
    // The default avatar set by the constructor does not count as a choice: IsAvatarChanged is set
    // in SelectAvatar. Without a save the notification is active.
    return !saved || !saved->IsAvatarChanged;
}

}  // namespace Game
