#pragma once
// The store's shared pieces: bundle cards with their factory and view descriptors; the feedback
// that flies bought packs, energy and experience to a target is economy's.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/BundleOfferViewDescriptor.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/StoreProductPurchaseFeedbackHandler.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/BezierPathTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/IAPBundleOfferSettings.h"
#include "state/IAPStoreSettings.h"

namespace Game {

class IEntity;

/// View descriptors of bundle offers by id.
class BundleOfferViewsLibrary {
public:
    static BundleOfferViewsLibrary& Instance();
    /// A second descriptor of one id is logged and left out.
    void Add(BundleOfferViewDescriptor descriptor);
    /// KeyNotFoundException for an id it does not hold.
    const BundleOfferViewDescriptor& GetBundleOfferViewDescriptor(const std::string& offerId) const;
    /// The descriptor of that id, or null.
    const BundleOfferViewDescriptor* Find(const std::string& offerId) const;

private:
    std::map<std::string, BundleOfferViewDescriptor> _byId;
};

/// A bundle card: the offer's rewards, its view and its price; raises BundlePurchaseCompleted
/// when its purchase completes.
class StoreScreenBundleOffer final : public Platform::Component {
public:
    StoreScreenBundleOffer() = default;
    StoreScreenBundleOffer(const StoreScreenBundleOffer& other) : Component(other) {}

    void Initialize(const IAPBundleOfferSettings& settings, const BundleOfferViewDescriptor& descriptor,
                    std::optional<IAPStoreProductSpecialOffer> specialOffer, std::string placement, std::string source, float flareDelay,
                    std::optional<EntityAnalyticsData> analyticsData, StoreProductPurchaseFeedbackHandler* feedbackHandler);
    Platform::Event<const IAPBundleOfferSettings&>& BundlePurchaseCompleted() { return _bundlePurchaseCompleted; }
    /// Plays the flare after the flare delay.
    void StartPlayFx();
    /// The price control's purchase went through: grants the rewards and raises BundlePurchaseCompleted.
    void CompletePurchase();

    const IAPBundleOfferSettings& Settings() const { return _settings; }
    const std::string& Placement() const { return _placement; }
    float FlareDelay() const { return _flareDelay; }
    bool FlarePlayed() const { return _flarePlayed; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenBundleOffer>(*this); }
    void OnDestroy() override;

private:
    IAPBundleOfferSettings _settings;
    BundleOfferViewDescriptor _descriptor;
    std::optional<IAPStoreProductSpecialOffer> _specialOffer;
    std::string _placement, _source;
    float _flareDelay = 0.0f;
    bool _flarePlayed = false;
    Platform::Event<const IAPBundleOfferSettings&> _bundlePurchaseCompleted;
};

/// Card templates by bundle offer type.
class BundleOffersFactory final : public Platform::Component {
public:
    struct Entry {
        IAPBundleOfferType offerType = IAPBundleOfferType::None;
        Platform::ObjectRef<StoreScreenBundleOffer> card;
    };
    BundleOffersFactory() = default;
    BundleOffersFactory(const BundleOffersFactory&) = default;
    /// InvalidOperationException when no template matches.
    StoreScreenBundleOffer& GetBundleOffer(IAPBundleOfferType offerType) const;

    std::vector<Entry> _offers;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BundleOffersFactory>(*this); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreenBundleOffer, "Game.StoreScreenBundleOffer")
PLATFORM_TYPE_NAME(Game::BundleOffersFactory, "Game.BundleOffersFactory")
