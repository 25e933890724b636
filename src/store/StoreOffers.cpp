/*
 * Runs a bundle offer card from setup to granted purchase. Initialize stores the offer, turns its
 * rewards into entities, builds their cells and connects the price control. A purchase can come
 * from that control or from the content screen opened by the card's button, and both end in
 * CompletePurchase, which informs the offers handler, gives the rewards, reports the sale and
 * raises the completed event. The view library and the popup opener are process-wide state that is
 * cleared on a reset of the store layer.
 */
#include "store/StoreOffers.h"

#include <algorithm>
#include <cctype>

#include "economy/Descriptors.h"
#include "economy/EnergyLibrary.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "store/BundleOfferContentScreen.h"
#include "store/BundleOfferRewardsViews.h"
#include "store/StoreOffersHandler.h"

namespace Game {

// The registration is made once, with the library, and empties it on a process reset, so
// descriptors must be added again afterwards and pointers obtained earlier are no longer valid.
BundleOfferViewsLibrary& BundleOfferViewsLibrary::Instance() {
    static BundleOfferViewsLibrary library;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { library = {}; });
    return library;
}

void BundleOfferViewsLibrary::Add(BundleOfferViewDescriptor descriptor) {
    // Copied first because the descriptor is moved away in the next statement, while the error
    // message still needs the id.
    const auto id = descriptor.OfferId;
    if (!_byId.emplace(id, std::move(descriptor)).second)
        Platform::Console::LogError("BundleOfferViewsLibrary: the offer '" + id + "' has two descriptors; the first is kept.");
}

// For callers that can do without a descriptor: null when the offer has none. The pointer leads
// into the map and stays valid while other descriptors are added.
const BundleOfferViewDescriptor* BundleOfferViewsLibrary::Find(const std::string& offerId) const {
    const auto found = _byId.find(offerId);
    return found == _byId.end() ? nullptr : &found->second;
}

// For callers that cannot go on without a descriptor: a missing one throws instead of returning
// null.
const BundleOfferViewDescriptor& BundleOfferViewsLibrary::GetBundleOfferViewDescriptor(const std::string& offerId) const {
    auto found = _byId.find(offerId);
    if (found == _byId.end()) throw Platform::KeyNotFoundException("The bundle offer '" + offerId + "' has no view descriptor.");
    return found->second;
}

namespace {

// Kept inside a function so that it exists from its first use, whatever the order of static
// initialization; a process reset empties it again.
StoreScreenBundleOffer::PackFeedbackPopupOpener& PackFeedbackOpener() {
    static StoreScreenBundleOffer::PackFeedbackPopupOpener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { opener = nullptr; });
    return opener;
}

/// Furniture, a decoration or a bundle of either: what the contents popup shows.
bool IsItemReward(EntityType type) {
    return type == EntityType::Furniture || type == EntityType::DecorationItemsBundle || type == EntityType::DecorationItem ||
           type == EntityType::FurnitureItemsBundle;
}

/// "#RRGGBB" as a colour; none for any other text.
std::optional<Platform::Color> HtmlColour(const std::string& text) {
    // Short forms such as "#FFF" and forms with an alpha part fail the length test.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    float channels[3];
    for (int k = 0; k < 3; ++k) {
        int value = 0;
        for (int d = 0; d < 2; ++d) {
            // The cast to unsigned char matters: std::tolower is undefined for negative values,
            // which a plain char may hold for non-ASCII text.
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + 2 * k + d])));
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return std::nullopt;
            // For "#FF8000" the pairs give 15*16+15 = 255, 8*16+0 = 128 and 0, so the channels
            // become 1.0, about 0.502 and 0.
            value = value * 16 + digit;
        }
        channels[k] = static_cast<float>(value) / 255.0f;
    }
    return Platform::Color{channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace

void StoreScreenBundleOffer::SetPackFeedbackPopupOpener(PackFeedbackPopupOpener opener) { PackFeedbackOpener() = std::move(opener); }
bool StoreScreenBundleOffer::HasPackFeedbackPopupOpener() { return static_cast<bool>(PackFeedbackOpener()); }

void StoreScreenBundleOffer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_viewRoot);
    remap.Remap(_specialOfferContainer);
    remap.Remap(_productPurchaseControl);
    remap.Remap(_contentButton);
    remap.Remap(_flareFx);
    remap.Remap(_rewardTemplate);
    remap.Remap(_offerView);
}

// Subscribes once for the card's lifetime. The handler reads the card's settings at the click, so
// a later Initialize needs no new subscription.
void StoreScreenBundleOffer::Awake() {
    Platform::ObjectRef<StoreScreenBundleOffer> self(this);
    if (auto* button = _contentButton.Get())
        _contentClick = button->OnClick().Subscribe([self] {
            if (self) self->ShowBundleContent();
        });
}

