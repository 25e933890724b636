/*
 * Fills and drives the house sale and purchase screens after HouseSaleScreen::Open has stored
 * their input. Open runs OnOpened, which writes the texts and subscribes to clicks and offers, and
 * then AnimateIn; Close runs OnClosing, then AnimateOut, then the unload. Offer records, prices
 * and balances belong to the controllers and the save, which are looked up at the moment of use
 * and may be null. A callback that touches a screen later first checks that it still exists,
 * because a close can unload the scene while tweens or events are pending. Where bucks, rewards or
 * a house change hands, the state changes first, then SaveMoment runs, then the screen closes.
 */
#include "map/HouseSalePopups.h"

#include <utility>

#include "economy/EntitiesHelper.h"
#include "economy/Entities.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/RewardViews.h"
#include "economy/ViewTweens.h"
#include "framework/BackButtonPressedEventResult.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "map/HouseOfferCountdown.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/ProductsSettings.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void SetText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

// Takes the library's accessor as a member pointer, so that a null library and a null feedback are
// both handled here and simply play nothing.
void PlayFeedback(FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)()) {
    auto* library = FeedbacksLibrary::Instance();
    if (auto* feedback = library ? (library->*slot)() : nullptr) feedback->Play(nullptr, true);
}

/// The house's offer record in the running sale, or null.
std::function<const HouseOfferData*()> OfferRecord(std::string houseId) {
    // The id is captured by value and the controller is looked up on each call, so the function
    // stays usable after the caller returns and picks up a replaced controller or record.
    return [houseId = std::move(houseId)]() -> const HouseOfferData* {
        auto* offers = HouseOffersController::Current();
        return offers ? offers->GetHouseOfferData(houseId) : nullptr;
    };
}

// With no current controller the subscription is empty, and the popup then hears of no offers. The
// popups keep the result in a member and reset it in OnClosing.
Platform::Subscription SubscribeOfferReady(std::function<void(HouseOfferData&)> handler) {
    auto* offers = HouseOffersController::Current();
    return offers ? offers->HouseOfferReady().Subscribe(std::move(handler)) : Platform::Subscription();
}

/// The rewarded video of a skip: on a successful use, `used`.
Platform::Subscription WireVideoSkip(Wendax::UI::ComplexButton* button, std::function<void()> used) {
    if (!button) return {};
    button->Initialize({HouseOnSaleWaitingOfferPopup::AdPlacement, HouseOnSaleWaitingOfferPopup::AdPlacement}, true);
    // A use that ends without success leaves the popup as it was; only a successful one reaches
    // `used`.
    return button->UseCompleted().Subscribe([used = std::move(used)](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) {
        if (success) used();
    });
}

}  // namespace

// --- the countdown

void HouseOfferCountdownText::Start(Platform::Component& owner, Platform::ObjectRef<Platform::Text> text,
                                    std::function<const HouseOfferData*()> record, bool stopAtEnd) {
    _owner = &owner;
    _text = std::move(text);
    _record = std::move(record);
    _stopAtEnd = stopAtEnd;
    // A second Start while running only replaces the owner, text and record, which the pending
    // step then uses. Calling Step here would begin a second chain of delayed calls beside the
    // first.
    if (_running) return;
    _running = true;
    Step();
}

void HouseOfferCountdownText::Stop() {
    _running = false;
    // Makes the pending delayed call harmless, even if Start follows before it fires. For example,
    // a call scheduled at generation 0 finds 1 after Stop and does nothing, while the restarted
    // chain carries 1 and goes on.
    ++*_generation;
}

// Writes the text once and schedules the next step, so the chain lasts only as long as each step
// renews it. A stopped countdown or a lost owner ends it here.
void HouseOfferCountdownText::Step() {
    if (!_running || !_owner) return;
    const auto* record = _record ? _record() : nullptr;
    // A missing record counts as no time left: the end text is shown, and a countdown with
    // `_stopAtEnd` stops.
    const auto remaining = record ? HouseOfferCountdown::RemainingTime(record->OfferTime) : Platform::TimeSpan::Zero();
    const auto text = HouseOfferCountdown::Text(remaining);
    SetText(_text, text);
    // Compares the texts rather than the times, so a small remainder that already reads like zero
    // ends the countdown too.
    if (_stopAtEnd && text == HouseOfferCountdown::Text(Platform::TimeSpan::Zero())) {
        Stop();
        return;
    }
    // The delayed call captures `this` raw, so it must test this weak pointer first: the count
    // belongs to the countdown, and lock() gives null once that is destroyed.
    std::weak_ptr<int> generation = _generation;
    const int current = *_generation;
    Tweens::DelayedCall(static_cast<float>(HouseOfferCountdown::UpdateInterval(remaining)), [this, generation, current] {
        // The countdown lives in its popup: a stopped or destroyed one has moved its generation on.
        if (auto alive = generation.lock(); alive && *alive == current) Step();
    }).SetId(_owner.Get());
}

