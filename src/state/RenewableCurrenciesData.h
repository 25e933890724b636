#pragma once
// The player save's element "RenewableCurrenciesData": the currencies that refill over time. It
// declares no member yet, so it keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RenewableCurrenciesData : public OpenRecord<RenewableCurrenciesData> {
public:
    static void Describe(Platform::Members<RenewableCurrenciesData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrenciesData);