// Opens the offer's details with callbacks into this card, so buying there raises the same events
// and grants the same rewards as buying on the card. The screen may outlive the card, hence the
// tested references.
void StoreScreenBundleOffer::ShowBundleContent() {
    Platform::ObjectRef<StoreScreenBundleOffer> self(this);
    BundleOfferContentScreen::Input input;
    input.OfferSettings = _settings;
    input.PurchaseStartedCallback = [self] {
        if (self) self->_bundlePurchaseStarted.Raise(self->_settings);
    };
    input.PurchaseCompletedCallback = [self] {
        if (self) self->CompletePurchase();
    };
    input.Placement = _placement;
    input.ActionSource = _source;
    BundleOfferContentScreen::Open(std::move(input), {});
}

// Can be called again on the same card: the entities, cells and price subscriptions of the
// previous offer are replaced, not added to.
void StoreScreenBundleOffer::Initialize(const IAPBundleOfferSettings& settings, const BundleOfferViewDescriptor& descriptor,
                                        std::optional<IAPStoreProductSpecialOffer> specialOffer, std::string placement, std::string source,
                                        float flareDelay, std::optional<EntityAnalyticsData> analyticsData,
                                        StoreProductPurchaseFeedbackHandler* feedbackHandler) {
    _settings = settings;
    _descriptor = descriptor;
    _specialOffer = std::move(specialOffer);
    _placement = std::move(placement);
    _source = std::move(source);
    _analyticsData = std::move(analyticsData);
    _rewardEntities.clear();
    for (const auto& reward : _settings._rewards) _rewardEntities.push_back(EntitiesHelper::GetEntity(reward));
    // Needs the entity list filled just above, from which it takes both the number of cells and
    // their contents.
    BuildRewardCells();
    if (auto* view = _offerView.Get()) {
        try {
            view->Initialize(_rewardEntities);
        } catch (const std::exception& error) {
            // The card still sells the offer; only its view is partial.
            Platform::Console::LogError(std::string("StoreScreenBundleOffer: ") + error.what());
        }
    }
    if (auto* labels = _specialOfferContainer.Get()) {
        // Set in both directions, so a reused card does not keep the labels of an earlier special
        // offer.
        labels->GetGameObject().SetActive(_specialOffer.has_value());
        if (_specialOffer) labels->Initialize(*_specialOffer);
    }
    // Drops the previous subscriptions first; otherwise one payment on a reused card would
    // complete the purchase twice and give the rewards twice.
    _priceEvents.clear();
    if (auto* control = _productPurchaseControl.Get()) {
        std::optional<ProductPurchaseModule::ColorScheme> scheme;
        // A colour that cannot be read leaves the scheme empty, and the price keeps the colour it
        // has in the scene.
        if (const auto colour = HtmlColour(_descriptor.PriceColor)) scheme = ProductPurchaseModule::ColorScheme{*colour};
        control->Initialize(_settings._offerId, _settings._price, _placement, "", _source, scheme);
        Platform::ObjectRef<StoreScreenBundleOffer> self(this);
        _priceEvents.push_back(control->PurchaseStarted().Subscribe([self] {
            if (self) self->_bundlePurchaseStarted.Raise(self->_settings);
        }));
        _priceEvents.push_back(control->PurchaseCompleted().Subscribe([self] {
            if (self) self->CompletePurchase();
        }));
    }
    _feedbackHandler = feedbackHandler;
    _flareDelay = flareDelay;
    // The flare stays off until StartPlayFx has waited out its delay.
    if (auto* flare = _flareFx.Get()) flare->StopFx();
}

// Replaces the reward cells with one row centred on the view root. Old cells are destroyed before
// the early return, so an offer without rewards ends up with none.
void StoreScreenBundleOffer::BuildRewardCells() {
    for (const auto& cell : _rewardCells)
        if (auto* old = cell.Get()) Platform::Object::Destroy(&old->GetGameObject());
    _rewardCells.clear();
    auto* root = _viewRoot.Get();
    auto* cellTemplate = _rewardTemplate.Get();
    if (!root || !cellTemplate || _rewardEntities.empty()) return;
    const float width = root->GetRect().width;
    const float cellWidth = cellTemplate->GetComponent<Platform::RectTransform>()->SizeDelta().x;
    // Cells keep a gap of 20 until the row would overflow, then share the width evenly. With cells
    // 100 wide and a root of 300, two rewards get step min(120, 150) = 120 and sit at -60 and 60.
    // Four get step 75, start at -112.5 and end at 112.5.
    const float step = std::min(cellWidth + 20.0f, width / static_cast<float>(_rewardEntities.size()));
    float x = -step * (static_cast<float>(_rewardEntities.size()) - 1.0f) / 2.0f;
    for (const auto& entity : _rewardEntities) {
        if (!entity) continue;
        auto& object = Platform::Object::Instantiate(cellTemplate->GetGameObject(), &root->GetTransform());
        object.SetActive(true);
        auto* rect = object.GetComponent<Platform::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        // Keeps at least 10 between neighbours by narrowing the cell: a step of 75 gives a width
        // of 65, while a step of 120 leaves the full 100.
        rect->SetSizeDelta({std::min(cellWidth, step - 10.0f), rect->SizeDelta().y});
        x += step;
        auto* cell = object.GetComponent<RewardItem>();
        try {
            cell->Initialize(*entity, -1);
        } catch (const std::exception& error) {
            // A reward without a picture still shows its amount.
            Platform::Console::LogError(std::string("StoreScreenBundleOffer: ") + error.what());
        }
        // Set after the cell's own setup, so this text is the one that remains.
        if (auto* amount = cell->_amount.Get())
            amount->SetText(Platform::Format(Platform::CultureCatalog::CurrentCulture(), "x{0:N0}", entity->Amount()));
        _rewardCells.emplace_back(cell);
    }
}

