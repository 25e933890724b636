#pragma once
// The pictures of the profile's avatars, of the contests' cups and of the contests themselves:
// resources "ProfileAvatarViewsLibrary", "CupLibrary" and "LiveOpsEventsViewLibrary".
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"

namespace Game {

/// Elements "_eventId" (the avatar id) and "_view" (sprite name).
struct ProfileAvatarViewSettings {
    std::string _eventId;
    std::string _view;
    static void Describe(Platform::Members<ProfileAvatarViewSettings>& m);
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class ProfileAvatarViewsLibrary : public Wendax::ScriptableSingleton<ProfileAvatarViewsLibrary> {
public:
    static constexpr const char* ResourceName = "ProfileAvatarViewsLibrary";
    static ProfileAvatarViewsLibrary* Instance();
    void ReadAsset(const Platform::JsonValue& document);
    /// The view settings of an avatar id; null for one it does not hold.
    const ProfileAvatarViewSettings* ViewSettingsByEventId(const std::string& avatarId) const;
    /// The template object of avatar rewards.
    const std::string& RewardView() const { return _rewardView; }

    static void Describe(Platform::Members<ProfileAvatarViewsLibrary>& m);
    std::vector<ProfileAvatarViewSettings> _viewSettings;
    std::string _rewardView;
};

/// Elements "_cupType" (Gold 1, Silver 2, Bronze 3), "_bigIcon" (sprite name), "_object3D".
struct CupDescriptor {
    std::int32_t _cupType = 0;
    std::string _bigIcon;
    std::string _object3D;
    static void Describe(Platform::Members<CupDescriptor>& m);
};

class CupLibrary : public Wendax::ScriptableSingleton<CupLibrary> {
public:
    static constexpr const char* ResourceName = "CupLibrary";
    static CupLibrary* Instance();
    void ReadAsset(const Platform::JsonValue& document);
    /// The first descriptor of the cup type; null for none.
    const CupDescriptor* GetCupDescriptor(std::int32_t cupType) const;

    static void Describe(Platform::Members<CupLibrary>& m);
    std::vector<CupDescriptor> _cups;
};

/// Elements "Id" (a contest's preview id) and "View" (sprite name).
struct LiveOpsEventViewSettings {
    std::string Id;
    std::string View;
    static void Describe(Platform::Members<LiveOpsEventViewSettings>& m);
};

class LiveOpsEventsViewLibrary : public Wendax::ScriptableSingleton<LiveOpsEventsViewLibrary> {
public:
    static constexpr const char* ResourceName = "LiveOpsEventsViewLibrary";
    static LiveOpsEventsViewLibrary* Instance();
    void ReadAsset(const Platform::JsonValue& document);
    /// The entry of the id, else the first entry; null without entries.
    const LiveOpsEventViewSettings* GetViewSettingsByEventId(const std::string& eventId) const;

    static void Describe(Platform::Members<LiveOpsEventsViewLibrary>& m);
    std::vector<LiveOpsEventViewSettings> _viewSettings;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LiveOpsEventsViewLibrary, "Game.LiveOpsEventsViewLibrary")
PLATFORM_TYPE_NAME(Game::ProfileAvatarViewsLibrary, "Game.ProfileAvatarViewsLibrary")
PLATFORM_TYPE_NAME(Game::CupLibrary, "Game.CupLibrary")
