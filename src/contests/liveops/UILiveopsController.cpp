/*
 * Shows the contest slots as a scrolling strip of panels and plays their state changes one after
 * another. LiveopsStripContent::Build makes the strip and a hidden panel template from a document;
 * the controller copies the template for the slots it shows and gives each copy a countdown timer.
 * A slot change or a finished timer leads to a refresh, which waits its turn in the in-game action
 * queue, then scrolls to each changed panel and calls its SetState. The contest's PreviousUIState
 * records what the panel last showed, so comparing it with the current state tells what is still
 * to be played.
 */
#include "contests/liveops/UILiveopsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "app/TaskExtensions.h"
#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "economy/Descriptors.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/InputsHelper.h"
#include "narrative/actions/IngameActions.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Console.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectMask2D.h"
#include "screens/ContentParts.h"
#include "screens/NoInternetConnectionPopup.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizationService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Contests::State;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::Uniform;

void SetActive(const Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

std::string Localized(const char* key) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : std::string(key);
}

// A static empty pointer lets Contest() return a reference even when the panel has no slot yet.
const std::shared_ptr<Contests::LiveOpsEvent>& NoContest() {
    static const std::shared_ptr<Contests::LiveOpsEvent> none;
    return none;
}

}  // namespace

// --- the panel ---

std::string UILiveopsPanel::ProgressText(float progress) {
    // Written so that a NaN fails the comparison and reads as 0. Values above 1 are capped: 0.424
    // gives "42%", 1.3 gives "100%". The rounding is to the nearest whole, so 0.996 already shows
    // "100%".
    const float fill = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    return std::to_string(static_cast<int>(std::nearbyint(fill * 100.0f))) + "%";
}

// Points the references at the matching objects of a copy. A reference field added to the panel or
// to its looks has to be listed here too, or a copied panel would go on driving the template's
// part.
void UILiveopsPanel::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto* ref : {&_inVotingLabel, &_waitingLabel, &_readyLabel, &_timerContainer, &_noConnection, &_content}) remap.Remap(*ref);
    for (auto* ref : {&_freeButtonStart, &_priceButtonStart, &_continueButtonStart, &_panelButtonStart}) remap.Remap(*ref);
    for (auto* ref : {&_priceButtonCount, &_progressValue, &_timerText}) remap.Remap(*ref);
    for (auto* ref : {&_priceButtonIcon, &_blindImage}) remap.Remap(*ref);
    for (auto* ref : {&_timerBackground, &_panelOutline, &_panelSide, &_panelTop}) remap.Remap(*ref);
    remap.Remap(_panelView);
    remap.Remap(_progressFill);
    remap.Remap(_timerView);
    remap.Remap(_panelCanvasGroup);
    for (auto& look : _liveopsPanelSettings) remap.Remap(look._panelOverlay);
}

// The reference leads into the slot, so it follows the slot's present contest and may be empty.
// Code that waits between uses should keep its own shared pointer, as CheckSlotsStateUpdates does.
const std::shared_ptr<Contests::LiveOpsEvent>& UILiveopsPanel::Contest() const {
    return _runtime.slot ? _runtime.slot->CurrentEvent() : NoContest();
}

Platform::RectTransform* UILiveopsPanel::RectTransform() {
    if (!_thisRectTransform) _thisRectTransform = GetGameObject().GetComponent<Platform::RectTransform>();
    return _thisRectTransform.Get();
}

// Starts from the state last shown, not the current one; the controller's next refresh then finds
// the difference and plays the change in view. Slot and timer are stored first because SetState
// reads both. The slot is kept as a bare pointer, so the controller's _slots must keep it alive.
void UILiveopsPanel::Initialize(LiveOpsSlot& slot, std::shared_ptr<Wendax::UI::TimerController> timer) {
    _runtime.slot = &slot;
    _runtime.timer = std::move(timer);
    const auto& contest = Contest();
    SetState(contest ? std::optional<State>(contest->PreviousUIState) : std::nullopt);
    if (auto* view = _panelView.Get()) view->SetSprite(contest ? contest->GetPreviewSprite() : nullptr);
}

// The look is an index into _liveopsPanelSettings, empty until SetTop finds an entry for the
// wanted type.
LiveopsPanelState UILiveopsPanel::CurrentLook() const {
    return _runtime.look ? _liveopsPanelSettings[*_runtime.look].PanelType() : LiveopsPanelState::None;
}

// An empty state means the slot has no contest and is treated like running out of time. The
// low-time watcher is cancelled before anything else, since it remembers the former state's look
// and would paint it over the new one.
void UILiveopsPanel::SetState(std::optional<State> state) {
    CancelWaitLowTimer();
    if (!state) {
        ShowOutOfTime();
        return;
    }
    switch (*state) {
        case State::NoEvent: DisablePanel(); break;
        case State::WaitingUserToEnterEvent: ShowWaiting(); break;
        case State::EventIsInProgress: ShowInProgress(); break;
        case State::EventIsInVoting: ShowInVoting(true); break;
        case State::EventIsInVotingNoInternet: ShowInVoting(false); break;
        case State::EventsResultReady: ShowResultsReady(); break;
        case State::EventCompleted: HideWithAnimation(); break;
        default: ShowOutOfTime(); break;
    }
}

// Has to run before a state adds its own taps: clearing the subscriptions drops the former state's
// handlers, and a button left connected would answer for a state that is over. The timer container
// and the no-connection sign are not touched; the states set those themselves.
void UILiveopsPanel::HideLabelsAndButtons() {
    SetActive(_inVotingLabel.Get(), false);
    SetActive(_waitingLabel.Get(), false);
    SetActive(_readyLabel.Get(), false);
    SetActive(_freeButtonStart.Get(), false);
    SetActive(_priceButtonStart.Get(), false);
    SetActive(_continueButtonStart.Get(), false);
    _runtime.clicks.clear();
    _runtime.panelClick.Reset();
}

