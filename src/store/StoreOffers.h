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
#include "economy/Entities.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/RewardViews.h"
#include "economy/StoreProductPurchaseFeedbackHandler.h"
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
#include "store/BundleOfferRewardsViews.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreProductViews.h"
#include "ui/kit/FlareFx.h"
#include "ui/kit/WenButton.h"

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
          _productPurchaseControl(other._productPurchaseControl), _contentButton(other._contentButton), _flareFx(other._flareFx),
          _rewardTemplate(other._rewardTemplate), _offerView(other._offerView) {}

    void Initialize(const IAPBundleOfferSettings& settings, const BundleOfferViewDescriptor& descriptor,
                    std::optional<IAPStoreProductSpecialOffer> specialOffer, std::string placement, std::string source, float flareDelay,
                    std::optional<EntityAnalyticsData> analyticsData, StoreProductPurchaseFeedbackHandler* feedbackHandler);
    Platform::Event<const IAPBundleOfferSettings&>& BundlePurchaseStarted() { return _bundlePurchaseStarted; }
    Platform::Event<const IAPBundleOfferSettings&>& BundlePurchaseCompleted() { return _bundlePurchaseCompleted; }
    /// Plays the flare after the flare delay.
    void StartPlayFx();
    /// Opens the offer's contents screen, whose purchase completes this card's.
    void ShowBundleContent();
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
    /// Optional: opens the contents screen.
    Platform::ObjectRef<Wendax::UI::WenButton> _contentButton;
    Platform::ObjectRef<Wendax::UI::UIFlareFx> _flareFx;
    /// The reward cell cloned under the view root for each reward, side by side; none: no cells.
    Platform::ObjectRef<RewardItem> _rewardTemplate;
    /// Optional: the offer's view under the view root, initialised with the rewards; its rewards
    /// view gives the rects bought rewards fly from.
    Platform::ObjectRef<BundleOfferView> _offerView;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenBundleOffer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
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
    Platform::Subscription _contentClick;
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

PLATFORM_TYPE_NAME(Game::StoreScreenBundleOffer, "Game.StoreScreenBundleOffer")
PLATFORM_TYPE_NAME(Game::BundleOffersFactory, "Game.BundleOffersFactory")
