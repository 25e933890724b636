/*
 * Fills the store screen when its scene has loaded and takes it down again on closing. Loading
 * runs in a fixed order: sorting and tracking setup, cards and sections, layout, scroll, entrance
 * animation, then the opening event. Input stays off until the back button has grown in, and the
 * `_closing` flag keeps a second close or a late tween from acting on a store that is going away.
 * Tween callbacks hold an ObjectRef instead of a raw pointer, since the screen or a card may be
 * destroyed before they run.
 */
#include "store/StoreScreen.h"

#include <algorithm>
#include <exception>

#include "events/GameEventsController.h"
#include "framework/BackButtonPressedEventResult.h"
#include "framework/host/UICamera.h"
#include "game/GameHudManager.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreScreenContent.h"
#include "ui/kit/UIAnimationExtensions.h"
#include "ui/kit/UILayoutHelpers.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::Analytics::AnalyticsHelper;

// Seconds. The back button starts to grow after 1.0 and takes 0.2, so the store accepts input
// about 1.2 seconds after it opens.
constexpr float ShowTime = 0.2f, BackButtonDelay = 1.0f, FirstFlareDelay = 0.5f;

// The event is constructed before the registration whose callback uses it, so at exit it is
// destroyed after it. StoreOpening() hands out this one shared event.
Platform::Event<StoreScreen&>& Opening() {
    static Platform::Event<StoreScreen&> event;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { event.RemoveAllListeners(); });
    return event;
}

Platform::Event<StoreScreen&>& Closing() {
    static Platform::Event<StoreScreen&> event;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { event.RemoveAllListeners(); });
    return event;
}

// `products` points into the IAPStoreSettings given to Sections() and owns nothing, so those
// settings must outlive the section.
struct Section {
    Currency productType;
    const std::vector<IAPStoreProductSettings>* products;
    std::string placement, rewardedPlacement;
};

// The order here is the order in which BuildContent fills the containers. The tickets section
// takes its products from `_so` when that list has entries and from `_tickets` otherwise; the two
// are never merged.
std::vector<Section> Sections(const IAPStoreSettings& store) {
    return {{Currency::Bucks, &store._bucks, StoreScreen::RewardPlacement, "ad_rewarded_store_get_bucks"},
            {Currency::Tickets, store._so.empty() ? &store._tickets : &store._so, StoreScreen::RewardPlacement, ""},
            {Currency::Gems, &store._gems, StoreScreen::RewardPlacement, "ad_rewarded_store_get_gems"},
            // The keys' placement is the lower-case name of the section's currency.
            {Currency::Keys, &store._keys, "keys", ""}};
}

// The camera that turns screen points into points of this rect: the root canvas's own, else the
// shared UI camera, else null.
const Platform::Camera* UiCameraFor(const Platform::RectTransform& rect) {
    if (auto* canvas = rect.GetComponentInParent<Platform::Canvas>(true))
        if (auto* camera = canvas->RootCanvas().WorldCamera()) return camera;
    const auto* holder = Wendax::UICamera::Instance();
    return holder ? holder->Camera() : nullptr;
}

}  // namespace

Platform::Event<StoreScreen&>& StoreScreen::StoreOpening() { return Opening(); }
Platform::Event<StoreScreen&>& StoreScreen::StoreClosing() { return Closing(); }

// The comparison is strict: with a limit of 5, a player on level 5 gets false and one on level 6
// gets true. Before the save or the settings exist the answer is false.
bool StoreScreen::CanBeShown() {
    const auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::NullableInstance();
    return save && settings && save->LevelNumber > settings->ShowStoreAfterLevel();
}

StoreScreen* StoreScreen::Current() { return Wendax::UIScreenLayout::FindScreen<StoreScreen>(); }

// With a store already open, the new input serves for its section alone; the open store keeps the
// source, callback and sorting it was loaded with.
void StoreScreen::TryOpenScreen(Input input) {
    if (auto* open = Current()) {
        if (input.focusedSection != SectionType::None) open->ScrollToSection(input);
        return;
    }
    Show(std::move(input), [](const Output&) {});
}

