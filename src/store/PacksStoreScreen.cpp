/*
 * Builds and runs the store of item packs for one items group: room bundles, room packs, general
 * packs and further bundles in a single scrolling column. Build wires the components onto the
 * scene's tree first; if a part is missing it sets _contentMissing, and OnLoaded then closes the
 * screen before setting anything up. Otherwise OnLoaded subscribes to the buttons, raises the HUD
 * panels, fills the sections from the input, measures the column and plays the entrance. Purchases
 * set a flag in _output, which Close delivers after the fade, once the HUD panels have been put
 * back.
 */
#include "store/PacksStoreScreen.h"

#include <cctype>
#include <tuple>
#include <exception>

#include "framework/BackButtonPressedEventResult.h"
#include "game/GameHudManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/ContentParts.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreProductStates.h"
#include "store/StoreScreen.h"
#include "store/StoreScreenContent.h"
#include "ui/kit/UIAnimationExtensions.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
namespace Parts = ContentParts;
using Platform::GameObject;
using Platform::Vector3;
using Wendax::Analytics::AnalyticsHelper;
using Wendax::ScreenDocument::Rect;

constexpr float ShowTime = 0.2f, Step = 0.1f, CloseButtonDelay = 1.0f, TopBarHeight = 300.0f;

// Throws instead of returning null, so Build can use each result at once and give up at the first
// object that is missing.
GameObject& Need(GameObject& root, const std::string& path) {
    auto* found = root.Find(path);
    if (!found)
        throw Platform::KeyNotFoundException(std::string("The document '") + PacksStoreScreen::SceneDocument + "' has no object '" + path + "'.");
    return *found;
}

/// A packs section: its header's title and description over its cards.
StoreScreenProductsContainer& Section(GameObject& section, StoreScreenIAPProduct& card) {
    // Both packs sections receive the same product card as template; what differs between them is
    // the config that BuildContent passes in later.
    auto& container = section.AddComponent<StoreScreenProductsContainer>();
    section.AddComponent<Platform::LayoutElement>();
    container._iapProductTemplate = &card;
    auto& header = Need(section, "Header");
    auto& headerPart = header.AddComponent<StoreScreenProductsContainerHeader>();
    headerPart._layoutElement = &header.AddComponent<Platform::LayoutElement>();
    headerPart._titleHeight = 60.0f;
    for (auto [name, y, height, target] : {std::tuple{"Title", 0.0f, 60.0f, &headerPart._title},
                                           std::tuple{"Description", -70.0f, 50.0f, &headerPart._description}}) {
        auto& text = Need(header, name);
        Parts::Place(text, {0, y}, {900, height});
        // Anchors and pivot both go to the top centre, so y counts down from the header's upper
        // edge: the title, 60 high, ends at -60 and the description begins at -70, leaving a gap
        // of 10.
        Rect(text).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        Rect(text).SetPivot({0.5f, 1.0f});
        *target = &Parts::PanelText(text, "");
    }
    container._header = &headerPart;
    container._productsRoot = &Rect(Need(section, "Products"));
    return container;
}

/// A column of cards that sizes itself to them.
Platform::RectTransform& Column(GameObject& object) {
    auto& column = object.AddComponent<Platform::VerticalLayoutGroup>();
    column.Spacing = 12;
    // Cards keep their own height instead of being spread over spare space, and the fitter below
    // then makes the object as tall as its cards need. The outer column relies on that height when
    // it stacks the sections.
    column.ChildForceExpandHeight = false;
    object.AddComponent<Platform::ContentSizeFitter>().VerticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
    return Rect(object);
}