// Shows the button and connects it in one step, so a visible button has a handler. The click holds
// an object reference instead of `this`, and a click after the panel's destruction does nothing.
void UILiveopsPanel::OnButtonTap(const Platform::ObjectRef<Wendax::UI::WenButton>& button, void (UILiveopsPanel::*handler)()) {
    auto* pressed = button.Get();
    if (!pressed) return;
    pressed->GetGameObject().SetActive(true);
    Platform::ObjectRef<UILiveopsPanel> self(this);
    _runtime.clicks.push_back(pressed->OnClick().Subscribe([self, handler] {
        if (auto* panel = self.Get()) (panel->*handler)();
    }));
}

void UILiveopsPanel::OnPanelTap(void (UILiveopsPanel::*handler)()) {
    auto* button = _panelButtonStart.Get();
    if (!button) return;
    Platform::ObjectRef<UILiveopsPanel> self(this);
    _runtime.panelClick = button->OnClick().Subscribe([self, handler] {
        if (auto* panel = self.Get()) (panel->*handler)();
    });
}

// Raises the panel button's own click, so it runs whatever handler the present state has set.
void UILiveopsPanel::Tap() {
    if (auto* button = _panelButtonStart.Get()) button->OnClick().Raise();
}

// The limit itself does not count as short: with RedTimerMinutes at 30, exactly 30 minutes left
// gives false and 29.9 gives true. Without a contest it is false, and without a manager the
// default settings supply the limit.
bool UILiveopsPanel::TimeIsShort() const {
    const auto& contest = Contest();
    if (!contest) return false;
    const auto& manager = LiveOpsManager::Instance();
    const auto redMinutes = manager ? manager->Settings().RedTimerMinutes : LiveOpsSettings{}.RedTimerMinutes;
    return contest->TimeBeforeEventIsOver().TotalMinutes() < redMinutes;
}

// Chooses the overlay and colours, replacing the wanted look by LowTime when time is short, except
// in voting. For example, with a limit of 30 minutes a Vip panel with 45 left gets the Vip look
// and a watcher; when less than 30 remain, the watcher calls SetTop(Vip) again, which now picks
// LowTime and starts no new watcher.
void UILiveopsPanel::SetTop(LiveopsPanelState panelType) {
    const bool low = TimeIsShort();
    const auto used = low && panelType != LiveopsPanelState::Voting ? LiveopsPanelState::LowTime : panelType;
    // The old overlay goes off before the index is reset, as the index is the record of which one
    // is on. If no entry has the wanted type, no overlay is shown and the colours stay as they
    // were.
    if (_runtime.look) SetActive(_liveopsPanelSettings[*_runtime.look].PanelOverlay(), false);
    _runtime.look.reset();
    for (std::size_t i = 0; i < _liveopsPanelSettings.size(); ++i)
        if (_liveopsPanelSettings[i].PanelType() == used) {
            _runtime.look = i;
            break;
        }
    if (_runtime.look) {
        const auto& look = _liveopsPanelSettings[*_runtime.look];
        SetActive(look.PanelOverlay(), true);
        if (auto* outline = _panelOutline.Get()) outline->SetColor(look.OutlineColor());
        if (auto* side = _panelSide.Get()) side->SetColor(look.SideColor());
        if (auto* top = _panelTop.Get()) top->SetColor(look.TopColor());
    }
    // SetState has already cancelled any former watcher, so one runs per panel. Voting needs none
    // because its look never turns into LowTime.
    if (!low && used != LiveopsPanelState::Voting) {
        _runtime.lowTime = std::make_shared<Platform::CancellationTokenSource>();
        Vornis::Threading::TaskExtensions::Forget(WaitLowTimer(panelType, _runtime.lowTime->Token()));
    }
}

// Waits until the contest is short of time, then repaints the panel once. The condition also ends
// when the panel is gone, and both the panel and the token are checked after the wait, because
// either may have changed meanwhile.
Platform::Task<void> UILiveopsPanel::WaitLowTimer(LiveopsPanelState panelType, Platform::CancellationToken token) {
    Platform::ObjectRef<UILiveopsPanel> self(this);
    auto shortOfTime = [self] { return !self || self->TimeIsShort(); };
    co_await Platform::WaitUntil(shortOfTime, token);
    if (!self || token.IsCancellationRequested()) co_return;
    self->SetTop(panelType);
    self->SetLowTimerColors(true);
}

void UILiveopsPanel::CancelWaitLowTimer() {
    if (!_runtime.lowTime) return;
    _runtime.lowTime->Cancel();
    _runtime.lowTime.reset();
}

void UILiveopsPanel::SetLowTimerColors(bool low) {
    if (auto* background = _timerBackground.Get()) background->SetColor(low ? _timerLowColor : Platform::Color::white);
    if (auto* text = _timerText.Get()) text->SetColor(low ? Platform::Color::white : _timerTextDefaultColor);
}

// With no time left or no timer it does nothing, and the container keeps its present visibility.
// The timer is shared with the controller, whose handler for its end updates the contests.
void UILiveopsPanel::StartCountdown(Platform::TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0 || !_runtime.timer) return;
    _runtime.timer->StartSeconds(remaining.TotalSeconds(), std::nullopt, false, false);
    if (auto* view = _timerView.Get()) view->Attach(_runtime.timer.get());
    SetActive(_timerContainer.Get(), true);
}

