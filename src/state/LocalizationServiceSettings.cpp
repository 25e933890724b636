/*
 * Binds the block's two members to their stored element names and defines the codec through which
 * the block is read and written.
 */
#include "state/LocalizationServiceSettings.h"

namespace Game {

void LocalizationServiceSettings::Describe(Platform::Members<LocalizationServiceSettings>& m) {
    m.Field("_isCurrentCultureSwitchAvailable", &LocalizationServiceSettings::_isCurrentCultureSwitchAvailable)
        .Field("_availableCultures", &LocalizationServiceSettings::_availableCultures);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LocalizationServiceSettings);