// --- put on sale

void HouseOnSalePopup::OnOpened() {
    SetText(_currencyAmount, std::to_string(HouseOffersController::GetHousePrice(Parameters().HouseId)));
    // Nothing is put on sale here. The click closes with the house id and the mark set, and the
    // opener's callback receives them; the other ways to close give an empty id and false.
    OnClick(_putUpOnAuctionButton, [](HouseOnSalePopup& popup) { popup.PutUpOnAuction(); });
}

// --- waiting for the first offer

void HouseOnSaleWaitingOfferPopup::OnOpened() {
    auto* offers = HouseOffersController::Current();
    if (offers) SetText(_skipWaitingPrice, std::to_string(offers->GetSkipOfferWaitingPrice().value));
    // The countdown stops at the end text, but the popup stays open until an offer is announced.
    _countdown.Start(*this, _remainingTime, OfferRecord(Parameters().HouseId), true);
    Platform::ObjectRef<HouseOnSaleWaitingOfferPopup> self(this);
    // Any house's offer ends the wait; the controller opens the offer popup of its own house.
    _offerReady = SubscribeOfferReady([self](HouseOfferData&) {
        if (!self) return;
        self->_countdown.Stop();
        self->Close();
    });
    OnClick(_skipWithGemsButton, [](HouseOnSaleWaitingOfferPopup& popup) { popup.SkipWithGems(); });
    // The skip does not close the popup itself; closing is left to the offer-ready handler above.
    _adUsed = WireVideoSkip(_skipWithADButton.Get(), [self] {
        if (auto* offers = HouseOffersController::Current(); offers && self)
            offers->UpdateOffer(self->Parameters().HouseId, HouseOfferUpdateType::SkipAds, true);
    });
}

void HouseOnSaleWaitingOfferPopup::SkipWithGems() {
    auto* offers = HouseOffersController::Current();
    if (!offers) return;
    // Copied so that the purchase callback does not depend on the popup, which may be gone by the
    // time it runs. The controller is looked up again there for the same reason.
    const std::string houseId = Parameters().HouseId;
    IngamePurchasesHelper::TryPurchase(Currency::Gems, offers->GetSkipOfferWaitingPrice().value, Placement, Placement, [houseId] {
        if (auto* running = HouseOffersController::Current()) running->UpdateOffer(houseId, HouseOfferUpdateType::SkipGems, true);
    });
}

// Runs before the out-animation, so an offer or a finished video arriving during it no longer
// reaches this popup.
void HouseOnSaleWaitingOfferPopup::OnClosing() {
    _countdown.Stop();
    _offerReady.Reset();
    _adUsed.Reset();
}

// --- the offer

void HouseOnSaleOfferPopup::OnOpened() {
    // Must be set before ShowAmount, because OfferAmount adds the offer's offset to it.
    _bucksSpent = HouseOffersController::GetHousePrice(Parameters().HouseId);
    ShowAmount();
    // Keeps stepping after the time runs out: the same chain reads the record again and so shows
    // the time of the next buyer's offer.
    _countdown.Start(*this, _remainingTime, OfferRecord(Parameters().HouseId), false);
    Platform::ObjectRef<HouseOnSaleOfferPopup> self(this);
    _offerReady = SubscribeOfferReady([self](HouseOfferData& offer) {
        // Offers for other houses are ignored here, unlike in the waiting popup.
        if (self && offer.HouseId == self->Parameters().HouseId) self->OnNewOffer();
    });
    OnClick(_acceptButton, [](HouseOnSaleOfferPopup& popup) { popup.Accept(); });
    _adUsed = WireVideoSkip(_skipWithADButton.Get(), [self] {
        if (auto* offers = HouseOffersController::Current(); offers && self)
            offers->UpdateOffer(self->Parameters().HouseId, HouseOfferUpdateType::SkipAds, true);
    });
}