// Offers the contest for entry. VIP is tested before free, so a queue with both flags gets the VIP
// look; both use the free button, and other queues show a price. The slot must be set, since its
// queue is read without a check.
void UILiveopsPanel::ShowWaiting() {
    HideLabelsAndButtons();
    const auto& contest = Contest();
    if (auto* view = _panelView.Get()) view->SetSprite(contest ? contest->GetPreviewSprite() : nullptr);
    const auto& queue = _runtime.slot->Queue();
    if (queue.IsVipQueue) {
        OnButtonTap(_freeButtonStart, &UILiveopsPanel::StartEvent);
        SetTop(LiveopsPanelState::Vip);
    } else if (queue.IsFreeQueue) {
        OnButtonTap(_freeButtonStart, &UILiveopsPanel::StartEvent);
        SetTop(LiveopsPanelState::Normal);
    } else {
        OnButtonTap(_priceButtonStart, &UILiveopsPanel::StartEvent);
        if (contest) {
            // The icon comes from the smallest listed pack, Pack0, of the price's currency. If
            // there is no library or descriptor, the icon stays as it is and the amount is still
            // written.
            const auto price = contest->EventPrice();
            auto* library = ResourcesLibrary::Instance();
            if (const auto* pile = library ? library->GetResourceDescriptor(price.currency, ResourcePackType::Pack0) : nullptr)
                if (auto* icon = _priceButtonIcon.Get()) icon->SetSprite(std::make_shared<Platform::Sprite>(pile->smallIcon));
            if (auto* count = _priceButtonCount.Get()) count->SetText(std::to_string(price.value));
        }
        SetTop(LiveopsPanelState::Normal);
    }
    // The whole panel acts like the visible button, so a tap beside the button starts the contest
    // as well.
    OnPanelTap(&UILiveopsPanel::StartEvent);
    SetLowTimerColors(TimeIsShort());
    SetActive(_timerText.Get(), true);
    SetActive(_noConnection.Get(), false);
    if (contest) StartCountdown(contest->TimeBeforeEventIsOver());
    ShowWithAnimation();
}

// Shows how far the room is and leads both the button and the panel back into it. A missing
// contest counts as progress 0 and starts no countdown.
void UILiveopsPanel::ShowInProgress() {
    HideLabelsAndButtons();
    OnButtonTap(_continueButtonStart, &UILiveopsPanel::OpenEvent);
    OnPanelTap(&UILiveopsPanel::OpenEvent);
    const auto& contest = Contest();
    const float progress = contest ? contest->GetRoomProgress() : 0.0f;
    if (auto* fill = _progressFill.Get()) fill->SetFill(progress);
    if (auto* value = _progressValue.Get()) value->SetText(ProgressText(progress));
    SetTop(_runtime.slot->Queue().IsVipQueue ? LiveopsPanelState::Vip : LiveopsPanelState::Normal);
    SetLowTimerColors(TimeIsShort());
    SetActive(_timerText.Get(), true);
    SetActive(_noConnection.Get(), false);
    if (contest) StartCountdown(contest->TimeBeforeEventIsOver());
    ShowWithAnimation();
}

// Without a connection the countdown still runs, but its text gives way to the no-connection sign
// and the waiting label takes the place of the voting label. The colours are set back to normal
// because the time left here is the voting's, not the contest's.
void UILiveopsPanel::ShowInVoting(bool connected) {
    HideLabelsAndButtons();
    OnPanelTap(&UILiveopsPanel::ShowInVotingAlert);
    SetTop(LiveopsPanelState::Voting);
    SetLowTimerColors(false);
    if (const auto& contest = Contest()) StartCountdown(contest->TimeBeforeVotingIsOver());
    SetActive(_timerText.Get(), connected);
    SetActive(_inVotingLabel.Get(), connected);
    SetActive(_noConnection.Get(), !connected);
    SetActive(_waitingLabel.Get(), !connected);
    ShowWithAnimation();
}

// Starts no countdown, as the results wait for the player's tap. The voting look is used again,
// which also keeps the low-time watcher from starting.
void UILiveopsPanel::ShowResultsReady() {
    HideLabelsAndButtons();
    SetActive(_readyLabel.Get(), true);
    OnPanelTap(&UILiveopsPanel::ButtonShowResults);
    SetTop(LiveopsPanelState::Voting);
    ShowWithAnimation();
}

// The panel goes away, but its timer is put to use for the cool-down. The timer belongs to the
// controller as well, so it can end while the panel is hidden, and that end makes the manager
// update its contests.
void UILiveopsPanel::ShowOutOfTime() {
    HideWithAnimation();
    if (_runtime.slot && _runtime.slot->IsCoolDownWaiting() && _runtime.timer)
        _runtime.timer->StartSeconds(_runtime.slot->CoolDownTime().TotalSeconds(), std::nullopt, false, false);
}

void UILiveopsPanel::SetInteractable(bool isInteractable) {
    if (auto* group = _panelCanvasGroup.Get()) group->SetInteractable(isInteractable);
}

void UILiveopsPanel::EnablePanel() { GetGameObject().SetActive(true); }

// Killing the tweens first stops a running show or hide from acting on a panel that has been
// switched off at once.
void UILiveopsPanel::DisablePanel() {
    Tweens::Kill(this);
    GetGameObject().SetActive(false);
}

// Plays the appearance from a known start. An earlier or interrupted hide may have left the scale
// and alpha near 0, so both go back to 1 before the bounce. The white blind covers the change,
// begins to fade after BlindDelay and is switched off when the sequence completes.
void UILiveopsPanel::ShowWithAnimation() {
    Tweens::Kill(this);
    auto* blind = _blindImage.Get();
    if (blind) {
        blind->SetColor(Platform::Color::white);
        blind->GetGameObject().SetActive(true);
    }
    auto* content = _content.Get();
    if (content) content->GetTransform().SetLocalScale(Uniform(1));
    if (auto* group = _panelCanvasGroup.Get()) group->SetAlpha(1);
    GetGameObject().SetActive(true);
    auto sequence = Tweens::CreateSequence();
    if (content) sequence.Insert(0, Wendax::UI::TweenPresets::DOBounce(content->GetTransform(), 0.5f, 1.2f, AppearDuration, 0.5f, 0));
    Platform::ObjectRef<Platform::Image> blindRef(blind);
    if (blind) sequence.Insert(BlindDelay, Wendax::UI::UITweens::AlphaTo(*blind, 0, AppearDuration));
    // The panel's address is the tween id, which lets the Kill(this) calls in the other methods
    // find this sequence.
    sequence.SetId(this).OnComplete([blindRef] {
        if (auto* image = blindRef.Get()) image->GetGameObject().SetActive(false);
    });
}

