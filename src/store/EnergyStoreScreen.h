#pragma once
// The energy store: the store's energy bundles as cards, with an entrance in which the back
// button waits for the close button, and the purchase of unlimited energy reported.
#include <memory>
#include <string>
#include <vector>

#include "economy/IStoreScreens.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "state/IAPEnergySettings.h"
#include "store/StoreOffers.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct EnergyStoreScreenInput {
    std::string ActionSource;
    ::Game::ActionInitiator ActionInitiator = ::Game::ActionInitiator::Undefined;
    /// The store's energy block; every opener passes the same one.
    std::shared_ptr<const IAPEnergySettings> EnergySettings;
};

struct EnergyStoreScreenOutput {
    bool IsAnyBundleWasBought = false;
};

/// Loaded as the scene "EnergyStoreScreen". Main thread.
class EnergyStoreScreen final : public Wendax::UIScreen<EnergyStoreScreen, EnergyStoreScreenInput, EnergyStoreScreenOutput> {
public:
    using Input = EnergyStoreScreenInput;
    using Output = EnergyStoreScreenOutput;
    static constexpr const char* RewardPlacement = "energy_screen";
    static constexpr const char* SceneName = "EnergyStoreScreen";

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void InternalClose() { Close(Output{}); }
    void ForceClose() { Close(Output{}); }
    /// Closes with its own output whatever the argument.
    void Close(const Output& result) override;
    const BundleOfferViewDescriptor& GetBundleOfferViewDescriptor(const std::string& offerId) const;
    void BundlePack_BundlePurchaseCompleted(const IAPBundleOfferSettings& bundle);

    const std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& Bundles() const { return _bundles; }
    const Output& CurrentOutput() const { return _output; }

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Platform::RectTransform> _bundlesContainer;
    Platform::ObjectRef<BundleOffersFactory> _offersFactory;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _productPurchaseFeedbackHandler;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void BuildContent();
    void PlayEntrance();

    Input _parameters;
    Output _output;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    bool _ownTrackingData = false;
    bool _closing = false;
    std::vector<Platform::ObjectRef<StoreScreenBundleOffer>> _bundles;
    std::vector<Platform::Subscription> _bundleSubscriptions;
    Platform::Subscription _closeClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::EnergyStoreScreen, "Game.EnergyStoreScreen")
