/*
 * Keeps the list of levels already shown and binds it to its save element; adding goes through the
 * lookup, which is what keeps the list free of duplicates.
 */
#include "state/AdsInformationPopupSaveData.h"

#include <algorithm>

namespace Game {

bool AdsInformationPopupSaveData::AdsInformationPopupWasShown(std::int32_t level) const {
    return std::find(_adsInformationPopupLevels.begin(), _adsInformationPopupLevels.end(), level) != _adsInformationPopupLevels.end();
}

void AdsInformationPopupSaveData::AddAdsInformationPopupLevels(std::int32_t level) {
    // Adding 5 to {3, 5} changes nothing, while adding 7 gives {3, 5, 7}; a direct push to the
    // public vector would bypass this check.
    if (!AdsInformationPopupWasShown(level)) _adsInformationPopupLevels.push_back(level);
}

void AdsInformationPopupSaveData::Describe(Platform::Members<AdsInformationPopupSaveData>& m) {
    // Written once a level is recorded, so a save without one keeps its form.
    m.Field("_adsInformationPopupLevels", &AdsInformationPopupSaveData::_adsInformationPopupLevels)
        .WriteIf([](const AdsInformationPopupSaveData& data) { return !data._adsInformationPopupLevels.empty(); });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::AdsInformationPopupSaveData);