// An inactive panel returns at once, so a slot without a contest can be refreshed repeatedly with
// no animation. Scaling and fading run for the same time under the panel's id; a show that starts
// meanwhile kills both, and with them the step that would switch the panel off.
void UILiveopsPanel::HideWithAnimation() {
    if (!GetGameObject().ActiveSelf()) return;
    Tweens::Kill(this);
    auto* content = _content.Get();
    auto* group = _panelCanvasGroup.Get();
    if (content) {
        content->GetTransform().SetLocalScale(Uniform(1));
        Wendax::UI::UITweens::LocalScaleTo(content->GetTransform(), Uniform(0), AppearDuration).SetId(this);
    }
    Platform::ObjectRef<UILiveopsPanel> self(this);
    auto done = [self] {
        if (auto* panel = self.Get()) panel->GetGameObject().SetActive(false);
    };
    // Without a canvas group there is no fade to carry the ending, so a delayed call of the same
    // length switches the panel off.
    if (!group) {
        Tweens::DelayedCall(AppearDuration, done).SetId(this);
        return;
    }
    group->SetAlpha(1);
    Wendax::UI::UITweens::AlphaTo(*group, 0, AppearDuration).SetId(this).OnComplete(done);
}

// The popup receives this panel's own timer, so the two display the same countdown.
void UILiveopsPanel::StartEvent() {
    const auto& contest = Contest();
    if (!contest) return;
    LiveopsEventStartPopup::Show(LiveopsEventStartPopupInput{_runtime.timer, contest, &GetGameObject().GetScene()});
}

// Taps are blocked before the level starts loading, or a second tap could start it again. The
// controller's next refresh makes the panel interactable once more.
void UILiveopsPanel::OpenEvent() {
    const auto& contest = Contest();
    if (!contest) return;
    SetInteractable(false);
    if (auto* game = GameManager::Instance()) game->StartLiveOpsEventLevelAsync(contest, Source, &GetGameObject().GetScene());
}

// The leaderboard is opened only with a connection; otherwise the player gets the no-internet
// popup.
void UILiveopsPanel::ButtonShowResults() {
    const auto& contest = Contest();
    if (!contest) return;
    if (LiveOpsManager::IsInternetReachable()) {
        LeaderboardScreen::Show(LeaderboardScreenInput{contest});
        return;
    }
    NoInternetConnectionPopup::Open(NoInternetConnectionPopupInput{Localized(NoInternetKey)}, {});
}

// The service is looked up only while the application host exists. Without either, the tap leaves
// a warning and shows nothing.
void UILiveopsPanel::ShowInVotingAlert() {
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::LogWarning("UILiveopsPanel: no alerts service for the voting hint");
        return;
    }
    Wendax::AlertsServiceExtensions::ShowHint(*alerts, "", WaitingHintKey, std::nullopt, 1.0f);
}

// The subscriptions, the watcher and the tweens are released before the base class finishes the
// destruction.
void UILiveopsPanel::OnDestroy() {
    HideLabelsAndButtons();
    CancelWaitLowTimer();
    Tweens::Kill(this);
    Component::OnDestroy();
}

// --- the strip ---

float UILiveopsController::ScrollTarget(float anchoredX, float rootWidth, float panelWidth) {
    // Maps a panel's left edge to a scroll position from 0 to 1. With four panels of 300 the root
    // is 1200 and the span 900, so the second panel, at 300, gives 0.33 and the last, at 900,
    // gives 1. A single panel has a span of 0 and stays at 0; the negated comparison also sends a
    // NaN there.
    const float span = rootWidth - panelWidth;
    if (!(span > 0.0f)) return 0.0f;
    const float target = anchoredX / span;
    return std::isfinite(target) ? std::clamp(target, 0.0f, 1.0f) : 0.0f;
}

// A slot whose View is empty or is some other kind of view is left out, so the result can be
// shorter than _slots and its indices need not match.
std::vector<UILiveopsPanel*> UILiveopsController::Panels() const {
    std::vector<UILiveopsPanel*> panels;
    for (const auto& slot : _slots)
        if (auto* panel = dynamic_cast<UILiveopsPanel*>(slot->View)) panels.push_back(panel);
    return panels;
}

// The order of the queues, free, price, VIP, becomes the order of the panels from left to right.
// The manager must exist: it is used without a check, here and in GetLimitedSlotView.
std::vector<std::shared_ptr<LiveOpsSlot>> UILiveopsController::GetFullSlotView() {
    std::vector<std::shared_ptr<LiveOpsSlot>> slots;
    const auto& manager = LiveOpsManager::Instance();
    for (const auto* queue : {manager->FreeQueue.get(), manager->PriceQueue.get(), manager->VipQueue.get()})
        if (queue) slots.insert(slots.end(), queue->Slots().begin(), queue->Slots().end());
    return slots;
}

// Takes just the first slot of each queue that has one, which gives the tutorial at most three
// panels.
std::vector<std::shared_ptr<LiveOpsSlot>> UILiveopsController::GetLimitedSlotView() {
    std::vector<std::shared_ptr<LiveOpsSlot>> slots;
    const auto& manager = LiveOpsManager::Instance();
    for (const auto* queue : {manager->FreeQueue.get(), manager->PriceQueue.get(), manager->VipQueue.get()})
        if (queue && !queue->Slots().empty()) slots.push_back(queue->Slots().front());
    return slots;
}

// Claims the strip's present width as its minimum, so a parent layout does not squeeze it below
// that.
void UILiveopsController::SetLayoutWidth() {
    auto* element = _layoutElement.Get();
    const auto* rect = GetGameObject().GetComponent<Platform::RectTransform>();
    if (element && rect) element->MinWidth = rect->GetRect().width;
}

// Contests are updated before the panels are made, so these start from fresh slots. In the
// tutorial stage no panels are made yet; RunTutorial makes them when the manager reports the
// start. Otherwise the first refresh, with its opening pause, plays whatever changed since the
// strip was last seen.
void UILiveopsController::DeferredStart() {
    const auto& manager = LiveOpsManager::Instance();
    if (!manager || !manager->IsInitialized() || !manager->IsEnabledAndTimeToShow()) {
        GetGameObject().SetActive(false);
        return;
    }
    SetLayoutWidth();
    manager->UpdateAllEvents(false);
    if (manager->IsTutorialStage()) {
        _tutorialStarted = manager->LiveOpsTutorialStarted.Subscribe([this] { LiveOpsTutorialStarted(); });
        return;
    }
    for (const auto& slot : GetFullSlotView()) CreateSlotPanel(slot);
    Vornis::Threading::TaskExtensions::Forget(RunSlotsStateUpdatesAction(true, _alive.Token()));
}

