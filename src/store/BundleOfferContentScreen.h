#pragma once
// The contents of one bundle offer, opened from a store card: the offer's view, a cell for every
// furniture object and decoration it holds, and its price. The list scrolls only once the
// screen's entrance has ended; a purchase made here completes the card's purchase and closes the
// screen. A cell shows its heavy content only while it overlaps the list's viewport.
//
// Scene references are public ObjectRef members with their scene names. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "decor/RedecorVariant.h"
#include "economy/Entities.h"
#include "economy/IStoreScreens.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/IAPBundleOfferSettings.h"
#include "store/BundleOfferRewardsViews.h"
#include "store/ProductPurchaseControl.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct BundleOfferContentScreenInput {
    IAPBundleOfferSettings OfferSettings;
    std::function<void()> PurchaseStartedCallback;
    std::function<void()> PurchaseCompletedCallback;
    std::string Placement;
    std::string ActionSource;
    /// Carried, not read.
    ::Game::ActionInitiator ActionInitiator = ::Game::ActionInitiator::Undefined;
};

struct BundleOfferContentScreenOutput {};

/// Loaded as the scene "BundleOfferContentScreen" (the document "assets/Local/BundleOfferContentScreen.json").
class BundleOfferContentScreen final
    : public Wendax::UIScreen<BundleOfferContentScreen, BundleOfferContentScreenInput, BundleOfferContentScreenOutput> {
public:
    using Input = BundleOfferContentScreenInput;
    using Output = BundleOfferContentScreenOutput;
    static constexpr const char* SceneName = "BundleOfferContentScreen";
    static constexpr const char* SceneDocument = "assets/Local/BundleOfferContentScreen.json";

    /// Opens the screen; `closed` runs once it has closed (also when it could not be built).
    static void Open(Input input, std::function<void()> closed);
    /// The open screen, or null.
    static BundleOfferContentScreen* Current();
    /// Registers the scene's builder; once per process.
    static void Register();

    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    /// Animates out and closes (every path passes no result).
    void Close(const Output& result) override;
    void ForceClose() { Close(Output{}); }

    const Input& Parameters() const { return _parameters; }
    const IAPBundleOfferSettings& BundleOfferSettings() const { return _bundleOfferSettings; }
    /// The furniture cells' rects, in the offer's order.
    const std::vector<Platform::ObjectRef<Platform::RectTransform>>& Items() const { return _items; }
    /// The decoration cells, in the offer's order.
    const std::vector<Platform::ObjectRef<DecorationUIItem>>& DecorItems() const { return _decorItems; }
    std::size_t RewardEntityCount() const { return _rewardEntities.size(); }
    BundleOfferView* OfferView() const { return _offerView.Get(); }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    bool _needTouchBlockerAction = true;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<ProductPurchaseControl> _productPurchaseControl;
    Platform::ObjectRef<Platform::ScrollRect> _itemsScroll;
    Platform::ObjectRef<Platform::RectTransform> _itemsRoot;
    Platform::ObjectRef<RedecorVariant> _furnitureItemTemplate;
    Platform::ObjectRef<DecorationUIItem> _decorItemTemplate;
    Platform::ObjectRef<Platform::RectTransform> _viewRoot;
    /// The offer's view instantiated under the view root.
    Platform::ObjectRef<BundleOfferView> _viewTemplate;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void AddCells(const IEntity& entity);
    /// Without cells (a bundle of packs and currencies) the list folds away and the window closes
    /// up around the view and the price.
    void FoldEmptyList();
    RedecorVariant* AddFurnitureCell();

    Input _parameters;
    IAPBundleOfferSettings _bundleOfferSettings;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _items;
    std::vector<Platform::ObjectRef<DecorationUIItem>> _decorItems;
    std::vector<std::unique_ptr<IEntity>> _rewardEntities;
    Platform::ObjectRef<BundleOfferView> _offerView;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    bool _closing = false;
    std::vector<Platform::Subscription> _subscriptions;
};

/// On a list cell: shows `_content` while the cell's box overlaps a box tagged "Viewport" or
/// "AdditionalViewport", and hides it otherwise.
class BundleOfferContentItemTrigger final : public Platform::Component, public Platform::ITriggerHandler2D {
public:
    static constexpr const char* ViewportTag = "Viewport";
    static constexpr const char* AdditionalViewportTag = "AdditionalViewport";

    BundleOfferContentItemTrigger() = default;
    BundleOfferContentItemTrigger(const BundleOfferContentItemTrigger& other) : Component(other), _content(other._content) {}
    void OnTriggerEnter2D(Platform::BoxCollider2D& other) override;
    void OnTriggerExit2D(Platform::BoxCollider2D& other) override;

    Platform::ObjectRef<Platform::GameObject> _content;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BundleOfferContentItemTrigger>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_content); }

private:
    /// Viewports overlapped now: the content hides only when the cell has left them all.
    int _inside = 0;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundleOfferContentScreen, "Game.BundleOfferContentScreen")
PLATFORM_TYPE_NAME(Game::BundleOfferContentItemTrigger, "Game.BundleOfferContentItemTrigger")
