/*
 * Builds plain reward definitions and describes both forms for the codec. The detailed form takes
 * over the plain form's fields and adds its key, so a field added to the plain form reaches both.
 */
#include "state/RewardSettings.h"

#include "platform/data/Members.h"
#include "state/FloatConverters.h"

namespace Game {

RewardSettings RewardSettings::Create(EntityType rewardType, std::string id, std::int32_t value) {
    RewardSettings settings;
    settings._rewardType = rewardType;
    settings._id = std::move(id);
    settings._value = value;
    return settings;
}

void RewardSettings::Describe(Platform::Members<RewardSettings>& m) {
    // The converter on the amount accepts fractions: 2.6 is read as 3, 2.5 as 2 and 3.5 as 4.
    m.Field("_rewardType", &RewardSettings::_rewardType)
        .Field("_id", &RewardSettings::_id)
        .Field("_value", &RewardSettings::_value, JsonFloatToIntConverter{});
}

void DetailedRewardSettings::Describe(Platform::Members<DetailedRewardSettings>& m) {
    m.Base<RewardSettings>().Field("_descriptionKey", &DetailedRewardSettings::_descriptionKey);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RewardSettings);
PLATFORM_RECORD_CODEC(Game::DetailedRewardSettings);