// Both subscriptions capture a bare `this`, which is why DeferredOnDestroy has to clear them.
// Nothing is subscribed or stored if the template or the root is missing.
void UILiveopsController::CreateSlotPanel(const std::shared_ptr<LiveOpsSlot>& slot) {
    auto* original = _liveopsPanelTemplate.Get();
    auto* root = _panelsRoot.Get();
    if (!original || !root) return;
    _subscriptions.push_back(slot->OnSlotStateChanged().Subscribe([this](LiveOpsSlot& changed) { OnSlotStateChanged(changed); }));
    auto timer = std::make_shared<Wendax::UI::TweenTimerController>();
    _subscriptions.push_back(timer->Ended().Subscribe([this] { OnTimerEnded(); }));
    _timers.push_back(timer);
    auto& copy = Platform::Object::Instantiate(original->GetGameObject(), &root->GetTransform());
    copy.SetName("Panel_" + slot->SlotID());
    // The panels stand side by side from the left; the root is as wide as they are.
    if (auto* rect = copy.GetComponent<Platform::RectTransform>()) {
        // _slots does not hold the new slot yet, so its size is the new panel's index. For the
        // third panel of width 300 the position is 300 * 2 = 600 and the root becomes 300 * 3 =
        // 900 wide. Adding the slot earlier would leave a gap.
        const float width = rect->GetRect().width;
        rect->SetAnchoredPosition({width * static_cast<float>(_slots.size()), rect->AnchoredPosition().y});
        root->SetSizeDelta({width * static_cast<float>(_slots.size() + 1), root->SizeDelta().y});
    }
    auto* panel = copy.GetComponent<UILiveopsPanel>();
    _slots.push_back(slot);
    slot->View = panel;
    if (panel) panel->Initialize(*slot, timer);
}

// Entering a contest starts no refresh of its own. The next refresh still catches it, because it
// compares the states of all the slots, not just the one that reported.
void UILiveopsController::OnSlotStateChanged(LiveOpsSlot& slot) {
    if (slot.SlotState() == Contests::State::EventIsInProgress) return;
    Vornis::Threading::TaskExtensions::Forget(RunSlotsStateUpdatesAction(false, _alive.Token()));
}

// Changes no panel directly: a slot whose state changes through this update reports it, and
// OnSlotStateChanged starts the refresh.
void UILiveopsController::OnTimerEnded() {
    if (const auto& manager = LiveOpsManager::Instance()) manager->UpdateAllEvents(false);
}

// Runs one refresh as an action of the in-game queue. It waits for an earlier refresh to finish,
// takes its place in the queue, waits to be started, and blocks the panels while states change.
// Several calls may be waiting here at once.
Platform::Task<void> UILiveopsController::RunSlotsStateUpdatesAction(bool withPause, Platform::CancellationToken token) {
    Platform::ObjectRef<UILiveopsController> self(this);
    ++_refreshes;
    // Lowers the count on any way out, including a wait ended by cancellation, so _refreshes
    // cannot stay too high. It goes through an object reference because the controller may be gone
    // by then.
    struct Count {
        Platform::ObjectRef<UILiveopsController> self;
        ~Count() {
            if (auto* controller = self.Get()) --controller->_refreshes;
        }
    } count{self};
    auto busy = [self] { return self && self->_updateSlotsAction; };
    co_await Platform::WaitWhile(busy, token);
    if (!self) co_return;
    auto action = std::make_shared<LiveOpsSlotsStateUpdateAction>();
    // Setting the member is what holds back the next refresh, and CompleteUpdateSlotsAction clears
    // it. It also lets DeferredOnDestroy complete the action if the strip goes away during the
    // waits below.
    self->_updateSlotsAction = action;
    if (auto* queue = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions())) {
        queue->AddAction(action);
        auto notStarted = [self, action] { return self && !action->IsExecutionStarted(); };
        co_await Platform::WaitWhile(notStarted, token);
    } else {
        Platform::Console::LogWarning("UILiveopsController: no in-game action queue; the strip refreshes at once");
    }
    if (!self) co_return;
    self->SetPanelsInteractable(false);
    auto check = self->CheckSlotsStateUpdates(withPause, token);
    // A failure or cancellation is swallowed so that the lines below still run. Otherwise the
    // panels would stay blocked and the queue would wait for an action that never completes.
    co_await Vornis::Threading::NoThrow(check);
    if (!self) co_return;
    self->SetPanelsInteractable(true);
    self->CompleteUpdateSlotsAction();
}

