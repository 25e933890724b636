#pragma once
// The settings hub's block "_localizationServiceSettings": the player's language choice. What it
// does not declare is kept, and remote configuration joins into it (see OpenRecord).
#include <string>
#include <vector>

#include "state/OpenRecord.h"

namespace Game {

/// Whether the choice is offered, and among which cultures (empty: all the localization service
/// supports).
class LocalizationServiceSettings : public OpenRecord<LocalizationServiceSettings> {
public:
    bool _isCurrentCultureSwitchAvailable = false;
    std::vector<std::string> _availableCultures;

    bool IsCurrentCultureSwitchAvailable() const { return _isCurrentCultureSwitchAvailable; }
    const std::vector<std::string>& AvailableCultures() const { return _availableCultures; }

    static void Describe(Platform::Members<LocalizationServiceSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LocalizationServiceSettings);