void Build(GameObject& root) {
    Parts::ScreenRoot(root);
    // Added ahead of the try block, so that even a tree that does not fit has a screen on which
    // the catch can set _contentMissing for OnLoaded to read.
    auto& screen = root.AddComponent<PacksStoreScreen>();
    screen.SetRootCanvasGroup(root.GetComponent<Platform::CanvasGroup>());
    try {
        auto& background = Need(root, "Background");
        Parts::Stretch(background);
        Parts::PaperPanel(background);

        auto& templates = Need(root, "Templates");
        // Product card, bundle cards and the flying feedback item live under this object as
        // sources for copies; switching it off keeps the originals out of sight.
        templates.SetActive(false);
        auto* card = StoreScreenContent::CardTemplate(templates);
        if (!card) throw Platform::InvalidOperationException("The store's product card cannot be made.");

        auto& viewport = Need(root, "Viewport");
        Parts::Stretch(viewport);
        // Takes 300 off the top of the stretched viewport, so the list begins below the strip used
        // by the caption and the close button.
        Rect(viewport).SetOffsetMax({0, -TopBarHeight});
        screen._productsViewport = &Rect(viewport);
        screen._productsMask = &viewport.AddComponent<Platform::RectMask2D>();
        auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
        scroll.SetHorizontal(false);
        screen._productsScroll = &scroll;
        auto& content = Need(viewport, "Content");
        auto& contentRect = Rect(content);
        // Fixed to the upper edge over the full width, with the pivot at the top: when the fitter
        // changes the height, the list grows downwards and its first entry stays in place.
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.SetPivot({0.5f, 1.0f});
        contentRect.SetSizeDelta({0, 0});
        auto& column = content.AddComponent<Platform::VerticalLayoutGroup>();
        column.Spacing = 24;
        column.ChildControlWidth = true;
        // The column sets its children's heights from what they prefer. That is why InfoPanel and
        // BoostersInfo, which have no layout group of their own, get a LayoutElement with 140 and
        // 90.
        column.ChildControlHeight = true;
        column.ChildForceExpandHeight = false;
        content.AddComponent<Platform::ContentSizeFitter>().VerticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
        scroll.SetContent(&contentRect);
        scroll.SetViewport(&Rect(viewport));
        screen._productsContent = &contentRect;

        auto& info = Need(content, "InfoPanel");
        info.AddComponent<Platform::LayoutElement>().PreferredHeight = 140;
        auto& infoText = Need(info, "Text");
        Parts::Place(infoText, {-130, 0}, {620, 120});
        Parts::PanelText(infoText, "packs_store_info_key");
        auto& mapButton = Need(info, "MapButton");
        Parts::Place(mapButton, {330, 0}, {280, 110});
        auto& infoPanel = info.AddComponent<StoreScreenInfoPanel>();
        infoPanel._mapButton = &Parts::Button(mapButton, "packs_store_map_key");
        screen._infoPanel = &infoPanel;

        screen._roomBundlesContainer = &Column(Need(content, "RoomBundles"));
        screen._roomSpecificPacksContainer = &Section(Need(content, "RoomPacks"), *card);
        screen._packsContainer = &Section(Need(content, "Packs"), *card);
        auto& boosters = Need(content, "BoostersInfo");
        boosters.AddComponent<Platform::LayoutElement>().PreferredHeight = 90;
        auto& boostersText = Need(boosters, "Text");
        Parts::Place(boostersText, {0, 0}, {900, 80});
        Parts::PanelText(boostersText, "packs_store_boosters_key");
        screen._bustersInfoPanel = &Rect(boosters);
        screen._bundlesContainer = &Column(Need(content, "Bundles"));

        Parts::Stretch(Need(root, "TopBar"));
        auto& caption = Need(root, "TopBar/Caption");
        Parts::Place(caption, {0, 0}, {700, 90});
        Rect(caption).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Given again because the anchors have just moved to the top centre. The value is -300 +
        // 60 = -240, which is 60 above the viewport's upper edge and the same height as the close
        // button.
        Rect(caption).SetAnchoredPosition({0, -TopBarHeight + 60});
        screen._caption = &Parts::PanelText(caption, "");
        auto& close = Need(root, "TopBar/CloseButton");
        Rect(close).SetAnchors({1, 1}, {1, 1});
        Parts::Place(close, {-90, -TopBarHeight + 60}, {110, 110});
        screen._closeButton = &Parts::Button(close, "");

        auto& feedback = Need(root, "Feedback");
        Parts::Stretch(feedback);
        auto& handler = feedback.AddComponent<StoreProductPurchaseFeedbackHandler>();
        auto& item = Need(templates, "FeedbackItem");
        Parts::Place(item, {0, 0}, {100, 100});
        auto& flying = item.AddComponent<StoreProductPurchaseFeedbackItem>();
        auto& flyingImage = item.AddComponent<Platform::Image>();
        // The flying picture passes over the list and must not catch touches meant for the buttons
        // beneath it.
        flyingImage.SetRaycastTarget(false);
        flyingImage.SetPreserveAspect(true);
        flying._view = &flyingImage;
        handler._itemTemplate = &flying;
        handler._itemsLimit = 10;
        screen._productPurchaseFeedbackHandler = &handler;

        auto& factory = templates.AddComponent<BundleOffersFactory>();
        // Each bundle template is named after its offer type ("BundleCard_3").
        for (auto* bundle : templates.Children()) {
            const auto& name = bundle->Name();
            // Templates holds other objects too, such as FeedbackItem, so only names that begin
            // with the prefix are read; rfind with position 0 tests just the start of the name.
            if (name.rfind("BundleCard_", 0) != 0) continue;
            IAPBundleOfferType type = IAPBundleOfferType::None;
            try {
                // In "BundleCard_3" the underscore is at index 10, so the text from 11 on, "3",
                // gives type 3. If no number can be read, the exception thrown below reaches the
                // outer catch and the whole screen counts as missing, not just this card.
                type = static_cast<IAPBundleOfferType>(std::stoi(name.substr(name.find('_') + 1)));
            } catch (const std::exception&) {
                throw Platform::ArgumentException(std::string("the card template '") + name + "' names no offer type.");
            }
            factory._offers.push_back({type, &StoreScreenContent::BuildBundleCard(*bundle, nullptr)});
        }
        screen._offersFactory = &factory;
    } catch (const std::exception& error) {
        // A document that does not fit: the packs store does not open.
        Platform::Console::LogError(std::string("PacksStoreScreen: ") + error.what());
        screen._contentMissing = true;
    }
}