// Uses the delay stored by Initialize, so call it after that. The tween carries this card as its
// id, which lets OnDestroy cancel it.
void StoreScreenBundleOffer::StartPlayFx() {
    Platform::ObjectRef<StoreScreenBundleOffer> self(this);
    Platform::Tweening::Tweens::DelayedCall(_flareDelay, [self] {
        if (!self) return;
        self->_flarePlayed = true;
        if (auto* flare = self->_flareFx.Get()) flare->PlayFx();
    }, true).SetId(this);
}

// Describes the sale for analytics. Only currency prices and None can be described; any other type
// throws, which CompletePurchase catches so that the purchase itself stands.
Platform::JsonValue StoreScreenBundleOffer::PurchaseAnalytics(const IAPBundleOfferSettings& settings) {
    const auto& price = settings._price;
    Platform::JsonValue priceData = Platform::JsonValue::object();
    switch (price._priceType) {
        case IAPStoreProductPriceType::Currency:
            priceData["type"] = "currency";
            priceData["currency"] = price._id;
            priceData["value"] = price._amount;
            break;
        case IAPStoreProductPriceType::None: priceData["type"] = "none"; break;
        default:
            throw Platform::ArgumentOutOfRangeException("price", "The bundle offer '" + settings._offerId + "' has a price type " +
                                                std::to_string(static_cast<std::int32_t>(price._priceType)) + " that takes no purchase.");
    }
    Platform::JsonValue data = Platform::JsonValue::object();
    data["bundle_id"] = settings._offerId;
    data["price"] = std::move(priceData);
    return data;
}

// Shared end of both ways to buy, run after payment. The rewards are given before the popup and
// the analytics, so a failing report cannot cost the player anything.
void StoreScreenBundleOffer::CompletePurchase() {
    if (auto* handler = StoreOffersHandler::Current()) handler->PurchaseOfferBundle(_settings._offerId);
    // The placement is the card's own; from the data given to Initialize only the extra part is
    // used.
    EntityAnalyticsData analytics{_placement, std::nullopt};
    if (_analyticsData) analytics.extra = _analyticsData->extra;
    auto* feedback = _feedbackHandler.Get();
    // Start point for the feedback of rewards without a picture of their own: the view root, or
    // the card's own rectangle if there is no root.
    auto* source = _viewRoot.Get() ? _viewRoot.Get() : GetComponent<Platform::RectTransform>();
    auto* view = _offerView.Get();
    auto* rewardsView = view ? view->RewardsView() : nullptr;
    for (const auto& entity : _rewardEntities) {
        if (!entity) continue;
        if (feedback) {
            // A reward the view does not picture flies from the card's view.
            auto* from = rewardsView ? rewardsView->GetEntityViewTransform(*entity) : nullptr;
            feedback->Play(entity.get(), from ? from : source, nullptr, {});
        }
        entity->Give(&analytics, nullptr);
    }
    // One item among the rewards is enough: currency plus one piece of furniture opens the popup,
    // currency alone does not.
    if (std::any_of(_settings._rewards.begin(), _settings._rewards.end(), [](const RewardSettings& reward) { return IsItemReward(reward.RewardType()); })) {
        if (const auto& open = PackFeedbackOpener())
            open(_settings);
        else
            Platform::Console::Log("Store: the bundle contents popup of " + _settings._offerId + " (not built yet: closed at once)");
    }
    try {
        Wendax::Analytics::AnalyticsHelper::TrackBundleOfferPurchased(PurchaseAnalytics(_settings), _placement);
    } catch (const std::exception& error) {
        // The purchase went through; only its report is left out.
        Platform::Console::LogError(std::string("StoreScreenBundleOffer: ") + error.what());
    }
    // Raised last, so subscribers find the handler informed and the rewards already given.
    _bundlePurchaseCompleted.Raise(_settings);
}

void StoreScreenBundleOffer::OnDestroy() {
    // Cancels a flare still waiting for its delay.
    Platform::Tweening::Tweens::Kill(this);
    _priceEvents.clear();
    _contentClick.Reset();
}

// Returns the first live card of the type in list order; an entry whose card is gone is passed
// over in favour of a later one. The result is the listed card itself, not a copy, and a type
// without a card throws.
StoreScreenBundleOffer& BundleOffersFactory::GetBundleOffer(IAPBundleOfferType offerType) const {
    for (const auto& entry : _offers)
        if (entry.offerType == offerType && entry.card) return *entry.card.Get();
    throw Platform::InvalidOperationException("No bundle card matches the offer type " + std::to_string(static_cast<std::int32_t>(offerType)) + ".");
}

}  // namespace Game
