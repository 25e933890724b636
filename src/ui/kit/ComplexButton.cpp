/*
 * Lets one button offer a reward through several child containers, such as a rewarded video or a
 * ticket, with one of them shown at a time. ComplexButton collects the containers once, passes
 * them the configuration and forwards their use events as its own. UpdateButtons asks each for its
 * priority and activates the highest, and it runs again whenever a container reports a priority
 * change. Containers must be collected, through Initialize or PreInitializeButtons, before
 * UpdateButtons can choose.
 */
#include "ui/kit/ComplexButton.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"

namespace Wendax::UI {

// Base.

void ButtonContainerBase::Initialize(const ComplexButtonConfig& value, bool) { config = value; }

void ButtonContainerBase::SetActive(bool active) { GetGameObject().SetActive(active); }

// Rewarded video.

void AdsButtonContainer::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    _starting = button->AdsImpressionStarting().Subscribe([this](RewardedVideoButtonModule&) { InternalUseStarting(); });
    _completed = button->AdImpressionCompleted().Subscribe(
        [this](RewardedVideoButtonModule&, const IAdsImpressionResult& result) { InternalUseCompleted(result.IsWatched()); });
}

void AdsButtonContainer::Initialize(const ComplexButtonConfig& value, bool trackAnalytics) {
    ButtonContainerBase::Initialize(value, trackAnalytics);
    if (auto* button = _button.Get()) button->SetAdsPlacement(config.adsPlacement);
    // A new configuration is a new offer, so the mark is cleared even when tracking is not asked
    // for; the next activation can then report the new placement.
    _isAnalyticsEventTracked = false;
    if (trackAnalytics) TrackOffer();
}

// The video's priority is constant, so there is never a change to announce and the callback flag
// is ignored.
void AdsButtonContainer::UpdatePriority(bool) { _priority = AdsPriority; }

void AdsButtonContainer::SetActive(bool active) {
    ButtonContainerBase::SetActive(active);
    _isActive = active;
    TrackOffer();
}

void AdsButtonContainer::SetInteractable(bool interactable) {
    auto* module = _button.Get();
    if (auto* button = module ? module->Button() : nullptr) button->SetInteractable(interactable);
}

// Reports an offer once per showing. The first call while active with a placement sends it and
// sets the mark; repeated calls while active do nothing; a call while inactive clears the mark, so
// the next showing counts again.
void AdsButtonContainer::TrackOffer() {
    if (_isAnalyticsDisabled) return;
    if (_isAnalyticsEventTracked) {
        if (!_isActive) _isAnalyticsEventTracked = false;
        return;
    }
    if (!_isActive || config.adsPlacement.empty()) return;
    _isAnalyticsEventTracked = true;
    Analytics::AnalyticsHelper::TrackRewardedVideoOffer(config.adsPlacement);
}

// Tickets.

void TicketsButtonContainer::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { UseButton(); });
}

void TicketsButtonContainer::OnEnable() {
    // Any currency change re-evaluates the priority, since the number of tickets decides whether
    // this container should be the one shown.
    if (auto* save = Game::GameSaveData::Instance())
        _currencyChanged = save->CurrencyChanged.Subscribe(
            [this](std::int32_t, std::int32_t, std::int32_t, const std::string&) { UpdatePriority(true); });
}

bool TicketsButtonContainer::WeHaveTickets() {
    auto* save = Game::GameSaveData::Instance();
    return save && save->GetTickets() > 0;
}

void TicketsButtonContainer::UpdatePriority(bool callback) {
    _priority = WeHaveTickets() ? TicketsPriority : NoTicketsPriority;
    // Callers that want the choice made again pass true; UpdateButtons passes false because it is
    // already making that choice.
    if (callback) InternalPriorityChanged();
}

void TicketsButtonContainer::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void TicketsButtonContainer::UseButton() {
    // The ticket may have gone since this container was chosen (spent elsewhere, a cloud save):
    // then the reward is not due, and the choice shows the video instead.
    if (!WeHaveTickets()) {
        UpdatePriority(true);
        return;
    }
    // The use is reported as started and completed before the ticket is taken. With one ticket
    // left, the reward goes out, the count drops to 0 and the final update lowers this container's
    // priority.
    InternalUseStarting();
    InternalUseCompleted(true);
    // Listeners have run since the first check and may have changed the count, so it is read again
    // and cannot be taken below zero here.
    if (auto* save = Game::GameSaveData::Instance(); save && save->GetTickets() > 0)
        save->ChangeTickets(-1, config.ticketsPlacement);
    UpdatePriority(true);
}

// Complex button.

void ComplexButton::PreInitializeButtons() {
    // A filled list means the containers are already subscribed; collecting them again would raise
    // every event twice.
    if (!_buttons.empty()) return;
    // Inactive children are included, because all containers but the chosen one are normally
    // switched off.
    for (auto* container : GetGameObject().GetComponentsInChildren<ButtonContainerBase>(true)) {
        _buttons.emplace_back(container);
        _subscriptions.push_back(container->UseStarting().Subscribe([this](ButtonContainerBase&) { _useStarting.Raise(*this); }));
        _subscriptions.push_back(container->UseCompleted().Subscribe(
            [this](ButtonContainerBase& button, bool success) { _useCompleted.Raise(*this, button, success); }));
        _subscriptions.push_back(container->PriorityChanged().Subscribe([this](ButtonContainerBase&, int) { UpdateButtons(); }));
    }
}

void ComplexButton::Initialize(const ComplexButtonConfig& config, bool trackAnalytics) {
    PreInitializeButtons();
    for (const auto& ref : _buttons)
        if (auto* button = ref.Get()) button->Initialize(config, trackAnalytics);
}

void ComplexButton::SetInteractable(bool interactable) {
    for (const auto& ref : _buttons)
        if (auto* button = ref.Get()) button->SetInteractable(interactable);
}

void ComplexButton::UpdateButtons() {
    ButtonContainerBase* best = nullptr;
    for (const auto& ref : _buttons) {
        auto* button = ref.Get();
        if (!button) continue;
        button->UpdatePriority(false);
        // Switches the object off directly instead of through the container's SetActive, so a
        // video container that wins again keeps its offer mark and does not report the same offer
        // twice.
        button->GetGameObject().SetActive(false);
        // On equal priorities the later container wins: with 1, 2, 2 the third is chosen.
        if (!best || button->Priority() >= best->Priority()) best = button;
    }
    if (!best) throw Platform::InvalidOperationException("Sequence contains no elements");
    _activeButton = best;
    // Goes through the container's own SetActive, which is where the video container reports its
    // offer. The event follows, so listeners find the new container already active.
    best->SetActive(true);
    _activeButtonChanged.Raise(*this, *best);
}

void ComplexButton::OnDisable() {
    // Here the container's SetActive is used on purpose of its side effect: the video container
    // clears its offer mark, so showing the button again counts as a new offer.
    for (const auto& ref : _buttons)
        if (auto* button = ref.Get()) button->SetActive(false);
}

}  // namespace Wendax::UI