// The result is more than log text: BuildContent uses it as the placement of the product sections,
// so changing a string changes what they are given.
std::string LowerName(ItemsGroupType group) {
    switch (group) {
        case ItemsGroupType::Decor: return "decor";
        case ItemsGroupType::Furniture: return "furniture";
        default: return "none";
    }
}

}  // namespace

// Also serves as the list of supported groups: OnLoaded refuses a group that has no entry here,
// and BuildContent relies on that when it calls at(). A new group needs its entry here and a name
// in LowerName.
const std::map<ItemsGroupType, std::string>& PacksStoreScreen::PlacementsByGroupType() {
    static const std::map<ItemsGroupType, std::string> placements = {
        {ItemsGroupType::Decor, "ad_rewarded_packs_store_get_decor_packs"},
        {ItemsGroupType::Furniture, "ad_rewarded_packs_store_get_furniture_packs"}};
    return placements;
}

void PacksStoreScreen::Register() { RegisterScene(SceneName, SceneDocument); }

// Lets another scene name and document use the same builder; that document must contain the object
// paths that Build asks for.
void PacksStoreScreen::RegisterScene(const std::string& sceneName, const std::string& document) {
    Wendax::ScreenDocument::RegisterScene(sceneName, document, Build);
}

void PacksStoreScreen::Open(Input input, std::function<void()> closed) {
    // Has to come before Show, because the input is moved away there and its strings could no
    // longer be read.
    Platform::Console::Log("Store: packs store (group " + LowerName(input.itemsGroupType) + ", from " + input.actionSource + ").");
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

PacksStoreScreen* PacksStoreScreen::Current() { return Wendax::UIScreenLayout::FindScreen<PacksStoreScreen>(); }

void PacksStoreScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    _output = {};
    UIScreen::OnLoaded(parameters);
    const bool grouped = PlacementsByGroupType().count(_parameters.itemsGroupType) > 0;
    if (_contentMissing || !grouped) {
        if (!grouped) Platform::Console::LogError("PacksStoreScreen: no packs of the items group " + LowerName(_parameters.itemsGroupType) + ".");
        // Set before the base close so that a later call to Close returns at once. Nothing has
        // been raised, tracked or subscribed at this point, so there is nothing to undo.
        _closing = true;
        UIScreen::Close(Output{});
        return;
    }
    Platform::ObjectRef<PacksStoreScreen> self(this);
    // Accepts null, so a document without one of these buttons simply has one way fewer to close.
    // The click handler holds an ObjectRef by value, since it outlives this function.
    auto closeOnClick = [&](Wendax::UI::WenButton* button) {
        if (button)
            _subscriptions.push_back(button->OnClick().Subscribe([self] {
                if (self) self->Close(Output{});
            }));
    };
    closeOnClick(_closeButton.Get());
    if (_needTouchBlockerAction) closeOnClick(_touchBlocker.Get());
    if (auto* info = _infoPanel.Get()) {
        // AnimateIn looks at this active state later: a hidden panel is not animated and does not
        // delay the cards.
        info->GetGameObject().SetActive(_parameters.infoAvailable);
        _subscriptions.push_back(info->SwitchedToMap().Subscribe([self] {
            if (self) self->Close(Output{});
        }));
    }
    SetPlaneDistance(400.0f);
    SetOrder(Order() + 1);
    if (auto* caption = _caption.Get()) caption->SetKey(_parameters.packsSettings._itemsPacksNameKey, true);
    // Close lowers the panels again when its fade has ended; the two calls must stay paired.
    SetHudPanelsOnTop(true);
    _ownTrackingData = AnalyticsHelper::TrySetPurchaseTrackingData(_parameters.actionSource,
                                                                   static_cast<Wendax::Analytics::ActionInitiator>(_parameters.actionInitiator));
    // The order matters: Layout measures the cards made here, and AnimateIn goes through the card
    // lists and the sections' active states that were settled here.
    BuildContent();
    Layout();
    AnimateIn();
    AnalyticsHelper::TrackOpenStore();
    AnalyticsHelper::TrackStoreScreenOpened(_parameters.actionSource, static_cast<Wendax::Analytics::ActionInitiator>(_parameters.actionInitiator));
}

