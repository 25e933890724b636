#pragma once
// The server offers provider's record inside "offers-service.json", under "GalvoraOffersProvider".
#include <optional>
#include <string>
#include <vector>

#include "mail/offers/GalvoraOfferModel.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Offers {

/// {"Offers": [...], "LastResponseHash": "..."}, each left out while none.
class GalvoraOffersProviderData {
public:
    /// The records of the last refresh, in response order.
    std::optional<std::vector<GalvoraOfferModel>> Offers;
    /// The hash of the last fetch's answer.
    std::optional<std::string> LastResponseHash;

    void Clear() {
        Offers.reset();
        LastResponseHash.reset();
    }
    /// The first stored record with that id, or null.
    GalvoraOfferModel* FindOffer(const std::string& id);

    static void Describe(Platform::Members<GalvoraOffersProviderData>& m);
};

}  // namespace Wendax::Offers

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Offers::GalvoraOffersProviderData);
