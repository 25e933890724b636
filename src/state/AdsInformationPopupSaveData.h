#pragma once
// The player save's element "AdsInformationPopupSaveData": the progress levels at which the ads
// information popup was shown, so that each shows it once. Other elements pass through (see
// OpenRecord).
#include <cstdint>
#include <vector>

#include "platform/data/Members.h"
#include "state/OpenRecord.h"

namespace Game {

class AdsInformationPopupSaveData : public OpenRecord<AdsInformationPopupSaveData> {
public:
    bool AdsInformationPopupWasShown(std::int32_t level) const;
    /// Adds the level once.
    void AddAdsInformationPopupLevels(std::int32_t level);

    static void Describe(Platform::Members<AdsInformationPopupSaveData>& m);

    /// A set: each level at most once.
    std::vector<std::int32_t> _adsInformationPopupLevels;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::AdsInformationPopupSaveData);