Platform::JsonValue PacksStoreScreen::AnalyticsData() const {
    Platform::JsonValue data = Platform::JsonValue::object();
    data["owned_items"] = _parameters.ownedItemsCount;
    data["source"] = _parameters.actionSource;
    return data;
}

void PacksStoreScreen::AddBundle(const std::string& offerId, Platform::RectTransform& parent,
                                 std::vector<Platform::ObjectRef<StoreScreenBundleOffer>>& cards, float flareDelay) {
    auto* handler = StoreOffersHandler::Current();
    // The offer's settings come from the store's handler, not from this screen's input, which only
    // lists ids. Without a handler the offer is null, and it is logged and left out below.
    const auto* offer = handler ? handler->Settings()._offersSettings.GetBundle(offerId) : nullptr;
    auto* factory = _offersFactory.Get();
    if (!offer || !factory) {
        Platform::Console::LogError("PacksStoreScreen: the bundle offer '" + offerId + "' is left out: it has no settings.");
        return;
    }
    try {
        auto& cardTemplate = factory->GetBundleOffer(offer->_offerType);
        const auto& descriptor = StoreScreen::GetBundleOfferViewDescriptor(offerId);
        auto& card = Platform::Object::Instantiate(cardTemplate, &parent.GetTransform());
        std::optional<IAPStoreProductSpecialOffer> label;
        const auto& labels = _parameters.packsSettings.SpecialOffersById();
        // The label is looked up in the packs settings by offer id and stays empty when there is
        // none.
        if (const auto found = labels.find(offerId); found != labels.end()) label = found->second;
        card.Initialize(*offer, descriptor, label, RewardPlacement, _parameters.actionSource, flareDelay,
                        EntityAnalyticsData{RewardPlacement, AnalyticsData()}, _productPurchaseFeedbackHandler.Get());
        Platform::ObjectRef<PacksStoreScreen> self(this);
        _subscriptions.push_back(card.BundlePurchaseCompleted().Subscribe([self](const IAPBundleOfferSettings&) {
            if (self) self->_output.IsAnyProductPurchased = true;
        }));
        // Reached only when nothing above threw, so the list holds initialised cards only and the
        // entrance can animate each of them.
        cards.emplace_back(&card);
    } catch (const std::exception& error) {
        // An offer of the remote settings that this build cannot show: left out, the store opens.
        Platform::Console::LogError("PacksStoreScreen: the bundle offer '" + offerId + "' is left out: " + error.what());
    }
}