// The offer is the house price plus the record's offset: a price of 1000 with an offset of 150
// gives 1150, and an offset of -50 gives 950. Without a record it is the plain price.
std::int32_t HouseOnSaleOfferPopup::OfferAmount() const {
    auto* offers = HouseOffersController::Current();
    const auto* record = offers ? offers->GetHouseOfferData(Parameters().HouseId) : nullptr;
    return _bucksSpent + (record ? record->OfferAmountOffset : 0);
}

void HouseOnSaleOfferPopup::ShowAmount() { SetText(_offerAmount, "+" + std::to_string(OfferAmount())); }

void HouseOnSaleOfferPopup::OnNewOffer() {
    // Stops a swap still in progress, so two sequences do not scale the same element. The amount
    // is not lost, since the new sequence reads the latest offer when it shows it.
    Tweens::Kill(&_offerReward);
    auto* reward = _offerReward.Get();
    if (!reward) {
        ShowAmount();
        return;
    }
    Platform::ObjectRef<HouseOnSaleOfferPopup> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ViewTweens::ScaleTo(reward->GetGameObject(), Platform::Vector3::zero, 0.2f).SetEase(Ease::InBack));
    // The text changes while the reward is scaled to zero, between the 0.2 second shrink and the
    // 0.2 second growth, so the player does not see the number jump.
    sequence.AppendCallback([self] {
        if (!self) return;
        self->ShowAmount();
        PlayFeedback(&FeedbacksLibrary::PhoneMessage);
    });
    sequence.Append(ViewTweens::ScaleTo(reward->GetGameObject(), Platform::Vector3::one, 0.2f).SetEase(Ease::OutBack));
    sequence.SetUpdate(true).SetId(&_offerReward);
}

void HouseOnSaleOfferPopup::Accept() {
    auto* offers = HouseOffersController::Current();
    auto* save = GameSaveData::Instance();
    if (!offers || !save || IsClosing()) return;
    // Checked before paying: an offer taken or withdrawn meanwhile (a second press, a synced
    // save) pays nothing, and the popup has nothing left to offer.
    if (!offers->HasOfferToAccept(Parameters().HouseId)) {
        offers->AcceptHouseOnSaleOffer(Parameters().HouseId, Parameters().Source);
        SetInteractable(false);
        Close();
        return;
    }
    // Read once, before the offer is accepted, so the credit, the HUD and the log agree. If
    // accepting removes the record, a later call would return only the plain price.
    const auto amount = OfferAmount();
    PlayFeedback(&FeedbacksLibrary::RewardCurrency);
    save->ChangeCurrency(Currency::Bucks, amount, Placement);
    if (auto* hud = GameHudManager::Instance()) {
        const auto* icon = _offerIcon.Get();
        // The HUD reads the balance through this callback, so the save must already hold the new
        // bucks. Without an icon the effect starts from the zero position.
        hud->SetCurrencyWithFx(Currency::Bucks, amount, [] {
            auto* running = GameSaveData::Instance();
            return running ? running->GetCurrency(Currency::Bucks) : 0;
        }, icon ? icon->GetTransform().Position() : Platform::Vector3::zero, {}, false, 1.5f);
    }
    Platform::Console::Log("House sale: " + Parameters().HouseId + " sold for " + std::to_string(amount) + " bucks");
    offers->AcceptHouseOnSaleOffer(Parameters().HouseId, Parameters().Source);
    // Saved only after both the credit and the acceptance, so that this save does not hold the
    // bucks with the house still on offer.
    GameSaveData::SaveMoment();
    // Blocks the buttons and the back button during CloseDelay, when the house is already sold but
    // the popup is still open.
    SetInteractable(false);
    Platform::ObjectRef<HouseOnSaleOfferPopup> self(this);
    Tweens::DelayedCall(CloseDelay, [self] {
        if (self) self->Close();
    }).SetId(this);
}

void HouseOnSaleOfferPopup::OnClosing() {
    _countdown.Stop();
    _offerReady.Reset();
    _adUsed.Reset();
}

void HouseOnSaleOfferPopup::OnDestroy() {
    // The offer swap has its own id, so Kill(this) does not cover it. The stops below repeat
    // OnClosing for a popup destroyed without being closed.
    Tweens::Kill(&_offerReward);
    Tweens::Kill(this);
    _countdown.Stop();
    _offerReady.Reset();
    HouseSaleScreen::OnDestroy();
}

// --- the renovation reward

std::vector<Platform::Transform*> HouseRenovationRewardScreen::Parts() const {
    std::vector<Platform::Transform*> parts;
    for (auto* rect : {_caption.Get(), _description.Get()})
        if (rect) parts.push_back(&rect->GetTransform());
    for (const auto& item : _rewardItems)
        if (auto* i = item.Get()) parts.push_back(&i->GetTransform());
    if (auto* claim = _claimButton.Get()) parts.push_back(&claim->GetTransform());
    return parts;
}

