/*
 * Binds the popup's switch and its per-level entries to their element names, and finds the entry
 * for a level by a linear search.
 */
#include "state/AdsInformationPopupSettings.h"

namespace Game {

void AdsInformationPopupData::Describe(Platform::Members<AdsInformationPopupData>& m) {
    m.Field("_showAtLevel", &AdsInformationPopupData::_showAtLevel)
        .Field("_playButtonAction", &AdsInformationPopupData::_playButtonAction)
        .Field("_exploreButtonAction", &AdsInformationPopupData::_exploreButtonAction);
}

// The pointer leads into the settings' own vector, so it must not be kept across a change to that
// list. The search ignores _isPopupEnabled, which callers have to test themselves.
const AdsInformationPopupData* AdsInformationPopupSettings::GetAdsInformationPopupDataForLevel(std::int32_t level) const {
    for (const auto& entry : _adsInformationPopupData)
        if (entry.ShowAtLevel() == level) return &entry;
    return nullptr;
}

void AdsInformationPopupSettings::Describe(Platform::Members<AdsInformationPopupSettings>& m) {
    m.Field("_isPopupEnabled", &AdsInformationPopupSettings::_isPopupEnabled)
        .Field("_adsInformationPopupData", &AdsInformationPopupSettings::_adsInformationPopupData);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::AdsInformationPopupData);
PLATFORM_RECORD_CODEC(Game::AdsInformationPopupSettings);