// Plays the outstanding changes slot by slot. RunTutorial calls it directly, without a queued
// action, so _slotUpdateInProgress is needed in addition to _updateSlotsAction to keep two passes
// from overlapping.
Platform::Task<void> UILiveopsController::CheckSlotsStateUpdates(bool withPause, Platform::CancellationToken token) {
    Platform::ObjectRef<UILiveopsController> self(this);
    auto inProgress = [self] { return self && self->_slotUpdateInProgress; };
    co_await Platform::WaitWhile(inProgress, token);
    if (!self) co_return;
    self->_slotUpdateInProgress = true;
    struct Clear {
        Platform::ObjectRef<UILiveopsController> self;
        ~Clear() {
            if (auto* controller = self.Get()) controller->_slotUpdateInProgress = false;
        }
    } clear{self};
    if (withPause) co_await Platform::DelaySeconds(FirstPause, token);
    // Works on a copy of the list: the shared pointers keep the slots alive across the waits, even
    // if the controller is destroyed or its list changes.
    const auto slots = self ? self->_slots : std::vector<std::shared_ptr<LiveOpsSlot>>{};
    for (const auto& slot : slots) {
        if (!self) co_return;
        auto* panel = dynamic_cast<UILiveopsPanel*>(slot->View);
        // Held by value, so the contest stays valid through the scroll and the flight even if the
        // slot moves on to another.
        const auto contest = slot->CurrentEvent();
        if (!contest) {
            if (panel) panel->SetState(std::nullopt);
            co_await Platform::NextFrame(token);
            continue;
        }
        // Nothing new to show, so this slot costs neither a scroll nor a pause.
        if (contest->CurrentState() == contest->PreviousUIState) continue;
        auto scroll = self->ScrollToPanel(*slot);
        co_await std::move(scroll);
        if (!self) co_return;
        // If the screenshot preview is open, its picture flies to the slot before the panel
        // changes to voting. Without the popup the state changes right after the scroll.
        if (contest->IsInVoting())
            if (auto* preview = Wendax::UIScreenLayout::FindScreen<LiveOpsScreenshotPreviewPopup>()) {
                auto flight = preview->MoveScreenshotPreview(*slot);
                co_await std::move(flight);
                if (!self) co_return;
            }
        // The state is read again after the waits and recorded as shown, even if the slot has no
        // panel any more. Without this the next refresh would play the same change again.
        contest->PreviousUIState = contest->CurrentState();
        if (auto* shown = dynamic_cast<UILiveopsPanel*>(slot->View)) shown->SetState(contest->CurrentState());
        co_await Platform::DelaySeconds(ChangePause, token);
    }
    // This update may itself change slots. A refresh started by that has to wait, as this pass
    // still holds its flag.
    if (const auto& manager = LiveOpsManager::Instance()) manager->UpdateAllEvents(true);
}

// Brings the slot's panel into view and returns when the movement ends. If the scroll view, the
// root or the panel is missing, it returns at once and the state change goes on without scrolling.
Platform::Task<void> UILiveopsController::ScrollToPanel(const LiveOpsSlot& slot) {
    auto* panel = dynamic_cast<UILiveopsPanel*>(slot.View);
    auto* scroll = _scrollRect.Get();
    auto* root = _panelsRoot.Get();
    auto* rect = panel ? panel->RectTransform() : nullptr;
    if (!scroll || !root || !rect) co_return;
    const float target = ScrollTarget(rect->AnchoredPosition().x, root->GetRect().width, rect->GetRect().width);
    // The distance serves as the duration in seconds, which gives the same average speed
    // everywhere: from 0.25 to 0.75 takes half a second, the whole strip one second.
    const float duration = std::abs(scroll->HorizontalNormalizedPosition() - target);
    Tweens::Kill(this);
    Platform::ObjectRef<Platform::ScrollRect> scrolled(scroll);
    Platform::TaskCompletionSource<> done;
    // Completion and kill both finish the task. With completion alone, a scroll killed by a newer
    // one or by the strip's destruction would leave the refresh waiting forever; TrySetResult lets
    // the second signal pass without effect.
    Tweens::To<float>([scrolled] { return scrolled ? scrolled->HorizontalNormalizedPosition() : 0.0f; },
                      [scrolled](float value) {
                          if (auto* view = scrolled.Get()) view->SetHorizontalNormalizedPosition(value);
                      },
                      target, duration)
        .SetEase(Ease::OutSine)
        .SetId(this)
        .OnComplete([done]() mutable { done.TrySetResult(); })
        .OnKill([done]() mutable { done.TrySetResult(); });
    auto finished = done.GetTask();
    co_await Vornis::Threading::NoThrow(finished);
}

void UILiveopsController::SetPanelsInteractable(bool isInteractable) {
    for (auto* panel : Panels()) panel->SetInteractable(isInteractable);
}

// The member is emptied before Complete runs, so a repeated call finds nothing and the action is
// completed once.
void UILiveopsController::CompleteUpdateSlotsAction() {
    if (auto action = std::exchange(_updateSlotsAction, nullptr)) action->Complete();
}

void UILiveopsController::LiveOpsTutorialStarted() {
    Vornis::Threading::TaskExtensions::Forget(RunTutorial(_alive.Token()));
}

// Prepares the save, initializes the manager again on top of it, and only then builds the panels.
// DeferredStart returned before making any, so these are the strip's first.
Platform::Task<void> UILiveopsController::RunTutorial(Platform::CancellationToken token) {
    if (!GameFlowLinks::Tutorials()) co_return;
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("520_liveops_rules");
    InputsHelper::SetInputsEnabled(InputType::All, false);
    if (auto* save = GameSaveData::Instance()) save->LiveOps.PrepareLiveOpsDataForTutorial(*save, GameSettings::Instance());
    const auto& manager = LiveOpsManager::Instance();
    // The flag is down just for the length of Initialize, so the contests it creates for the
    // tutorial are not reported as new ones.
    LiveOpsManager::ReportCreateEventAnalytics = false;
    manager->Initialize(manager->Settings());
    LiveOpsManager::ReportCreateEventAnalytics = true;
    for (const auto& slot : GetLimitedSlotView()) CreateSlotPanel(slot);
    Platform::ObjectRef<UILiveopsController> self(this);
    auto check = CheckSlotsStateUpdates(true, token);
    co_await Vornis::Threading::NoThrow(check);
    if (!self) co_return;
    // The controller, the tutorials and the panels are looked up when the callback runs, since
    // they may have gone while the screen was open. The first panel, the leftmost, is the one
    // pointed at.
    LiveOpsTutorialScreen::Open([self] {
        auto* controller = self.Get();
        auto* tutorials = GameFlowLinks::Tutorials();
        const auto panels = controller ? controller->Panels() : std::vector<UILiveopsPanel*>{};
        auto* rect = panels.empty() ? nullptr : panels.front()->RectTransform();
        if (!tutorials || !rect) return;
        tutorials->ShowShadeAround(&rect->GetTransform(), rect->GetRect().Size(), 0.1f);
        // The panel's pivot is on its left edge, so an offset of half the width, 150 for a panel
        // of 300, brings the hand to the middle.
        tutorials->ShowClickHandAtUiObject(&rect->GetTransform(), {rect->GetRect().width * 0.5f, 0, 0}, 0.1f);
    });
}

