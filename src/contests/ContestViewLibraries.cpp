/*
 * Loads three picture libraries from named resources and finds their entries by key. Each Describe
 * pairs data field names with members, and each ReadAsset fills a library from a JSON document.
 * The lookups scan from the front, so the first of several equal keys wins, and they return
 * pointers into the library's own vector. An unknown avatar or cup gives null, while an unknown
 * event falls back to an entry.
 */
#include "contests/ContestViewLibraries.h"

#include "economy/ContentAssetReading.h"

namespace Game {

void ProfileAvatarViewSettings::Describe(Platform::Members<ProfileAvatarViewSettings>& m) {
    m.Field("_eventId", &ProfileAvatarViewSettings::_eventId).Field("_view", &ProfileAvatarViewSettings::_view);
}

ProfileAvatarViewsLibrary* ProfileAvatarViewsLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<ProfileAvatarViewsLibrary>(ResourceName);
}

void ProfileAvatarViewsLibrary::ReadAsset(const Platform::JsonValue& document) {
    ContentAssetReading::ReadMembers(*this, document, ResourceName);
}

// The result stays valid only while _viewSettings is unchanged; callers must not keep it across
// another read.
const ProfileAvatarViewSettings* ProfileAvatarViewsLibrary::ViewSettingsByEventId(const std::string& avatarId) const {
    for (const auto& settings : _viewSettings)
        if (settings._eventId == avatarId) return &settings;
    return nullptr;
}

void ProfileAvatarViewsLibrary::Describe(Platform::Members<ProfileAvatarViewsLibrary>& m) {
    m.Field("_viewSettings", &ProfileAvatarViewsLibrary::_viewSettings).Field("_rewardView", &ProfileAvatarViewsLibrary::_rewardView);
}

void CupDescriptor::Describe(Platform::Members<CupDescriptor>& m) {
    m.Field("_cupType", &CupDescriptor::_cupType).Field("_bigIcon", &CupDescriptor::_bigIcon).Field("_object3D", &CupDescriptor::_object3D);
}

CupLibrary* CupLibrary::Instance() { return ContentAssetReading::LoadLibrary<CupLibrary>(ResourceName); }

void CupLibrary::ReadAsset(const Platform::JsonValue& document) { ContentAssetReading::ReadMembers(*this, document, ResourceName); }

// The key is compared as a plain integer, so a descriptor left at its default type 0 matches a
// request for 0.
const CupDescriptor* CupLibrary::GetCupDescriptor(std::int32_t cupType) const {
    for (const auto& cup : _cups)
        if (cup._cupType == cupType) return &cup;
    return nullptr;
}

void CupLibrary::Describe(Platform::Members<CupLibrary>& m) { m.Field("_cups", &CupLibrary::_cups); }

void LiveOpsEventViewSettings::Describe(Platform::Members<LiveOpsEventViewSettings>& m) {
    m.Field("Id", &LiveOpsEventViewSettings::Id).Field("View", &LiveOpsEventViewSettings::View);
}

LiveOpsEventsViewLibrary* LiveOpsEventsViewLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<LiveOpsEventsViewLibrary>(ResourceName);
}

void LiveOpsEventsViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    // The whole list is replaced, which invalidates pointers handed out by earlier lookups.
    _viewSettings = ContentAssetReading::ReadEntries<LiveOpsEventViewSettings>(document, "_viewSettings", ResourceName);
}

const LiveOpsEventViewSettings* LiveOpsEventsViewLibrary::GetViewSettingsByEventId(const std::string& eventId) const {
    for (const auto& settings : _viewSettings)
        if (settings.Id == eventId) return &settings;
    // With entries "a" and "b", asking for "c" returns "a". The order of entries therefore
    // matters, and a caller that needs an exact match must compare Id itself.
    return _viewSettings.empty() ? nullptr : &_viewSettings.front();
}

void LiveOpsEventsViewLibrary::Describe(Platform::Members<LiveOpsEventsViewLibrary>& m) {
    m.Field("_viewSettings", &LiveOpsEventsViewLibrary::_viewSettings);
}

}  // namespace Game
