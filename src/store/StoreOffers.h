#pragma once
// The store's shared pieces: bundle cards with their factory and view descriptors, and the
// feedback that flies bought packs, energy and experience to a target.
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
#include "economy/Entities.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/RewardViews.h"
#include "platform/core/Event.h"
#include "platform/data/JsonValue.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/BezierPathTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/IAPBundleOfferSettings.h"
#include "state/IAPStoreSettings.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreProductViews.h"
#include "ui/kit/FlareFx.h"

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

/// One flying icon of the purchase feedback.
class StoreProductPurchaseFeedbackItem final : public Platform::Component {
public:
    StoreProductPurchaseFeedbackItem() = default;
    StoreProductPurchaseFeedbackItem(const StoreProductPurchaseFeedbackItem&) = default;

    Platform::ObjectRef<Platform::Image> _view;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreProductPurchaseFeedbackItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_view); }
};

/// Flies icons of obtained packs, energy or experience from a card to a target point, along two
/// cubic Bézier curves over an apex above the start. Finished icons are pooled under the handler.
class StoreProductPurchaseFeedbackHandler final : public Platform::Component {
public:
    StoreProductPurchaseFeedbackHandler() = default;
    StoreProductPurchaseFeedbackHandler(const StoreProductPurchaseFeedbackHandler& other)
        : Component(other), _targetPoint(other._targetPoint), _itemTemplate(other._itemTemplate), _flyingInterval(other._flyingInterval),
          _flyingAmplitude(other._flyingAmplitude), _flyingDuration(other._flyingDuration), _flyingCurveCoeff(other._flyingCurveCoeff),
          _itemsLimit(other._itemsLimit), _itemsMultiplier(other._itemsMultiplier) {}
    Platform::RectTransform* TargetPoint() const { return _targetPoint.Get(); }
    void SetTargetPoint(Platform::RectTransform* target) { _targetPoint = target; }

    /// Flies the entity's icons from `source` to `target` (null: the target point); `callback` when
    /// the last lands. No source: nothing. An entity that is no items pack, energy or experience
    /// (or none), or a count of 0: the callback at once.
    void Play(const IEntity* entity, Platform::RectTransform* source, Platform::RectTransform* target, std::function<void()> callback);
    /// The flight from `start` to `end`: to the apex (midway, `amplitude` above the start) and down.
    static std::vector<Platform::Tweening::BezierSegment> FlightPath(Platform::Vector3 start, Platform::Vector3 end, float amplitude,
                                                                     float curveCoeff);
    std::size_t PooledItems() const { return _availableItems.size(); }

    Platform::ObjectRef<Platform::RectTransform> _targetPoint;
    Platform::ObjectRef<StoreProductPurchaseFeedbackItem> _itemTemplate;
    float _flyingInterval = 0.1f;
    float _flyingAmplitude = 300.0f;
    float _flyingDuration = 1.0f;
    float _flyingCurveCoeff = 0.3f;
    std::int32_t _itemsLimit = -1;
    std::int32_t _itemsMultiplier = 1;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreProductPurchaseFeedbackHandler>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void Launch(const std::string& sprite, Platform::RectTransform* source, Platform::RectTransform* target, bool last,
                const std::function<void()>& callback);
    Platform::Vector2 LocalPoint(const Platform::RectTransform& rect) const;

    std::vector<Platform::ObjectRef<StoreProductPurchaseFeedbackItem>> _availableItems;
};

/// A bundle card: the offer's label and its price control. A completed payment records the offer
/// with the store offers handler, flies and grants its rewards, opens the bundle contents popup
/// once for furniture or decorations, reports "bundle_offer_purchased" and raises
/// BundlePurchaseCompleted.
class StoreScreenBundleOffer final : public Platform::Component {
public:
    /// The bundle contents popup shown after a purchase of furniture or decorations; installed by
    /// the composition root, logged while none is.
    using PackFeedbackPopupOpener = std::function<void(const IAPBundleOfferSettings&)>;
    static void SetPackFeedbackPopupOpener(PackFeedbackPopupOpener opener);
    static bool HasPackFeedbackPopupOpener();