// Cancelling comes first, to end the waiting refreshes. The action is then completed so the
// in-game queue is not held up, and the handlers that capture `this` are dropped before the timers
// are disposed.
void UILiveopsController::DeferredOnDestroy() {
    _alive.Cancel();
    CompleteUpdateSlotsAction();
    _subscriptions.clear();
    _tutorialStarted.Reset();
    // The slots are shared and may outlive the strip, so their bare View pointers are cleared. A
    // view of another kind is left alone.
    for (const auto& slot : _slots)
        if (slot->View && dynamic_cast<UILiveopsPanel*>(slot->View)) slot->View = nullptr;
    for (const auto& timer : _timers) timer->Dispose();
    // Also ends a running scroll, whose kill handler releases the task waiting for it.
    Tweens::Kill(this);
}

// --- content ---

namespace {

using Platform::GameObject;
using Platform::Vector2;

// The width also sets the step between panels, as CreateSlotPanel reads it from the copy, and the
// height sets that of the strip.
constexpr Vector2 PanelSize{300, 360};

/// The document's element at `path` below `root`; an error naming the document when it is missing.
GameObject& Part(GameObject& root, const std::string& document, const std::string& path) {
    auto* found = root.Find(path);
    if (!found)
        throw Platform::Assets::AssetFormatException("The asset '" + document + "' is not valid: the contest strip has no element '" +
                                                     root.Name() + "/" + path + "'.");
    return *found;
}

// An empty key means that code fills in the text later, as with the price and the timer. The text
// component is looked for before one is added, so an object that already has one does not get a
// second.
Platform::Text& Label(GameObject& object, Vector2 position, Vector2 size, const std::string& key) {
    ContentParts::Place(object, position, size);
    if (!key.empty()) ContentParts::LocalizedText(object, key);
    if (auto* text = object.GetComponent<Platform::Text>()) return *text;
    return object.AddComponent<Platform::Text>();
}

// Adds the components to the document's bare elements and fills the references the panel works
// with. A missing element throws and gives up the whole strip.
void BuildPanel(GameObject& panel, const std::string& document, UILiveopsPanel& view) {
    auto part = [&](const std::string& path) -> GameObject& { return Part(panel, document, path); };
    auto& rect = Wendax::ScreenDocument::Rect(panel);
    // Anchor and pivot lie on the left edge, so the x that CreateSlotPanel assigns is the panel's
    // left side, measured from the root's.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(PanelSize);
    // Fully transparent: it draws nothing but gives the button a surface over the whole panel to
    // receive taps.
    panel.AddComponent<Platform::Image>().SetColor({1, 1, 1, 0});
    view._panelButtonStart = &panel.AddComponent<Wendax::UI::WenButton>();
    view._panelCanvasGroup = &panel.AddComponent<Platform::CanvasGroup>();
    auto& content = part("Content");
    ContentParts::Stretch(content);
    view._content = &Wendax::ScreenDocument::Rect(content);
    ContentParts::Stretch(part("Content/Outline"));
    view._panelOutline = &part("Content/Outline").AddComponent<Wendax::UI::RoundedRectImage>();
    // Side and Top are both 288 by 328, with Top 20 units higher, so a band of Side 20 units high
    // stays uncovered below it.
    ContentParts::Place(part("Content/Side"), {0, -10}, {PanelSize.x - 12, PanelSize.y - 32});
    view._panelSide = &part("Content/Side").AddComponent<Wendax::UI::RoundedRectImage>();
    ContentParts::Place(part("Content/Top"), {0, 10}, {PanelSize.x - 12, PanelSize.y - 32});
    view._panelTop = &part("Content/Top").AddComponent<Wendax::UI::RoundedRectImage>();
    ContentParts::Place(part("Content/Preview"), {0, 40}, {260, 200});
    view._panelView = &part("Content/Preview").AddComponent<Wendax::UI::RoundedRectSourceImage>();
    const std::pair<const char*, LiveopsPanelState> looks[] = {{"Content/Looks/Normal", LiveopsPanelState::Normal},
                                                               {"Content/Looks/Vip", LiveopsPanelState::Vip},
                                                               {"Content/Looks/Voting", LiveopsPanelState::Voting},
                                                               {"Content/Looks/LowTime", LiveopsPanelState::LowTime}};
    // Matched to the looks by index, so a new look needs an entry in both arrays. The side takes
    // 80 percent of the colour: the Normal green of 0.55 becomes 0.44.
    const Platform::Color colours[] = {{0.25f, 0.55f, 0.95f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.6f, 0.35f, 0.9f, 1}, {0.95f, 0.3f, 0.3f, 1}};
    ContentParts::Stretch(part("Content/Looks"));
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        auto& overlay = part(looks[i].first);
        ContentParts::Stretch(overlay);
        overlay.SetActive(false);
        LiveopsPanelSettings look;
        look._panelType = looks[i].second;
        look._panelOverlay = &Wendax::ScreenDocument::Rect(overlay);
        look._outlineColor = colours[i];
        look._sideColor = {colours[i].r * 0.8f, colours[i].g * 0.8f, colours[i].b * 0.8f, 1};
        look._topColor = colours[i];
        view._liveopsPanelSettings.push_back(look);
    }
    // The three labels share one place, which works because a state shows at most one of them.
    view._inVotingLabel = &Wendax::ScreenDocument::Rect(part("Content/InVotingLabel"));
    Label(part("Content/InVotingLabel"), {0, -100}, {260, 50}, "liveops_in_voting_key");
    view._waitingLabel = &Wendax::ScreenDocument::Rect(part("Content/WaitingLabel"));
    Label(part("Content/WaitingLabel"), {0, -100}, {260, 50}, "liveops_waiting_key");
    view._readyLabel = &Wendax::ScreenDocument::Rect(part("Content/ReadyLabel"));
    Label(part("Content/ReadyLabel"), {0, -100}, {260, 50}, "liveops_results_ready_key");
    ContentParts::Place(part("Content/Progress"), {0, -60}, {260, 30});
    ContentParts::Place(part("Content/Progress/Fill"), {0, 0}, {260, 30});
    view._progressFill = &part("Content/Progress/Fill").AddComponent<Wendax::UI::RoundedRectFillImage>();
    view._progressValue = &Label(part("Content/Progress/Value"), {0, 0}, {260, 30}, "");
    auto& timer = part("Content/Timer");
    ContentParts::Place(timer, {0, 150}, {220, 50});
    view._timerContainer = &Wendax::ScreenDocument::Rect(timer);
    ContentParts::Stretch(part("Content/Timer/Background"));
    view._timerBackground = &part("Content/Timer/Background").AddComponent<Wendax::UI::RoundedRectImage>();
    view._timerText = &Label(part("Content/Timer/Text"), {0, 0}, {200, 50}, "");
    auto& timerView = part("Content/Timer/Text").AddComponent<Wendax::UI::TextTimerView>();
    timerView._timerText = view._timerText.Get();
    view._timerView = &timerView;
    // This sign lies inside the timer's container, so it is visible only once StartCountdown has
    // switched the container on.
    view._noConnection = &Wendax::ScreenDocument::Rect(part("Content/Timer/NoConnection"));
    Label(part("Content/Timer/NoConnection"), {0, 0}, {200, 50}, "no_internet_connection_key");
    timer.SetActive(false);
    // The three buttons also share one place; HideLabelsAndButtons clears them before a state
    // shows its own.
    ContentParts::Place(part("Content/FreeButton"), {0, -140}, {220, 70});
    view._freeButtonStart = &ContentParts::Button(part("Content/FreeButton"), "liveops_start_free_key");
    ContentParts::Place(part("Content/PriceButton"), {0, -140}, {220, 70});
    view._priceButtonStart = &ContentParts::Button(part("Content/PriceButton"), "");
    ContentParts::Place(part("Content/PriceButton/Icon"), {-60, 0}, {50, 50});
    view._priceButtonIcon = &part("Content/PriceButton/Icon").AddComponent<Platform::Image>();
    view._priceButtonCount = &Label(part("Content/PriceButton/Count"), {30, 0}, {120, 50}, "");
    ContentParts::Place(part("Content/ContinueButton"), {0, -140}, {220, 70});
    view._continueButtonStart = &ContentParts::Button(part("Content/ContinueButton"), "liveops_continue_key");
    for (const char* hidden : {"Content/FreeButton", "Content/PriceButton", "Content/ContinueButton", "Content/InVotingLabel",
                               "Content/WaitingLabel", "Content/ReadyLabel"})
        part(hidden).SetActive(false);
    ContentParts::Stretch(part("Blind"));
    view._blindImage = &part("Blind").AddComponent<Platform::Image>();
    part("Blind").SetActive(false);
}

