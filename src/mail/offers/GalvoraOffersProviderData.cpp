#include "mail/offers/GalvoraOffersProviderData.h"

#include "platform/data/Members.h"

namespace Wendax::Offers {

GalvoraOfferModel* GalvoraOffersProviderData::FindOffer(const std::string& id) {
    if (!Offers) return nullptr;
    for (auto& model : *Offers)
        if (model.Id() == id) return &model;
    return nullptr;
}

void GalvoraOffersProviderData::Describe(Platform::Members<GalvoraOffersProviderData>& m) {
    m.Field("Offers", &GalvoraOffersProviderData::Offers).OmitWhenNone();
    m.Field("LastResponseHash", &GalvoraOffersProviderData::LastResponseHash).OmitWhenNone();
}

}  // namespace Wendax::Offers

PLATFORM_RECORD_CODEC(Wendax::Offers::GalvoraOffersProviderData);