// The event's descriptor needs a known owner, an events controller, downloadable content and a
// non-null result. If one of these is lacking, the lookup falls through to the library. The result
// is a reference to a descriptor owned elsewhere.
const BundleOfferViewDescriptor& StoreScreen::GetBundleOfferViewDescriptor(const std::string& offerId) {
    if (auto* handler = StoreOffersHandler::Current()) {
        const auto& owners = handler->BundlesOwners();
        auto* events = handler->EventsController();
        if (const auto owner = owners.find(offerId); owner != owners.end() && events && events->IsEventContentDownloadable(owner->second))
            if (const auto* descriptor = events->GetEventOfferViewDescriptor(owner->second, offerId)) return *descriptor;
    }
    return BundleOfferViewsLibrary::Instance().GetBundleOfferViewDescriptor(offerId);
}

// Returns the first live container of the currency, or null. BuildContent treats null as an error,
// ScrollToSection as nothing to scroll to.
StoreScreenProductsContainer* StoreScreen::Container(Currency productType) const {
    for (const auto& ref : _containers)
        if (auto* container = ref.Get(); container && container->ProductType() == productType) return container;
    return nullptr;
}

void StoreScreen::Awake() {
    UIScreen::Awake();
    Platform::ObjectRef<StoreScreen> self(this);
    if (auto* back = _backButton.Get())
        _backClick = back->OnClick().Subscribe([self] {
            if (self) self->Close(Output{});
        });
}

void StoreScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    SetPlaneDistance(PlaneDistanceDefault);
    if (parameters.SortingOrder) {
        SetOrder(*parameters.SortingOrder);
        SetLockSortingOrder(true);
    }
    if (parameters.PlaneDistance) {
        SetPlaneDistance(*parameters.PlaneDistance);
        SetLockPlaneDistance(true);
    }
    UIScreen::OnLoaded(parameters);
    SetHudPanelsOnTop(true);
    // True if this screen set the purchase tracking data. Just then may it reset the data on
    // closing, so that data set by someone else is left alone.
    _ownTrackingData = AnalyticsHelper::TrySetPurchaseTrackingData(
        _parameters.actionSource, static_cast<Wendax::Analytics::ActionInitiator>(_parameters.actionInitiator));
    try {
        BuildContent();
    } catch (const std::exception& error) {
        // A scene or settings that do not fit: nothing is sold, the store closes.
        Platform::Console::LogError(std::string("StoreScreen: the store cannot open ('") + StoreScreenContent::SceneDocument + "'): " +
                                    error.what());
        // The base Close is called directly because this class's Close returns at once when
        // `_closing` is set. Neither the closing callback nor StoreClosing fires on this path, and
        // StoreOpening has not been raised either.
        _closing = true;
        SetHudPanelsOnTop(false);
        if (_ownTrackingData) AnalyticsHelper::ResetPurchaseTrackingData();
        _ownTrackingData = false;
        UIScreen::Close(Output{});
        return;
    }
    // The scroll reads rect sizes and anchored positions, so the new cards have to be laid out
    // first.
    RebuildLayout();
    ScrollToSection(_parameters);
    AnimateIn();
    AnalyticsHelper::TrackOpenStore();
    AnalyticsHelper::TrackStoreScreenOpened(_parameters.actionSource, static_cast<Wendax::Analytics::ActionInitiator>(_parameters.actionInitiator));
    Opening().Raise(*this);
}

void StoreScreen::BuildContent() {
    // Counted before anything is built, so an opening that then fails counts too.
    if (auto* save = GameSaveData::Instance()) ++save->StoreScreenOpeningCount;
    float flareDelay = FirstFlareDelay;
    BuildBundles(flareDelay);
    auto* handler = StoreOffersHandler::Current();
    // `fromHub` is a named local because `store`, and the section pointers taken from it, refer to
    // it throughout the loop when there is no offers handler.
    const auto fromHub = handler ? IAPStoreSettings{} : IAPStoreSettings::FromHub();
    const auto& store = handler ? handler->Settings()._iapStoreSettings : fromHub;
    for (const auto& section : Sections(store)) {
        // Unlike a bundle that cannot be shown, a missing section is not skipped: the exception
        // ends the whole build.
        auto* container = Container(section.productType);
        if (!container)
            throw Platform::KeyNotFoundException("The store has no section of " + CurrencyInfo::Name(section.productType) + ".");
        StoreScreenProductsContainer::Config config;
        config.productsSettings = *section.products;
        config.specialOffers = store.SpecialOffersById();
        config.placement = section.placement;
        config.rewardedPlacement = section.rewardedPlacement;
        container->InitializeProducts(config, flareDelay);
    }
    if (auto* spacer = _bannerOffset.Get()) {
        auto* ads = Wendax::AdsService::Instance();
        const bool banner = ads && ads->IsBannerAvailable();
        spacer->GetGameObject().SetActive(banner);
        if (banner) spacer->PreferredHeight = Wendax::UI::UILayoutUtils::BannerHeight;
    }
}