void PacksStoreScreen::BuildContent() {
    float flareDelay = 0.5f;
    const auto& packs = _parameters.packsSettings;
    const IAPRoomSpecialSettings* room = nullptr;
    std::vector<std::string> roomBundleIds;
    // For a known room the first entry of that type counts and later duplicates are ignored; if
    // there is none, no room bundles are shown. For an unknown room the bundles of all entries are
    // joined in order: {a, b} and {c} give a, b, c. In that case room stays null, which hides the
    // room packs below.
    if (_parameters.roomType != RoomType::Unknown) {
        for (const auto& entry : packs._roomsSpecialSettings)
            if (entry._roomType == _parameters.roomType) {
                room = &entry;
                break;
            }
        if (room) roomBundleIds = room->_bundles;
    } else {
        for (const auto& entry : packs._roomsSpecialSettings) roomBundleIds.insert(roomBundleIds.end(), entry._bundles.begin(), entry._bundles.end());
    }
    if (auto* parent = _roomBundlesContainer.Get())
        for (const auto& id : roomBundleIds) AddBundle(id, *parent, _roomBundles, flareDelay);

    // Holds what both packs sections have in common; each section takes a copy and adds its own
    // titles and products, so neither sees the other's values.
    StoreScreenProductsContainer::Config config;
    config.specialOffers = packs.SpecialOffersById();
    config.placement = LowerName(_parameters.itemsGroupType);
    config.rewardedPlacement = PlacementsByGroupType().at(_parameters.itemsGroupType);
    config.analyticsData = AnalyticsData();
    config.feedbackHandler = _productPurchaseFeedbackHandler.Get();
    Platform::ObjectRef<PacksStoreScreen> self(this);
    auto purchased = [self](const IAPStoreProductSettings&) {
        if (self) self->_output.IsAnyProductPurchased = true;
    };
    if (auto* roomPacks = _roomSpecificPacksContainer.Get()) {
        // room is tested first because it is null for an unknown or unlisted room, and the last
        // condition reads through it.
        const bool shown = room && packs._isRoomsSpecialPacksEnabled && !room->_packs.empty();
        roomPacks->GetGameObject().SetActive(shown);
        // A hidden section gets neither products nor a subscription; AnimateIn passes over it by
        // its active state.
        if (shown) {
            auto roomConfig = config;
            roomConfig.titleKey = room->_packsTitleKey;
            roomConfig.descriptionKey = room->_packsDescriptionKey;
            roomConfig.productsSettings = room->_packs;
            roomPacks->InitializeProducts(roomConfig, flareDelay);
            _subscriptions.push_back(roomPacks->ProductPurchaseCompleted().Subscribe(purchased));
        }
    }
    if (auto* general = _packsContainer.Get()) {
        auto packsConfig = config;
        packsConfig.titleKey = packs._packsTitleKey;
        packsConfig.descriptionKey = packs._packsDescriptionKey;
        packsConfig.productsSettings = packs._packs;
        packsConfig.unchangedColorScheme = true;
        general->InitializeProducts(packsConfig, flareDelay);
        // Asked only after InitializeProducts, so that the answer belongs to the products just
        // handed over.
        general->GetGameObject().SetActive(general->IsActive());
        _subscriptions.push_back(general->ProductPurchaseCompleted().Subscribe(purchased));
    }
    if (auto* parent = _bundlesContainer.Get())
        for (const auto& id : packs._bundles) AddBundle(id, *parent, _bundles, flareDelay);
    // Decided by the cards really made, not by the ids listed: if AddBundle left out each offer of
    // a column, the column is hidden and takes no room in the list.
    if (auto* parent = _roomBundlesContainer.Get()) parent->GetGameObject().SetActive(!_roomBundles.empty());
    if (auto* parent = _bundlesContainer.Get()) parent->GetGameObject().SetActive(!_bundles.empty());
}

void PacksStoreScreen::Layout() {
    auto* content = _productsContent.Get();
    if (!content) return;
    // The cards were created in this same call chain, so the content's height is brought up to
    // date here before it is compared.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    auto* viewport = _productsViewport.Get();
    // With a viewport 1600 high, content of 1400 fits and scrolling and mask go off; content of
    // 1700 does not, and both go on. A missing viewport counts as not fitting, so the list can
    // still be scrolled.
    const bool fits = viewport && viewport->GetRect().height >= content->GetRect().height;
    if (auto* scroll = _productsScroll.Get()) scroll->SetVertical(!fits);
    // A list that fits is drawn whole, without the viewport's clipping.
    if (auto* mask = _productsMask.Get()) mask->SetEnabled(!fits);
}

