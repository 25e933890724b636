#pragma once
// The player save's element "CurrencyPackTransfersData": the currency packs waiting to be
// delivered, in the order they were added. Other elements pass through (see OpenRecord).
#include <cstdint>
#include <vector>

#include "platform/data/DateTime.h"
#include "state/Currency.h"
#include "state/OpenRecord.h"

namespace Game {

/// An amount of a currency delivered at a time of the server's clock.
struct CurrencyPackTransfer {
    Platform::DateTime GetTime;
    Game::Currency Currency = Game::Currency::Gems;
    std::int32_t Amount = 0;

    /// The delivery time is not after `time`.
    bool IsReady(Platform::DateTime time) const { return GetTime <= time; }
    bool operator==(const CurrencyPackTransfer&) const = default;

    static void Describe(Platform::Members<CurrencyPackTransfer>& m);
};

class CurrencyPackTransfersData : public OpenRecord<CurrencyPackTransfersData> {
public:
    std::vector<CurrencyPackTransfer> PackTransfers;

    static void Describe(Platform::Members<CurrencyPackTransfersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransfer);
PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransfersData);
