#pragma once
// The packs store: the item packs of one group (decorations or furniture) with the bundle offers
// that belong to them, optionally narrowed to one kind of room: the room's bundles, its packs, the
// group's packs, the boosters' info and the group's bundles, in that order down one list.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/IStoreScreens.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/IAPPacksSettings.h"
#include "state/InventorySettings.h"
#include "state/UnpackingSettings.h"
#include "store/StoreOffers.h"
#include "store/StoreScreenProductsContainer.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct PacksStoreScreenInput {
    /// Unknown: no particular room.
    RoomType roomType = RoomType::Unknown;
    ItemsGroupType itemsGroupType = ItemsGroupType::None;
    IAPItemsPacksSettings packsSettings;
    /// How many items of the group the player owns, for analytics.
    std::int32_t ownedItemsCount = 0;
    std::string actionSource;
    ActionInitiator actionInitiator = ActionInitiator::Undefined;
    /// Shows the info panel that leads to the map.
    bool infoAvailable = false;
};

struct PacksStoreScreenOutput {
    bool IsAnyProductPurchased = false;
};

/// Loaded as the scene "PacksStoreScreen" (the document "assets/Local/PacksStoreScreen.json").
class PacksStoreScreen final : public Wendax::UIScreen<PacksStoreScreen, PacksStoreScreenInput, PacksStoreScreenOutput> {
public:
    using Input = PacksStoreScreenInput;
    using Output = PacksStoreScreenOutput;
    static constexpr const char* SceneName = "PacksStoreScreen";
    static constexpr const char* SceneDocument = "assets/Local/PacksStoreScreen.json";
    /// The placement of its bundle cards.
    static constexpr const char* RewardPlacement = "packs_store_screen";
    /// The rewarded-video placement of its product cells by items group.
    static const std::map<ItemsGroupType, std::string>& PlacementsByGroupType();

    /// Opens the store; `closed` runs whenever it closes (also when it cannot open).
    static void Open(Input input, std::function<void()> closed);
    static PacksStoreScreen* Current();
    /// Registers the scene's builder; once per process.
    static void Register();
    /// Registers another scene of the packs store's form (an event's store) under its name.
    static void RegisterScene(const std::string& sceneName, const std::string& document);

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void Close(const Output& result) override;
    void ForceClose() { Close(Output{}); }

    const Input& Parameters() const { return _parameters; }
    const std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& RoomBundles() const { return _roomBundles; }
    const std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& Bundles() const { return _bundles; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    bool _needTouchBlockerAction = false;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _caption;
    Platform::ObjectRef<StoreScreenInfoPanel> _infoPanel;
    Platform::ObjectRef<Platform::RectTransform> _bustersInfoPanel;
    Platform::ObjectRef<Platform::RectTransform> _roomBundlesContainer;
    Platform::ObjectRef<Platform::ScrollRect> _productsScroll;
    Platform::ObjectRef<Platform::RectTransform> _productsViewport;
    Platform::ObjectRef<Platform::RectMask2D> _productsMask;
    Platform::ObjectRef<Platform::RectTransform> _productsContent;
    Platform::ObjectRef<StoreScreenProductsContainer> _roomSpecificPacksContainer;
    Platform::ObjectRef<StoreScreenProductsContainer> _packsContainer;
    Platform::ObjectRef<Platform::RectTransform> _bundlesContainer;
    Platform::ObjectRef<BundleOffersFactory> _offersFactory;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _productPurchaseFeedbackHandler;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void BuildContent();
    void AddBundle(const std::string& offerId, Platform::RectTransform& parent, std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& cards,
                   float flareDelay);
    Platform::JsonValue AnalyticsData() const;
    void Layout();
    void AnimateIn();
    void SetHudPanelsOnTop(bool onTop);

    Input _parameters;
    Output _output;
    bool _ownTrackingData = false;
    bool _closing = false;
    std::vector<Platform::ObjectRef<StoreScreenBundleOffer>> _roomBundles, _bundles;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::PacksStoreScreen, "Game.PacksStoreScreen")