void PacksStoreScreen::AnimateIn() {
    SetInteractable(false);
    if (auto* group = RootCanvasGroup()) {
        group->SetAlpha(0.0f);
        Wendax::UI::UIAnimationExtensions::ShowCanvasGroup(*group, 0.0f, ShowTime);
    }
    // Shrinks the target at once, not when the delay ends, so that it is not seen at full size
    // while it waits. The tween is returned so that callers can add a completion step.
    auto show = [this](Platform::GameObject& target, float delay) {
        target.GetTransform().SetLocalScale(Vector3::zero);
        return StoreStateTweens::ScaleTo(target, 1.0f, ShowTime, Tw::Ease::OutBack, this).SetDelay(delay);
    };
    // Running start time for the parts from top to bottom. With the info panel shown, the panel
    // and the first room card both start at 0.1 and the second card at 0.2; without it the first
    // card starts at 0. A card that no longer exists uses up no step.
    float delay = 0.0f;
    if (auto* info = _infoPanel.Get(); info && info->GetGameObject().ActiveSelf()) {
        delay = Step;
        show(info->GetGameObject(), Step);
    }
    for (const auto& ref : _roomBundles)
        if (auto* card = ref.Get()) {
            Platform::ObjectRef<StoreScreenBundleOffer> handle(card);
            show(card->GetGameObject(), delay).OnComplete([handle] {
                if (handle) handle->StartPlayFx();
            });
            delay += Step;
        }
    if (auto* roomPacks = _roomSpecificPacksContainer.Get(); roomPacks && roomPacks->GetGameObject().ActiveSelf())
        roomPacks->AnimateIn(ShowTime, delay);
    if (auto* general = _packsContainer.Get(); general && general->GetGameObject().ActiveSelf()) general->AnimateIn(ShowTime, delay);
    if (auto* boosters = _bustersInfoPanel.Get()) {
        show(boosters->GetGameObject(), delay);
        delay += Step;
    }
    for (const auto& ref : _bundles)
        if (auto* card = ref.Get()) {
            Platform::ObjectRef<StoreScreenBundleOffer> handle(card);
            show(card->GetGameObject(), delay).OnComplete([handle] {
                if (handle) handle->StartPlayFx();
            });
            delay += Step;
        }
    Platform::ObjectRef<PacksStoreScreen> self(this);
    auto* close = _closeButton.Get();
    // Without a close button no tween would ever switch input on again, so it is done here.
    if (!close) {
        SetInteractable(true);
        return;
    }
    // Input comes on at 1.0 + 0.2 = 1.2. The _closing test covers a Close called during the
    // entrance: without it this callback would make the screen respond again while it fades out.
    show(close->GetGameObject(), CloseButtonDelay).OnComplete([self] {
        if (self && !self->_closing) self->SetInteractable(true);
    });
}

void PacksStoreScreen::SetHudPanelsOnTop(bool onTop) {
    auto* hud = GameHudManager::Instance();
    auto* canvas = GetCanvas();
    // Both HUD and canvas are needed for the ordering; if either is absent, the panels stay as
    // they are.
    if (!hud || !canvas) return;
    hud->SetProgressPanelOnTopOf(*canvas, onTop);
    hud->SetResourcesPanelOnTopOf(*canvas, onTop);
}

void PacksStoreScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // The press is suppressed even when it does not close the screen, so during the entrance it
    // has no effect.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close(Output{});
}

void PacksStoreScreen::Close(const Output&) {
    // Makes closing a one-time step; a further call while the fade runs would otherwise start a
    // second fade and a second base close.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    if (_ownTrackingData) AnalyticsHelper::ResetPurchaseTrackingData();
    _ownTrackingData = false;
    // Drops the button, map and purchase handlers together, so _output no longer changes through
    // them while the fade runs.
    _subscriptions.clear();
    Platform::ObjectRef<PacksStoreScreen> self(this);
    // Shared by the immediate and the faded way out. The HUD panels go down just before the base
    // close, so they stay on top during the fade; if the screen has been destroyed by then,
    // nothing is done.
    auto finish = [self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->SetHudPanelsOnTop(false);
        screen->UIScreen::Close(screen->_output);
    };
    auto* group = RootCanvasGroup();
    if (!group) {
        finish();
        return;
    }
    Wendax::UI::UIAnimationExtensions::HideCanvasGroup(*group, 0.0f, ShowTime).OnComplete(finish);
}

void PacksStoreScreen::OnDestroy() {
    // Entrance tweens run under the screen as id and the fade under its root group, so each needs
    // its own call. The subscriptions are cleared here as well, for a screen destroyed without
    // Close; after Close the list is already empty.
    Tw::Tweens::Kill(this);
    if (auto* group = RootCanvasGroup()) Tw::Tweens::Kill(group);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game