// Sets up the strip across the top of its parent, 260 units down, with a masked viewport that
// scrolls sideways. Rect transforms are added first because the placing below needs them.
UILiveopsController& BuildStrip(GameObject& strip, const std::string& document) {
    Wendax::ScreenDocument::AddRectTransforms(strip);
    auto& rect = Wendax::ScreenDocument::Rect(strip);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -260});
    rect.SetSizeDelta({0, PanelSize.y});
    auto& controller = strip.AddComponent<UILiveopsController>();
    controller._layoutElement = &strip.AddComponent<Platform::LayoutElement>();
    auto& scroll = strip.AddComponent<Platform::ScrollRect>();
    scroll.SetVertical(false);
    controller._scrollRect = &scroll;
    auto& viewport = Part(strip, document, "Viewport");
    ContentParts::Stretch(viewport);
    viewport.AddComponent<Platform::RectMask2D>();
    scroll.SetViewport(&Wendax::ScreenDocument::Rect(viewport));
    auto& panels = Part(strip, document, "Viewport/Panels");
    auto& panelsRect = Wendax::ScreenDocument::Rect(panels);
    // Fixed to the left edge with a width of 0; CreateSlotPanel widens it to the right with each
    // panel, and the full height comes from the anchors.
    panelsRect.SetAnchors({0, 0}, {0, 1});
    panelsRect.SetPivot({0, 0.5f});
    panelsRect.SetSizeDelta({0, 0});
    scroll.SetContent(&panelsRect);
    controller._panelsRoot = &panelsRect;
    auto& panel = Part(strip, document, "PanelTemplate");
    auto& view = panel.AddComponent<UILiveopsPanel>();
    BuildPanel(panel, document, view);
    // The template itself stays hidden and serves only to be copied.
    panel.SetActive(false);
    controller._liveopsPanelTemplate = &view;
    return controller;
}

}  // namespace

// Returns the finished strip, or null after logging if the document is missing or does not fit, so
// the caller has to expect null. No standard exception leaves this method.
UILiveopsController* LiveopsStripContent::Build(GameObject& parent, const std::string& documentPath) {
    // Declared outside the try block so that the handler can reach the objects already created.
    std::vector<GameObject*> roots;
    try {
        const auto text = Platform::Resources::LoadText(documentPath);
        if (!text) throw Platform::Assets::AssetFormatException("There is no contest strip document '" + documentPath + "'.");
        const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
        roots = asset.CreateRoots(parent.GetScene());
        GameObject* strip = nullptr;
        for (auto* root : roots)
            if (root->Name() == "LiveopsStrip") strip = root;
        if (!strip) throw Platform::Assets::AssetFormatException("The asset '" + documentPath + "' has no root 'LiveopsStrip'.");
        // Components wake together once every part is in place.
        strip->SetActive(false);
        strip->GetTransform().SetParent(&parent.GetTransform(), false);
        auto& controller = BuildStrip(*strip, documentPath);
        strip->SetActive(true);
        return &controller;
    } catch (const std::exception& error) {
        // Removes whatever was created, including a half-built strip already placed under the
        // parent, so a failed layout leaves nothing on the map.
        for (auto* root : roots) Platform::Object::DestroyImmediate(root);
        Platform::Console::LogError("Contests: the strip's layout " + documentPath + " does not fit: " + error.what() +
                                    " The map goes on without the contests.");
    }
    return nullptr;
}

}  // namespace Game
