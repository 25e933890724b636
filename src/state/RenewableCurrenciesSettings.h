#pragma once
// The settings hub's block "_renewableCurrenciesSettings": the currencies that refill over time. It
// declares no member yet, so it keeps its whole document, and remote configuration joins into it
// (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RenewableCurrenciesSettings : public OpenRecord<RenewableCurrenciesSettings> {
public:
    static void Describe(Platform::Members<RenewableCurrenciesSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrenciesSettings);