// The delay comes by value, so the product sections start again from the caller's 0.5 whatever
// happens to it here.
void StoreScreen::BuildBundles(float flareDelay) {
    auto* handler = StoreOffersHandler::Current();
    auto* factory = _offersFactory.Get();
    auto* parent = _bundlesContainer.Get();
    if (!handler || !factory || !parent) return;
    const auto& offers = handler->Settings()._offersSettings;
    // This loop just reports ids without settings; the cards come from the handler's list of
    // available offers below.
    for (const auto& id : offers._storeBundles)
        if (!offers.GetBundle(id)) Platform::Console::LogError("StoreScreen: the bundle offer '" + id + "' is left out: it has no settings.");
    const auto& labels = offers.StoreSpecialOffersById();
    for (const auto& offer : handler->GetStoreAvailableBundleOffers()) {
        try {
            // Both lookups come before the template is copied, so an offer that one of them
            // rejects leaves no half-made card under the container.
            auto& cardTemplate = factory->GetBundleOffer(offer._offerType);
            const auto& descriptor = GetBundleOfferViewDescriptor(offer._offerId);
            auto& card = Platform::Object::Instantiate(cardTemplate, &parent->GetTransform());
            std::optional<IAPStoreProductSpecialOffer> label;
            if (const auto found = labels.find(offer._offerId); found != labels.end()) label = found->second;
            Platform::JsonValue analytics = Platform::JsonValue::object();
            analytics["source"] = _parameters.actionSource;
            card.Initialize(offer, descriptor, label, RewardPlacement, _parameters.actionSource, flareDelay,
                            EntityAnalyticsData{RewardPlacement, analytics}, _productPurchaseFeedbackHandler.Get());
            _bundles.emplace_back(&card);
        } catch (const std::exception& error) {
            // An offer of the remote settings that this build cannot show: left out, the store opens.
            Platform::Console::LogError("StoreScreen: the bundle offer '" + offer._offerId + "' is left out: " + error.what());
        }
    }
    parent->GetGameObject().SetActive(!_bundles.empty());
}

void StoreScreen::RebuildLayout() {
    if (auto* content = _productsContent.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// A section with no container or root, or a focus without a case here, leaves the scroll position
// as it is.
void StoreScreen::ScrollToSection(const Input& input) {
    Platform::RectTransform* root = nullptr;
    switch (input.focusedSection) {
        case SectionType::Bundles: root = _bundlesContainer.Get(); break;
        case SectionType::Tickets: root = Container(Currency::Tickets) ? Container(Currency::Tickets)->Root() : nullptr; break;
        case SectionType::Gems: root = Container(Currency::Gems) ? Container(Currency::Gems)->Root() : nullptr; break;
        case SectionType::Bucks: root = Container(Currency::Bucks) ? Container(Currency::Bucks)->Root() : nullptr; break;
        case SectionType::Keys: root = Container(Currency::Keys) ? Container(Currency::Keys)->Root() : nullptr; break;
        default: return;
    }
    auto* content = _productsContent.Get();
    auto* parent = root ? root->ParentRect() : nullptr;
    if (!content || !parent) return;
    const Platform::Vector2 centre{Platform::Screen::Width() * 0.5f, Platform::Screen::Height() * 0.5f};
    Platform::Vector2 local;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, centre, UiCameraFor(*parent), local)) return;
    // The distance from the section's anchor to the screen centre, in the parent's space. With the
    // centre at -300 and the anchor at -900 the offset is 600, so content at 0 moves to 600.
    const float offset = local.y - root->AnchoredPosition().y;
    auto* viewport = parent->ParentRect();
    // What can be scrolled is the height beyond the viewport: 2000 in a viewport of 800 gives
    // 1200, so an offset of 1500 from 0 stops at 1200. When the parent is shorter than the
    // viewport the range is negative; std::max then lifts it to 0, as std::clamp requires an upper
    // bound not below the lower one.
    const float range = parent->GetRect().height - (viewport ? viewport->GetRect().height : 0.0f);
    // The resulting position stays within the scroll range, whichever way it moves.
    const auto position = content->AnchoredPosition();
    content->SetAnchoredPosition({position.x, std::clamp(position.y + offset, 0.0f, std::max(0.0f, range))});
}

