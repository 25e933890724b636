#pragma once
// The settings hub's block "_adsInformationPopupSettings": the ads information popup, on or off,
// and the progress levels that show it with the actions of its two buttons. Other elements pass
// through (see OpenRecord).
#include <cstdint>
#include <vector>

#include "platform/data/Members.h"
#include "state/OpenRecord.h"

namespace Game {

/// What a button of the popup does; any other value only closes it.
enum class AdsInformationButtonAction : std::int32_t { None = 0, PlayInterstitial = 1, ShowStore = 3 };

class AdsInformationPopupData {
public:
    /// Completed global missions at which the popup shows.
    std::int32_t ShowAtLevel() const { return _showAtLevel; }
    AdsInformationButtonAction PlayButtonAction() const { return _playButtonAction; }
    AdsInformationButtonAction ExploreButtonAction() const { return _exploreButtonAction; }

    static void Describe(Platform::Members<AdsInformationPopupData>& m);

    std::int32_t _showAtLevel = 0;
    AdsInformationButtonAction _playButtonAction = AdsInformationButtonAction::None;
    AdsInformationButtonAction _exploreButtonAction = AdsInformationButtonAction::None;
};

class AdsInformationPopupSettings : public OpenRecord<AdsInformationPopupSettings> {
public:
    bool IsPopupEnabled() const { return _isPopupEnabled; }
    /// Whether any entry shows at the level.
    bool IsNeedShowAtLevel(std::int32_t level) const { return GetAdsInformationPopupDataForLevel(level) != nullptr; }
    /// The first entry, in list order, of the level; null without one.
    const AdsInformationPopupData* GetAdsInformationPopupDataForLevel(std::int32_t level) const;

    static void Describe(Platform::Members<AdsInformationPopupSettings>& m);

    bool _isPopupEnabled = false;
    std::vector<AdsInformationPopupData> _adsInformationPopupData;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::AdsInformationPopupData);
PLATFORM_EXTERN_RECORD_CODEC(Game::AdsInformationPopupSettings);
