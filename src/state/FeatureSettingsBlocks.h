#pragma once
// Settings blocks of the hub owned by features that declare their members as they are built.
// Until then each keeps its whole document (see OpenRecord): the content and remote
// configuration reach it unchanged, joined object by object.
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "state/EnergySettings.h"
#include "state/InventorySettings.h"
#include "state/OpenRecord.h"
#include "state/ProgressSettings.h"
#include "state/RedecorSettings.h"
#include "state/ResourcesSettings.h"
#include "state/RewardsSettings.h"
// The reminders' block is the notifications service's own record (header only).
#include "services/notifications/LocalNotificationsSettings.h"

namespace Game {

GAME_DECLARE_OPEN_RECORD(BackendSettings)
GAME_DECLARE_OPEN_RECORD(CloudSaveSettings)
GAME_DECLARE_OPEN_RECORD(ProfileSettings)
GAME_DECLARE_OPEN_RECORD(VoteSettings)
GAME_DECLARE_OPEN_RECORD(AdsInformationPopupSettings)
GAME_DECLARE_OPEN_RECORD(ProductsSettings)
GAME_DECLARE_OPEN_RECORD(MapSettings)
GAME_DECLARE_OPEN_RECORD(IAPSettings)
GAME_DECLARE_OPEN_RECORD(MissionsSettings)
GAME_DECLARE_OPEN_RECORD(GameEventsSettings)
GAME_DECLARE_OPEN_RECORD(RecyclingSettings)
GAME_DECLARE_OPEN_RECORD(HouseOffersSettings)
GAME_DECLARE_OPEN_RECORD(NarrativeSettings)
GAME_DECLARE_OPEN_RECORD(LevelRewardsSettings)
GAME_DECLARE_OPEN_RECORD(RenewableCurrenciesSettings)
GAME_DECLARE_OPEN_RECORD(CurrencyPackTransfersSettings)
GAME_DECLARE_OPEN_RECORD(LiveOpsSettings)

/// The player's language choice: whether it is offered, and among which cultures (empty: all the
/// localization service supports).
class LocalizationServiceSettings : public OpenRecord<LocalizationServiceSettings> {
public:
    bool _isCurrentCultureSwitchAvailable = false;
    std::vector<std::string> _availableCultures;

    bool IsCurrentCultureSwitchAvailable() const { return _isCurrentCultureSwitchAvailable; }
    const std::vector<std::string>& AvailableCultures() const { return _availableCultures; }

    static void Describe(Platform::Members<LocalizationServiceSettings>& m) {
        m.Field("_isCurrentCultureSwitchAvailable", &LocalizationServiceSettings::_isCurrentCultureSwitchAvailable)
            .Field("_availableCultures", &LocalizationServiceSettings::_availableCultures);
    }
};

}  // namespace Game
