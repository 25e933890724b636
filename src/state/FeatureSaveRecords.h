#pragma once
// Sub-records of the player save owned by features that declare their members as they are built.
// Until then each keeps its whole document as it was read (see OpenRecord), so a load and a save
// never lose a player's state.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Members.h"
#include "state/EnergySaveData.h"
#include "state/InventorySaveData.h"
#include "state/OpenRecord.h"
#include "state/RedecorSaveData.h"

namespace Game {

GAME_DECLARE_OPEN_RECORD(RenewableCurrenciesData)
GAME_DECLARE_OPEN_RECORD(CurrencyPackTransfersData)
GAME_DECLARE_OPEN_RECORD(ProfileData)
GAME_DECLARE_OPEN_RECORD(LiveOpsSaveData)
GAME_DECLARE_OPEN_RECORD(AdsInformationPopupSaveData)
GAME_DECLARE_OPEN_RECORD(NarrativeData)
GAME_DECLARE_OPEN_RECORD(GameEventsData)
GAME_DECLARE_OPEN_RECORD(HouseOffersData)
GAME_DECLARE_OPEN_RECORD(StoreOffersData)

/// The culture the player chose; none until the player chooses one.
class LocalizationServiceData : public OpenRecord<LocalizationServiceData> {
public:
    std::optional<std::string> CurrentCultureName;

    static void Describe(Platform::Members<LocalizationServiceData>& m) {
        m.Field("CurrentCultureName", &LocalizationServiceData::CurrentCultureName)
            .WriteIf([](const LocalizationServiceData& data) { return data.CurrentCultureName.has_value(); });
    }
};

/// Design voting; its global cycle count starts at 1.
class VotingSaveData : public OpenRecord<VotingSaveData> {
public:
    std::int32_t GlobalCyclesCount = 1;

    static void Describe(Platform::Members<VotingSaveData>& m) { m.Field("GlobalCyclesCount", &VotingSaveData::GlobalCyclesCount); }
};

}  // namespace Game
