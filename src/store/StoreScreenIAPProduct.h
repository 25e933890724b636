#pragma once
// A store product card: what one purchase gives, its label, and exactly one state component with
// the product's current price (or its lock's countdown). It follows the product's price chain and
// lock and switches state, animated, when the store offers handler reports a change.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/FlareFx.h"
#include "economy/Entities.h"
#include "economy/RewardViews.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/IAPStoreSettings.h"
#include "store/StoreProductStates.h"
#include "store/StoreOffers.h"
#include "store/StoreProductViews.h"

namespace Game {

class StoreScreenIAPProduct final : public Platform::Component {
public:
    struct Config {
        std::optional<IAPStoreProductSettings> productSettings;
        std::optional<IAPStoreProductSpecialOffer> specialOfferSettings;
        std::string placement, rewardedPlacement;
        bool unchangedColorScheme = false;
        std::optional<Platform::JsonValue> analyticsData;
        float flareDelay = 0.0f;
        StoreProductPurchaseFeedbackHandler* feedbackHandler = nullptr;
    };

    StoreScreenIAPProduct() = default;
    StoreScreenIAPProduct(const StoreScreenIAPProduct& other);
    ~StoreScreenIAPProduct() override;

    void Initialize(const Config& config);
    /// Re-evaluates the state after a change of the product.
    void UpdateState();
    /// Plays the flare after the card's flare delay.
    void StartPlayFx();
    void UpdateFreeCaption();
    /// Records the purchase, grants the reward with `placement`.
    void GiveReward(const std::string& placement);

    static StoreScreenIAPProductStateType GetState(const IAPStoreProductSettings& product);
    static bool IsProductPriceAvailable(const IAPStoreProductSettings& product, IAPStoreProductPriceType type);
    static bool IsLockedProduct(const IAPStoreProductSettings& product);

    Platform::Event<const IAPStoreProductSettings&>& PurchaseStarted() { return _purchaseStarted; }
    Platform::Event<const IAPStoreProductSettings&>& PurchaseCompleted() { return _purchaseCompleted; }
    StoreScreenIAPProductState* ActiveState() const { return _activeState.Get(); }
    StoreScreenIAPProductStateType ActiveStateType() const;
    const std::optional<IAPStoreProductSettings>& ProductSettings() const { return _productSettings; }
    const std::optional<Platform::JsonValue>& AnalyticsData() const { return _analyticsData; }
    float FlareDelay() const { return _flareDelay; }
    const IEntity* RewardEntity() const { return _rewardEntity.get(); }

    Platform::ObjectRef<StoreScreenIAPProductTitle> _title;
    Platform::ObjectRef<StoreScreenIAPProductBack> _back;
    Platform::ObjectRef<RewardItemModifier> _rewardItemModifier;
    Platform::ObjectRef<RewardItem> _rewardItem;
    Platform::ObjectRef<StoreScreenIAPProductAmount> _amount;
    Platform::ObjectRef<StoreScreenIAPProductSpecialOfferContainer> _specialOfferContainer;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _iapCaptionText;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _freeCaptionText;
    Platform::ObjectRef<Wendax::UI::UIFlareFx> _flareFx;
    std::vector<Platform::ObjectRef<StoreScreenIAPProductState>> _states;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StoreScreenIAPProduct>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    StoreScreenIAPProductState* FindState(StoreScreenIAPProductStateType type) const;
    void OnStateCompleted(StoreScreenIAPProductState& state);

    Config _config;
    std::optional<IAPStoreProductSettings> _productSettings;
    std::optional<Platform::JsonValue> _analyticsData;
    std::unique_ptr<IEntity> _rewardEntity;
    Platform::ObjectRef<StoreScreenIAPProductState> _activeState;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _feedbackHandler;
    float _flareDelay = 0.0f;
    std::vector<Platform::Subscription> _stateEvents;
    Platform::Event<const IAPStoreProductSettings&> _purchaseStarted;
    Platform::Event<const IAPStoreProductSettings&> _purchaseCompleted;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreenIAPProduct, "Game.StoreScreenIAPProduct")