void HouseRenovationRewardScreen::OnOpened() {
    auto* root = _rewardItemsRoot.Get();
    auto* itemTemplate = _rewardItemTemplate.Get();
    for (const auto& setting : Parameters().rewards) {
        std::shared_ptr<IEntity> entity = EntitiesHelper::GetEntity(setting);
        // A setting that yields no entity is neither shown nor given.
        if (!entity) continue;
        if (root && itemTemplate) {
            auto& item = Platform::Object::Instantiate(*itemTemplate, &root->GetTransform());
            item.GetGameObject().SetActive(true);
            // A failure to draw one item is logged and must not cost the player the reward, which
            // is still stored below. Likewise, rewards are stored when the root or the template is
            // missing.
            try {
                item.Initialize(*entity, -1);
            } catch (const std::exception& error) {
                Platform::Console::LogError("HouseRenovationRewardScreen: " + std::string(error.what()));
            }
            _rewardItems.emplace_back(&item);
        }
        _rewards.push_back(std::move(entity));
    }
    OnClick(_claimButton, [](HouseRenovationRewardScreen& screen) { screen.Claim(); });
}

void HouseRenovationRewardScreen::AnimateIn() {
    // Open has just made the screen interactable; this takes it back until the claim button has
    // grown in.
    SetInteractable(false);
    if (auto* shade = _shade.Get()) {
        // The designed colour is kept before the alpha is cleared, because it is the target of the
        // fade below.
        _shadeColor = shade->GetColor();
        shade->SetColor(_shadeColor.WithAlpha(0));
    }
    for (auto* part : Parts()) part->SetLocalScale(Platform::Vector3::zero);
    Platform::ObjectRef<HouseRenovationRewardScreen> self(this);
    if (auto* shade = _shade.Get()) {
        Platform::ObjectRef<Platform::Graphic> graphic(shade);
        const auto target = _shadeColor;
        Tweens::To<Platform::Color>([graphic] { return graphic ? graphic->GetColor() : Platform::Color{}; },
                                    [graphic](Platform::Color color) {
                                        if (graphic) graphic->SetColor(color);
                                    },
                                    target, 0.2f)
            .SetUpdate(true)
            .SetId(this);
    }
    const auto grow = [this](Platform::Component* part, float delay) {
        return ViewTweens::ScaleTo(part->GetGameObject(), Platform::Vector3::one, 0.2f).SetDelay(delay).SetEase(Ease::OutBack).SetUpdate(true).SetId(this);
    };
    if (auto* caption = _caption.Get()) grow(caption, 0.3f);
    if (auto* description = _description.Get()) grow(description, 0.4f);
    // Each item starts 0.05 seconds after the one before. With three items the delays are 0.45,
    // 0.5 and 0.55; the claim button starts at 0.6 and the screen takes touches at 0.8.
    float delay = 0.4f;
    for (const auto& item : _rewardItems) {
        delay += 0.05f;
        if (auto* i = item.Get()) grow(i, delay);
    }
    const float claimDelay = delay + 0.05f;
    if (auto* claim = _claimButton.Get()) {
        grow(claim, claimDelay).OnComplete([self] {
            if (self && !self->IsClosing()) self->SetInteractable(true);
        });
    } else {
        // Stands in for the claim button's completion at the same moment. Without it the screen
        // would stay non-interactable and the back button could not claim either.
        Tweens::DelayedCall(claimDelay + 0.2f, [self] {
            if (self && !self->IsClosing()) self->SetInteractable(true);
        }, true).SetId(this);
    }
}

void HouseRenovationRewardScreen::Claim() {
    if (_claimed) return;
    // Set before anything is given, so a repeated or nested call cannot give the rewards twice.
    _claimed = true;
    if (auto* offers = HouseOffersController::Current())
        offers->TrackHouseOfferAccepted(Parameters().houseId, HouseOffersController::RewardScreenSource, Parameters().rewards);
    const EntityAnalyticsData analytics{.placement = Placement};
    // Gives the entities resolved in OnOpened, whether or not a controller was there to track the
    // sale.
    for (const auto& reward : _rewards) reward->Give(&analytics, nullptr);
    GameSaveData::SaveMoment();
    Close();
}

void HouseRenovationRewardScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    // Replaces the base behaviour, which would close the screen without giving the rewards.
    if (Interactable() && !IsClosing()) Claim();
}