    StoreScreenBundleOffer() = default;
    StoreScreenBundleOffer(const StoreScreenBundleOffer& other)
        : Component(other), _viewRoot(other._viewRoot), _specialOfferContainer(other._specialOfferContainer),
          _productPurchaseControl(other._productPurchaseControl), _flareFx(other._flareFx), _rewardTemplate(other._rewardTemplate) {}

    void Initialize(const IAPBundleOfferSettings& settings, const BundleOfferViewDescriptor& descriptor,
                    std::optional<IAPStoreProductSpecialOffer> specialOffer, std::string placement, std::string source, float flareDelay,
                    std::optional<EntityAnalyticsData> analyticsData, StoreProductPurchaseFeedbackHandler* feedbackHandler);
    Platform::Event<const IAPBundleOfferSettings&>& BundlePurchaseStarted() { return _bundlePurchaseStarted; }
    Platform::Event<const IAPBundleOfferSettings&>& BundlePurchaseCompleted() { return _bundlePurchaseCompleted; }
    /// Plays the flare after the flare delay.
    void StartPlayFx();
    /// The price control's payment went through: records, flies and grants the offer.
    void CompletePurchase();
    /// The analytics object of a purchase: {"bundle_id", "price": {"type", and for a currency
    /// "currency" and "value"}}; OutOfRangeException for a price type other than currency or none.
    static Platform::JsonValue PurchaseAnalytics(const IAPBundleOfferSettings& settings);

    const IAPBundleOfferSettings& Settings() const { return _settings; }
    const std::string& Placement() const { return _placement; }
    const std::optional<EntityAnalyticsData>& AnalyticsData() const { return _analyticsData; }
    float FlareDelay() const { return _flareDelay; }
    bool FlarePlayed() const { return _flarePlayed; }
    std::size_t RewardEntityCount() const { return _rewardEntities.size(); }
    const std::vector<Platform::ObjectRef<RewardItem>>& RewardCells() const { return _rewardCells; }

    Platform::ObjectRef<Platform::RectTransform> _viewRoot;
    Platform::ObjectRef<StoreScreenIAPProductSpecialOfferContainer> _specialOfferContainer;
    Platform::ObjectRef<ProductPurchaseControl> _productPurchaseControl;
    Platform::ObjectRef<Wendax::UI::UIFlareFx> _flareFx;
    /// The reward cell cloned under the view root for each reward, side by side; none: no cells.
    Platform::ObjectRef<RewardItem> _rewardTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenBundleOffer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void BuildRewardCells();

    IAPBundleOfferSettings _settings;
    BundleOfferViewDescriptor _descriptor;
    std::optional<IAPStoreProductSpecialOffer> _specialOffer;
    std::string _placement, _source;
    std::optional<EntityAnalyticsData> _analyticsData;
    std::vector<std::unique_ptr<IEntity>> _rewardEntities;
    std::vector<Platform::ObjectRef<RewardItem>> _rewardCells;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _feedbackHandler;
    float _flareDelay = 0.0f;
    bool _flarePlayed = false;
    std::vector<Platform::Subscription> _priceEvents;
    Platform::Event<const IAPBundleOfferSettings&> _bundlePurchaseStarted;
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

PLATFORM_TYPE_NAME(Game::StoreProductPurchaseFeedbackItem, "Game.StoreProductPurchaseFeedbackItem")
PLATFORM_TYPE_NAME(Game::StoreProductPurchaseFeedbackHandler, "Game.StoreProductPurchaseFeedbackHandler")
PLATFORM_TYPE_NAME(Game::StoreScreenBundleOffer, "Game.StoreScreenBundleOffer")
PLATFORM_TYPE_NAME(Game::BundleOffersFactory, "Game.BundleOffersFactory")
