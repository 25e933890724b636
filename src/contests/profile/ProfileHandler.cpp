/*
 * Keeps one shared profile handler that reads and writes the name in the current save and owns the
 * avatars controller. A name change goes into the save first and is then announced, so listeners
 * that read the handler again see the new state. The economy's link forwards to the same
 * controller, and the avatar component redraws from it on each avatar update.
 */
#include "contests/profile/ProfileHandler.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "economy/EntityViews.h"
#include "economy/EntityViewsHandler.h"
#include "platform/core/ProcessState.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/RoundedRectImage.h"

namespace Game {

// --- the handler ---

ProfileHandler& ProfileHandler::Instance() {
    static std::unique_ptr<ProfileHandler> instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { instance.reset(); });
    // Instance must not be called while the constructor runs, because the pointer is still empty
    // then. After the process-state reset, the next call makes a new handler and repeats the
    // blank-name check.
    if (!instance) instance.reset(new ProfileHandler());
    return *instance;
}

std::string ProfileHandler::MakeDefaultName() {
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<std::int32_t> number(0, 2147483646);
    return "Player" + std::to_string(number(generator));
}

ProfileHandler::ProfileHandler() {
    auto* data = Data();
    if (!data) return;
    // An empty name counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter keeps bytes above 127 valid for isspace.
    const bool blank = std::all_of(data->Name.begin(), data->Name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) data->Name = MakeDefaultName();
}

ProfileData* ProfileHandler::Data() const {
    auto* save = GameSaveData::Instance();
    return save ? &save->ProfileData : nullptr;
}

std::string ProfileHandler::UserName() const {
    const auto* data = Data();
    return data ? data->Name : std::string();
}

void ProfileHandler::ChangeName(const std::string& name) {
    auto* data = Data();
    if (!data) return;
    // Tracked before the store because the event needs the old name as well as the new one.
    Wendax::Analytics::AnalyticsHelper::TrackProfileChangeName(data->Name, name);
    data->Name = name;
    data->IsNameChanged = true;
    _nameChanged.Raise(name);
}

bool ProfileHandler::IsNameChanged() const {
    const auto* data = Data();
    return data && data->IsNameChanged;
}

bool ProfileHandler::IsNotificationsActive() const { return !IsNameChanged() || _avatars.IsNotificationActive(); }

bool ProfileAvatarsLink::IsAvatarUnlocked(const std::string& avatarId) const {
    return ProfileHandler::Instance().AvatarsController().IsAvatarUnlocked(avatarId);
}

void ProfileAvatarsLink::UnlockAvatar(const std::string& avatarId) { ProfileHandler::Instance().AvatarsController().UnlockAvatar(avatarId); }

// --- the avatar component ---

void ProfileAvatar::DeferredAwake() {
    auto& avatars = ProfileHandler::Instance().AvatarsController();
    Show(avatars.GetSelectedAvatarView());
    _subscription.emplace(avatars.AvatarUpdated().Subscribe([this](const std::string& id) {
        Show(ProfileHandler::Instance().AvatarsController().GetAvatarView(id));
    }));
}

void ProfileAvatar::DeferredOnDestroy() { _subscription.reset(); }

void ProfileAvatar::Show(std::shared_ptr<const Platform::Sprite> sprite) {
    // The component keeps its own share of the sprite, so Shown answers even when the object has
    // no rounded image.
    _shown = sprite;
    if (auto* image = GetComponent<Wendax::UI::RoundedRectSourceImage>()) image->SetSprite(std::move(sprite));
}

}  // namespace Game
