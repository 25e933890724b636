/*
 * Ties the stored element names of a single transfer, and of the list that holds the transfers, to
 * their members, then defines at global scope the two codecs that the header declares.
 */
#include "state/CurrencyPackTransfersData.h"

#include "platform/data/Members.h"

namespace Game {

void CurrencyPackTransfer::Describe(Platform::Members<CurrencyPackTransfer>& m) {
    m.Field("GetTime", &CurrencyPackTransfer::GetTime).Field("Currency", &CurrencyPackTransfer::Currency).Field("Amount", &CurrencyPackTransfer::Amount);
}

void CurrencyPackTransfersData::Describe(Platform::Members<CurrencyPackTransfersData>& m) {
    m.Field("PackTransfers", &CurrencyPackTransfersData::PackTransfers);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CurrencyPackTransfer);
PLATFORM_RECORD_CODEC(Game::CurrencyPackTransfersData);