// Turns input off first and on again when the back button's tween completes, or at once if there
// is no back button.
void StoreScreen::AnimateIn() {
    SetInteractable(false);
    auto* group = RootCanvasGroup();
    if (group) {
        group->SetAlpha(0.0f);
        Wendax::UI::UIAnimationExtensions::ShowCanvasGroup(*group, 0.0f, ShowTime);
    }
    auto* back = _backButton.Get();
    if (back) back->GetTransform().SetLocalScale(Vector3::zero);
    float delay = 0.0f;
    for (const auto& ref : _containers)
        if (auto* container = ref.Get(); container && container->IsActive()) container->AnimateIn(ShowTime, delay);
    for (const auto& ref : _bundles) {
        auto* card = ref.Get();
        if (!card) continue;
        Platform::ObjectRef<StoreScreenBundleOffer> handle(card);
        card->GetTransform().SetLocalScale(Vector3::zero);
        // Passing `this` ties the tween to the screen, and OnDestroy kills tweens by that same
        // key. The card's effects wait until it has reached full size.
        StoreStateTweens::ScaleTo(card->GetGameObject(), 1.0f, ShowTime, Tw::Ease::OutBack, this).OnComplete([handle] {
            if (handle) handle->StartPlayFx();
        });
    }
    Platform::ObjectRef<StoreScreen> self(this);
    if (!back) {
        SetInteractable(true);
        return;
    }
    StoreStateTweens::ScaleTo(back->GetGameObject(), 1.0f, ShowTime, Tw::Ease::OutBack, this).SetDelay(BackButtonDelay).OnComplete([self] {
        // A close can begin before this tween ends, for instance through ForceClose; input must
        // then stay off during the fade-out.
        if (self && !self->_closing) self->SetInteractable(true);
    });
}

// Does nothing without a HUD or a canvas. Each path that closes the screen passes false to undo
// the true set in OnLoaded.
void StoreScreen::SetHudPanelsOnTop(bool onTop) {
    auto* hud = GameHudManager::Instance();
    auto* canvas = GetCanvas();
    if (!hud || !canvas) return;
    hud->SetProgressPanelOnTopOf(*canvas, onTop);
    hud->SetResourcesPanelOnTopOf(*canvas, onTop);
}

void StoreScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Until the back button is in, the press is swallowed.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    // Interactable() is false during the entrance, so the press is used up without closing the
    // store.
    if (Interactable()) Close(Output{});
}

void StoreScreen::Close(const Output&) {
    if (_closing) return;
    // Set before the callback and the event, so a listener that calls Close again returns at the
    // check above instead of running the sequence twice.
    _closing = true;
    if (_parameters.closingCallback) _parameters.closingCallback();
    Closing().Raise(*this);
    ClosingStarted();
    if (_ownTrackingData) AnalyticsHelper::ResetPurchaseTrackingData();
    _ownTrackingData = false;
    if (auto* back = _backButton.Get()) back->OnClick().RemoveAllListeners();
    _backClick.Reset();
    Platform::ObjectRef<StoreScreen> self(this);
    // Runs when the fade-out ends, so the HUD panels stay raised until then. The qualified call
    // reaches the base class; a plain Close would come back to this override and stop at
    // `_closing`.
    auto finish = [self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->SetHudPanelsOnTop(false);
        screen->UIScreen::Close(Output{});
    };
    auto* group = RootCanvasGroup();
    if (!group) {
        finish();
        return;
    }
    Wendax::UI::UIAnimationExtensions::HideCanvasGroup(*group, 0.0f, ShowTime).OnComplete(finish);
}

// The fades act on the canvas group and are killed under its key, the scale tweens under the
// screen's. Both go before the base class tears the screen down.
void StoreScreen::OnDestroy() {
    Tw::Tweens::Kill(this);
    if (auto* group = RootCanvasGroup()) Tw::Tweens::Kill(group);
    UIScreen::OnDestroy();
}

}  // namespace Game
