#pragma once
// The main store: one scrolling screen with the bundle offers on sale and the sections of bucks,
// tickets, gems and keys, built anew from the settings and the store offers handler each time it
// opens. A second opening request scrolls the open store to its section.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/IStoreScreens.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/LayoutGroup.h"
#include "store/StoreOffers.h"
#include "store/StoreScreenProductsContainer.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct StoreScreenParameters {
    StoreSectionType focusedSection = StoreSectionType::None;
    /// Carried, not read.
    std::string focusedProduct;
    std::string actionSource;
    ActionInitiator actionInitiator = ActionInitiator::Undefined;
    std::function<void()> closingCallback;
    std::optional<std::int32_t> SortingOrder;
    std::optional<float> PlaneDistance;
};

struct StoreScreenResult {};

/// Loaded as the scene "StoreScreen".
class StoreScreen final : public Wendax::UIScreen<StoreScreen, StoreScreenParameters, StoreScreenResult> {
public:
    using Input = StoreScreenParameters;
    using Output = StoreScreenResult;
    using SectionType = StoreSectionType;
    static constexpr const char* RewardPlacement = "store_screen";
    static constexpr const char* SceneName = "StoreScreen";
    static constexpr float PlaneDistanceDefault = 300.0f;

    /// The player's level is above the hub's `_showStoreAfterLevel`.
    static bool CanBeShown();
    /// Opens the store, or scrolls the open one to the input's section (None: nothing).
    static void TryOpenScreen(Input input);
    /// The open store, or null.
    static StoreScreen* Current();

    static Platform::Event<StoreScreen&>& StoreOpening();
    static Platform::Event<StoreScreen&>& StoreClosing();

    /// Brings the section's anchor to the middle of the screen, within the scroll range.
    void ScrollToSection(const Input& input);
    /// The view descriptor of an offer's card: the owning event's while its content is
    /// downloadable, else the library's (KeyNotFoundException for an id it lacks).
    static const BundleOfferViewDescriptor& GetBundleOfferViewDescriptor(const std::string& offerId);

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void Close(const Output& result) override;
    void ForceClose() { Close(Output{}); }

    StoreScreenProductsContainer* Container(Currency productType) const;
    const std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& Bundles() const { return _bundles; }
    const Input& Parameters() const { return _parameters; }
    bool IsClosing() const { return _closing; }

    std::vector<Platform::ObjectRef<StoreScreenProductsContainer>> _containers;
    Platform::ObjectRef<Platform::RectTransform> _bundlesContainer;
    Platform::ObjectRef<BundleOffersFactory> _offersFactory;
    Platform::ObjectRef<Platform::RectTransform> _productsContent;
    Platform::ObjectRef<Wendax::UI::WenButton> _backButton;
    Platform::ObjectRef<Platform::LayoutElement> _bannerOffset;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _productPurchaseFeedbackHandler;

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void BuildContent();
    void BuildBundles(float flareDelay);
    void RebuildLayout();
    void AnimateIn();
    void SetHudPanelsOnTop(bool onTop);

    Input _parameters;
    bool _ownTrackingData = false;
    bool _closing = false;
    std::vector<Platform::ObjectRef<StoreScreenBundleOffer>> _bundles;
    Platform::Subscription _backClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StoreScreen, "Game.StoreScreen")