// Drops the clicks as soon as closing starts; in the base class they last until CloseNow, after
// the out-animation.
void HouseRenovationRewardScreen::OnClosing() { _clicks.clear(); }

void HouseRenovationRewardScreen::AnimateOut(std::function<void()> done) {
    // Must come before the new tweens, which share this id. It ends any growth still running, so
    // it does not work against the shrinking.
    Tweens::Kill(this);
    for (auto* part : Parts()) {
        Platform::ObjectRef<Platform::GameObject> object(&part->GetGameObject());
        ViewTweens::ScaleTo(part->GetGameObject(), Platform::Vector3::zero, 0.2f)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete([object] {
                if (object) object->SetActive(false);
            });
    }
    // The shade's fade ends the animation.
    auto* shade = _shade.Get();
    if (!shade) {
        // Matches the length of the shade's fade, a 0.2 second delay plus 0.2 seconds, so the
        // parts finish their 0.2 second shrink before `done` unloads the scene.
        Tweens::DelayedCall(0.4f, std::move(done), true).SetId(this);
        return;
    }
    Platform::ObjectRef<Platform::Graphic> graphic(shade);
    // Fades from the current alpha, so a screen closed halfway through its fade-in does not flash
    // to full shade first.
    Tweens::To<float>([graphic] { return graphic ? graphic->GetColor().a : 0.0f; },
                      [graphic](float alpha) {
                          if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
                      },
                      0.0f, 0.2f)
        .SetDelay(0.2f)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(std::move(done));
}

void HouseRenovationRewardScreen::OnDestroy() {
    Tweens::Kill(this);
    HouseSaleScreen::OnDestroy();
}

// --- buying a house

void PurchaseHousePopup::OnOpened() {
    auto* model = MapObjectsController::Current();
    const auto* price = model ? model->GetObjectPriceDescriptor(Parameters().HouseId) : nullptr;
    // Shows only the first price entry, and 0 when the controller, the descriptor or its entries
    // are missing.
    SetText(_currencyAmount, std::to_string(price && !price->price.empty() ? price->price.front().value : 0));
    OnClick(_purchaseButton, [](PurchaseHousePopup& popup) { popup.Purchase(); });
}

void PurchaseHousePopup::AnimateIn() {
    _viewAnimation = GetGameObject().GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    auto* animation = _viewAnimation.Get();
    // Without an animation the popup shows its price only: no tutorial step either.
    if (!animation) return;
    animation->Prepare();
    animation->AnimateIn(0, {});
    if (!Parameters().IsTutorialPurchase) return;
    // Keeps a tutorial player from buying before the hand points at the button.
    SetInteractable(false);
    Platform::ObjectRef<PurchaseHousePopup> self(this);
    Tweens::DelayedCall(TutorialDelay, [self] {
        if (!self || self->IsClosing()) return;
        auto* tutorials = GameFlowLinks::Tutorials();
        auto* button = self->_purchaseButton.Get();
        if (tutorials && button) {
            tutorials->ShowShadeOver(&button->GetTransform(), {});
            tutorials->ShowClickHandAtUiObject(&button->GetTransform(), {0, 50, 0}, 0);
        }
        // Runs even when the tutorial service or the button is missing, so the popup does not stay
        // locked.
        self->SetInteractable(true);
    }, true).SetId(this);
}

void PurchaseHousePopup::Purchase() {
    auto* model = MapObjectsController::Current();
    if (!model) return;
    const auto& input = Parameters();
    // The shade and hand go away on the press itself, whether or not the purchase then succeeds.
    if (input.IsTutorialPurchase)
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    if (model->TryReconstructObject(input.HouseId, false, !input.IsTutorialPurchase)) {
        PlayFeedback(&FeedbacksLibrary::PurchaseHouse);
        GameSaveData::SaveMoment();
        Platform::Console::Log("PurchaseHousePopup: " + input.HouseId + " bought");
        Close();
        return;
    }
    // After a failed purchase the popup stays open behind the store, so the player can try again.
    // With no price entry there is no currency to open the store for, and nothing happens.
    const auto* price = model->GetObjectPriceDescriptor(input.HouseId);
    if (price && !price->price.empty()) IngamePurchasesHelper::OpenStoreScreen(price->price.front().currency, StoreSource);
}

void PurchaseHousePopup::OnDestroy() {
    Tweens::Kill(this);
    HouseSaleScreen::OnDestroy();
}

}  // namespace Game
