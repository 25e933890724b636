/*
 * Runs one product card of the store: it chooses which payment state to show, gives the reward
 * when that state reports a purchase, and tells its listeners. Initialize has to come first; it
 * stores the product, subscribes to the states and shows the one GetState picks from the product's
 * prices and its saved record. A completed purchase goes from the state through OnStateCompleted
 * to GiveReward, then to the feedback and the completed event. UpdateState is the way to bring the
 * card in line with a changed record, and it does nothing before a product is set.
 */
#include "store/StoreScreenIAPProduct.h"

#include <algorithm>

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/RewardViews.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/data/DateTime.h"
#include "platform/scene/GameObject.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/GameSaveData.h"
#include "state/IAPStoreProductData.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/FlareFx.h"

namespace Game {

using Type = StoreScreenIAPProductStateType;
using Price = IAPStoreProductPriceType;

namespace {

// Null when there is no save, and callers also allow for a save without a record of this product.
// They read null as "nothing bought yet".
IAPStoreProductData* Record(const IAPStoreProductSettings& product) {
    auto* save = GameSaveData::Instance();
    return save ? save->GetIAPProductData(product._productId) : nullptr;
}

}  // namespace

// Copies only the links to the card's parts. Product, reward, active state and subscriptions start
// empty, so a copy has to be initialised itself. The links still point at the original's parts
// until RemapReferences runs, so a new part field belongs in both places.
StoreScreenIAPProduct::StoreScreenIAPProduct(const StoreScreenIAPProduct& other)
    : Component(other), _title(other._title), _back(other._back), _rewardItemModifier(other._rewardItemModifier),
      _rewardItem(other._rewardItem), _amount(other._amount), _specialOfferContainer(other._specialOfferContainer),
      _iapCaptionText(other._iapCaptionText), _freeCaptionText(other._freeCaptionText), _flareFx(other._flareFx), _states(other._states) {}

StoreScreenIAPProduct::~StoreScreenIAPProduct() = default;

void StoreScreenIAPProduct::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_title);
    remap.Remap(_back);
    remap.Remap(_rewardItemModifier);
    remap.Remap(_rewardItem);
    remap.Remap(_amount);
    remap.Remap(_specialOfferContainer);
    remap.Remap(_iapCaptionText);
    remap.Remap(_freeCaptionText);
    remap.Remap(_flareFx);
    for (auto& state : _states) remap.Remap(state);
}

// A price the product does not have is unavailable, and one with limit 0 is available without a
// look at the save. A limited price without a record counts as available, since nothing has been
// bought.
bool StoreScreenIAPProduct::IsProductPriceAvailable(const IAPStoreProductSettings& product, Price type) {
    const auto* price = product.GetPrice(type);
    if (!price) return false;
    if (price->_limitCount == 0) return true;
    const auto* record = Record(product);
    return !record || product.IsPriceAvailable(type, record->purchasesCount);
}

// The lock ends at the stored moment itself, because the comparison is strict. Both times are UTC,
// so the device's time zone plays no part.
bool StoreScreenIAPProduct::IsLockedProduct(const IAPStoreProductSettings& product) {
    if (product._lockDuration == 0) return false;
    const auto* record = Record(product);
    return record && record->lockDateTime > Platform::DateTime::UtcNow();
}

// The first match wins, so the order is the rule: a product with both a free and a video price
// shows the free one until its limit is used up. The lock comes last and shows only when no price
// is available.
StoreScreenIAPProductStateType StoreScreenIAPProduct::GetState(const IAPStoreProductSettings& product) {
    if (IsProductPriceAvailable(product, Price::Free)) return Type::Free;
    if (IsProductPriceAvailable(product, Price::RewardedVideo)) return Type::Rewarded;
    if (IsProductPriceAvailable(product, Price::Currency)) return Type::Ingame;
    if (IsProductPriceAvailable(product, Price::IAP)) return Type::IAP;
    if (IsLockedProduct(product)) return Type::Locked;
    return Type::None;
}

