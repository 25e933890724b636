#pragma once
// The popup of one bundle offer, opened by the HUD's offer buttons and by the game's proposals:
// the offer's rewards and price, shown only (the popup takes no purchase). Closing it keeps the
// offer on the HUD.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "economy/Entities.h"
#include "economy/IStoreScreens.h"
#include "economy/RewardViews.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/IAPBundleOfferSettings.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {


struct BundleOfferScreenInput {
    std::string OfferId;
    /// Carried, not read.
    bool RemoveAfterPurchase = false;
    std::string ActionSource;
    ::Game::ActionInitiator ActionInitiator = ::Game::ActionInitiator::Undefined;
};

struct BundleOfferScreenOutput {
    /// Always false: the popup takes no purchase.
    bool IsPurchased = false;
};

/// Loaded as the scene "BundleOfferScreen" (the document "assets/Local/BundleOfferScreen.json").
class BundleOfferScreen final : public Wendax::UIScreen<BundleOfferScreen, BundleOfferScreenInput, BundleOfferScreenOutput> {
public:
    using Input = BundleOfferScreenInput;
    using Output = BundleOfferScreenOutput;
    static constexpr const char* SceneName = "BundleOfferScreen";
    static constexpr const char* SceneDocument = "assets/Local/BundleOfferScreen.json";
    /// The action sources of the HUD's offer buttons and of the game's proposals.
    static constexpr const char* HudActionSource = "hud_bundle_offer";
    static constexpr const char* ProposalActionSource = "Store_bundle_offer";

    /// Opens the popup; `closed` runs once it has closed (also when it could not be built).
    static void Open(Input input, std::function<void()> closed);
    /// The open popup, or null.
    static BundleOfferScreen* Current();
    /// Registers the scene's builder; once per process.
    static void Register();

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    /// Saves the offer as proposed, then animates out and closes (every path passes no result).
    void Close(const Output& result) override;
    void ForceClose() { Close(Output{}); }

    const Input& Parameters() const { return _parameters; }
    const IAPBundleOfferSettings& BundleOfferSettings() const { return _bundleOfferSettings; }
    /// The reward rows shown, in the offer's order.
    const std::vector<Platform::ObjectRef<RewardItem>>& RewardRows() const { return _rows; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    bool _needTouchBlockerAction = true;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Platform::RectTransform> _viewRoot;
    /// The reward row cloned under the view root for each reward.
    Platform::ObjectRef<RewardItem> _rewardTemplate;
    Platform::ObjectRef<Platform::Text> _priceText;
    Platform::ObjectRef<Platform::Image> _priceIcon;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void BuildView();

    Input _parameters;
    IAPBundleOfferSettings _bundleOfferSettings;
    std::vector<std::unique_ptr<IEntity>> _rewardEntities;
    std::vector<Platform::ObjectRef<RewardItem>> _rows;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    bool _loaded = false;
    bool _closing = false;
    Platform::Subscription _closeClick, _blockerClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundleOfferScreen, "Game.BundleOfferScreen")
