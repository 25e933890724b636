#include "store/StoreOffers.h"

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/tween/Tweens.h"

namespace Game {

BundleOfferViewsLibrary& BundleOfferViewsLibrary::Instance() {
    static BundleOfferViewsLibrary library;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { library = {}; });
    return library;
}

void BundleOfferViewsLibrary::Add(BundleOfferViewDescriptor descriptor) {
    const auto id = descriptor.OfferId;
    if (!_byId.emplace(id, std::move(descriptor)).second)
        Platform::Console::LogError("BundleOfferViewsLibrary: the offer '" + id + "' has two descriptors; the first is kept.");
}

const BundleOfferViewDescriptor* BundleOfferViewsLibrary::Find(const std::string& offerId) const {
    const auto found = _byId.find(offerId);
    return found == _byId.end() ? nullptr : &found->second;
}

const BundleOfferViewDescriptor& BundleOfferViewsLibrary::GetBundleOfferViewDescriptor(const std::string& offerId) const {
    auto found = _byId.find(offerId);
    if (found == _byId.end()) throw Platform::KeyNotFoundException("The bundle offer '" + offerId + "' has no view descriptor.");
    return found->second;
}

void StoreScreenBundleOffer::Initialize(const IAPBundleOfferSettings& settings, const BundleOfferViewDescriptor& descriptor,
                                        std::optional<IAPStoreProductSpecialOffer> specialOffer, std::string placement, std::string source,
                                        float flareDelay, std::optional<EntityAnalyticsData>, StoreProductPurchaseFeedbackHandler*) {
    _settings = settings;
    _descriptor = descriptor;
    _specialOffer = std::move(specialOffer);
    _placement = std::move(placement);
    _source = std::move(source);
    _flareDelay = flareDelay;
}

void StoreScreenBundleOffer::StartPlayFx() {
    Platform::ObjectRef<StoreScreenBundleOffer> self(this);
    Platform::Tweening::Tweens::DelayedCall(_flareDelay, [self] {
        if (self) self->_flarePlayed = true;
    }, true).SetId(this);
}

void StoreScreenBundleOffer::CompletePurchase() {
    const EntityAnalyticsData analytics{_placement, std::nullopt};
    for (const auto& reward : _settings._rewards)
        if (auto entity = EntitiesHelper::GetEntity(reward)) entity->Give(&analytics, nullptr);
    _bundlePurchaseCompleted.Raise(_settings);
}

void StoreScreenBundleOffer::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

StoreScreenBundleOffer& BundleOffersFactory::GetBundleOffer(IAPBundleOfferType offerType) const {
    for (const auto& entry : _offers)
        if (entry.offerType == offerType && entry.card) return *entry.card.Get();
    throw Platform::InvalidOperationException("No bundle card matches the offer type " + std::to_string(static_cast<std::int32_t>(offerType)) + ".");
}

}  // namespace Game