// Null when the list has no state of this type; the card then has no active state and
// ActiveStateType gives None.
StoreScreenIAPProductState* StoreScreenIAPProduct::FindState(Type type) const {
    for (const auto& state : _states)
        if (auto* found = state.Get(); found && found->StateType() == type) return found;
    return nullptr;
}

StoreScreenIAPProductStateType StoreScreenIAPProduct::ActiveStateType() const {
    auto* active = _activeState.Get();
    return active ? active->StateType() : Type::None;
}

void StoreScreenIAPProduct::Initialize(const Config& config) {
    _config = config;
    // Drops the subscriptions of an earlier product before the loop adds new ones, so a reused
    // card does not collect them.
    _stateEvents.clear();
    if (config.productSettings) {
        const auto& product = *config.productSettings;
        _productSettings = product;
        _rewardEntity = EntitiesHelper::GetEntity(product._reward);
        if (_rewardEntity) {
            if (auto* modifier = _rewardItemModifier.Get()) modifier->Modify(*_rewardEntity, -1);
            if (auto* item = _rewardItem.Get()) {
                try {
                    // A reward that cannot be drawn is only logged, so the card can still be
                    // bought without its picture.
                    item->Initialize(*_rewardEntity, -1);
                } catch (const std::exception& error) {
                    Platform::Console::LogError("Store: the reward of " + product._productId + " has no picture: " + error.what());
                }
            }
            if (auto* title = _title.Get()) title->Initialize(*_rewardEntity);
            if (auto* back = _back.Get()) back->Initialize(*_rewardEntity);
        }
        // The handlers hold a reference that can be tested instead of a bare `this`, because an
        // event may arrive after the card is destroyed.
        Platform::ObjectRef<StoreScreenIAPProduct> self(this);
        for (const auto& ref : _states) {
            auto* state = ref.Get();
            if (!state) continue;
            state->Initialize(product, config.placement, config.rewardedPlacement);
            // Each state is hidden at once, with no transition, before the right one is shown, so
            // nothing of a former product stays visible.
            state->SetActiveImmediate(false);
            _stateEvents.push_back(state->PurchaseStarted().Subscribe([self](StoreScreenIAPProductState&) {
                if (self && self->_productSettings) self->_purchaseStarted.Raise(*self->_productSettings);
            }));
            _stateEvents.push_back(state->PurchaseCompleted().Subscribe([self](StoreScreenIAPProductState& completed) {
                if (self) self->OnStateCompleted(completed);
            }));
        }
        _activeState = FindState(GetState(product));
        if (auto* active = _activeState.Get()) active->SetActiveImmediate(true);
        if (_rewardEntity)
            if (auto* amount = _amount.Get()) amount->Initialize(*_rewardEntity);
        if (auto* caption = _iapCaptionText.Get()) {
            caption->GetGameObject().SetActive(!product._productName.empty());
            if (!product._productName.empty()) caption->SetKey(product._productName);
        }
        if (auto* labels = _specialOfferContainer.Get()) {
            labels->GetGameObject().SetActive(config.specialOfferSettings.has_value());
            if (config.specialOfferSettings) labels->Initialize(*config.specialOfferSettings);
        }
        // Has to follow the back's Initialize above, because it may switch the back to its free
        // look.
        UpdateFreeCaption();
    }
    // The card's own copy: the price keys of a purchase never reach the section's other cards.
    _analyticsData = config.analyticsData;
    _flareDelay = config.flareDelay;
    _feedbackHandler = config.feedbackHandler;
    if (auto* flare = _flareFx.Get()) flare->StopFx();
}

void StoreScreenIAPProduct::UpdateFreeCaption() {
    if (!_productSettings) return;
    const auto& product = *_productSettings;
    // Products with neither a free nor a video price have no such caption and keep their ordinary
    // back.
    if (!product.IsAnyPrice(Price::Free) && !product.IsAnyPrice(Price::RewardedVideo)) return;
    auto* caption = _freeCaptionText.Get();
    if (caption) caption->GetGameObject().SetActive(false);
    auto remaining = product.GetAllPricesLimit();
    bool shown;
    if (const auto* record = Record(product)) {
        // With a limit of 5 over all prices and 2 purchases, 3 are left; with 7 purchases the
        // result is held at 0 and not -2.
        remaining = std::max(0, remaining - record->purchasesCount);
        shown = product.IsPriceAvailable(Price::RewardedVideo, record->purchasesCount);
    } else {
        // Without a record nothing has been bought, so a product with a free price starts with
        // that and needs no caption yet; one with only a video price shows it from the start.
        shown = product.IsAnyPrice(Price::RewardedVideo) && !product.IsAnyPrice(Price::Free);
    }
    if (caption) {
        caption->GetGameObject().SetActive(shown);
        // The count is captured by value, so the text can be formatted again later without the
        // card; a new count needs another call.
        caption->SetFormatter([remaining](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, remaining);
        });
    }
    if (!_config.unchangedColorScheme)
        if (auto* back = _back.Get()) back->SetIsFree();
}

void StoreScreenIAPProduct::UpdateState() {
    if (!_productSettings) return;
    UpdateFreeCaption();
    const auto next = GetState(*_productSettings);
    // Ends here when the right state is already shown, so repeated calls do not restart its
    // transition.
    if (next == ActiveStateType()) return;
    Platform::ObjectRef<StoreScreenIAPProduct> self(this);
    // Runs when the old state has finished hiding, possibly much later, so it first checks that
    // the card still exists.
    auto showNext = [self, next] {
        auto* card = self.Get();
        if (!card) return;
        card->_activeState = card->FindState(next);
        if (auto* state = card->_activeState.Get()) state->SetActive(true, {});
    };
    if (auto* active = _activeState.Get()) {
        // A later change during the switch starts from whichever state is active then.
        active->SetActive(false, showNext);
        return;
    }
    showNext();
}

void StoreScreenIAPProduct::StartPlayFx() {
    if (auto* flare = _flareFx.Get()) flare->PlayFx(_flareDelay);
}

void StoreScreenIAPProduct::OnStateCompleted(StoreScreenIAPProductState& state) {
    if (!_productSettings) return;
    // A copy, because giving the reward can lead to code that initialises or destroys the card,
    // and the event below still needs the product that was bought.
    const auto product = *_productSettings;
    Platform::ObjectRef<StoreScreenIAPProduct> self(this);
    GiveReward(state.Placement());
    // After the reward the card may be gone; no member may be touched before this check.
    if (!self) return;
    auto* item = _rewardItem.Get();
    if (auto* feedback = _feedbackHandler.Get(); feedback && item)
        feedback->Play(_rewardEntity.get(), item->GetComponent<Platform::RectTransform>(), nullptr, {});
    _purchaseCompleted.Raise(product);
}

void StoreScreenIAPProduct::GiveReward(const std::string& placement) {
    if (!_productSettings) return;
    const auto product = *_productSettings;
    if (auto* handler = StoreOffersHandler::Current()) handler->PurchaseIAPProduct(product);
    if (const auto* price = product.GetPrice(Price::Currency)) {
        // Missing data, or data that is not an object, is replaced by an empty object so the price
        // keys can be added.
        if (!_analyticsData || !_analyticsData->is_object()) _analyticsData = Platform::JsonValue::object();
        (*_analyticsData)["price_currency"] = price->_id;
        (*_analyticsData)["price_amount"] = price->_amount;
    }
    // Without a reward entity the purchase has still been passed to the offers handler above; only
    // the giving and the log line are left out.
    if (!_rewardEntity) return;
    const EntityAnalyticsData analytics{placement, _analyticsData};
    auto* item = _rewardItem.Get();
    // The item's transform goes along as the reward's place on the screen, or null when the card
    // has no reward item.
    _rewardEntity->Give(&analytics, item ? &item->GetTransform() : nullptr);
    Platform::Console::Log("Store: " + product._productId + " bought (" + placement + ").");
}

}  // namespace Game
