/*
 * Drives a contest level's countdown and the popup that offers more time at the deadline. Every
 * update redraws the clock first and only then, with no popup or screen in the way, reacts to the
 * deadline or to time growing short. At the deadline the timer picks an offer and opens the popup;
 * the popup extends the contest itself and reports yes or no, after which the timer updates its
 * counters or returns to the map. A contest must be set before updates do anything, and the
 * process-wide handlers must be set for the map return and the unforced hint to work.
 */
#include "contests/liveops/LiveOpsLevelTimer.h"

#include <utility>

#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "economy/Descriptors.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/Utils.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/culture/CultureInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "screens/ContentParts.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

// The reset is registered once, on the first call, and empties the handlers when the process state
// of the contests layer is reset, so no callbacks stay behind from an earlier run.
LiveOpsLevelTimerHandlers& TheHandlers() {
    static LiveOpsLevelTimerHandlers handlers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { handlers = {}; });
    return handlers;
}

bool AnyScreenOpen() { return !Wendax::UIScreenLayout::Screens().empty(); }

void ReturnToMap() {
    if (const auto& back = TheHandlers().ReturnToMap) back();
}

// Uses the icon of the currency's Pack0 descriptor. The result is null when the library or that
// descriptor is absent.
std::shared_ptr<Platform::Sprite> SmallIcon(Currency currency) {
    auto* library = ResourcesLibrary::Instance();
    const auto* pile = library ? library->GetResourceDescriptor(currency, ResourcePackType::Pack0) : nullptr;
    return pile ? std::make_shared<Platform::Sprite>(pile->smallIcon) : nullptr;
}

}  // namespace

// Replaces the whole set, so a member left empty in the argument also clears the one set before.
void LiveOpsLevelTimer::SetHandlers(LiveOpsLevelTimerHandlers handlers) { TheHandlers() = std::move(handlers); }
const LiveOpsLevelTimerHandlers& LiveOpsLevelTimer::Handlers() { return TheHandlers(); }

// --- the timer ---

void LiveOpsLevelTimer::ShowForEvent(std::shared_ptr<const LiveOpsEvent> contest) {
    std::shared_ptr<Contests::LiveOpsEvent> running;
    if (contest) {
        const auto& manager = LiveOpsManager::Instance();
        running = manager ? manager->FindContest(*contest) : nullptr;
    }
    // Covers both no contest at all and one that the manager does not find among its own; the
    // panel is then hidden rather than left with an old time.
    if (!running) {
        Platform::Console::LogWarning("LiveOpsLevelTimer: the level's contest is not running; no timer");
        Hide();
        return;
    }
    ShowForContest(std::move(running));
}

void LiveOpsLevelTimer::ShowForContest(std::shared_ptr<Contests::LiveOpsEvent> contest) {
    _event = std::move(contest);
    GetGameObject().SetActive(true);
    // Fills the clock at once instead of waiting for the next update. If the contest is already
    // over, this call can open the extra-time popup.
    UpdateTimer();
}

void LiveOpsLevelTimer::Hide() {
    SetHintVisible(false);
    GetGameObject().SetActive(false);
}

void LiveOpsLevelTimer::SetHintVisible(bool visible) {
    // The tweens go first, or a delayed fade would keep working on a hidden hint and its
    // completion could hide one shown later.
    if (!visible) KillHintTweens();
    if (auto* background = _hintBg.Get()) background->GetGameObject().SetActive(visible);
    if (auto* container = _hintContainer.Get()) container->GetGameObject().SetActive(visible);
}

void LiveOpsLevelTimer::Update() {
    if (_event) UpdateTimer();
}

void LiveOpsLevelTimer::UpdateTimer() {
    if (!_event) return;
    const auto remaining = _event->TimeBeforeEventIsOver();
    if (auto* text = _timer.Get()) text->SetText(Utils::TimerStringAllFields(remaining));
    const auto& manager = LiveOpsManager::Instance();
    // Without a manager the default-constructed settings supply the limit, so the clock can still
    // turn red.
    const std::int32_t redMinutes = manager ? manager->Settings().RedTimerMinutes : LiveOpsSettings{}.RedTimerMinutes;
    // Strictly less: with a limit of 10, exactly 10 minutes left keeps the normal colour and
    // anything below turns red.
    const bool shortOfTime = remaining.TotalMinutes() < redMinutes;
    if (auto* clock = _clock.Get()) clock->SetColor(shortOfTime ? _clockAlarmColor : _clockNormalColor);
    // Text and colour are already up to date here; only the reactions wait. A deadline reached
    // behind a screen is not lost, as the next update after it closes checks again.
    if (_popupIsShown || AnyScreenOpen()) return;
    // Checked before the hint, so a contest that is over never gets the short-of-time hint.
    if (_event->EventTimeIsOver()) {
        TimeIsOver();
        return;
    }
    if (shortOfTime && !_hintWasShown) ShowHint(false);
}

void LiveOpsLevelTimer::TimeIsOver() {
    // Set before anything else so that the following updates do not come here again. When there is
    // no offer it stays set, and the return to the map is requested once.
    _popupIsShown = true;
    const auto& manager = LiveOpsManager::Instance();
    auto* save = GameSaveData::Instance();
    // The offer depends on how often this contest has timed out and on the global count in the
    // save. Null means no further time is on offer.
    const auto* offer = manager ? manager->Settings().GetExtraTimePrice(_event->TimeOutTimes, save ? save->LiveOps.GlobalFreeExtraTimeUseCount : 0)
                                : nullptr;
    if (!offer) {
        Platform::Console::Log("LiveOpsLevelTimer: the contest's time is over, no extra time: back to the map");
        ReturnToMap();
        return;
    }
    Platform::ObjectRef<LiveOpsLevelTimer> self(this);
    // The input holds the contest by shared pointer and the offer by value, so the popup does not
    // depend on the pointer into the settings.
    LiveOpsAddExtraTimePopup::Show(LiveOpsAddExtraTimePopupInput{_event, *offer, TimeOutPlacement},
                                   [self](const LiveOpsAddExtraTimePopupOutput& result) {
                                       // The timer may be destroyed while the popup is open. A
                                       // refusal must still lead back to the map, so that case is
                                       // handled without it.
                                       if (self) self->OnExtraTimeResult(result.ExtraTimeWasAdded);
                                       else if (!result.ExtraTimeWasAdded) ReturnToMap();
                                   });
}

void LiveOpsLevelTimer::OnExtraTimeResult(bool extraTimeWasAdded) {
    // `_popupIsShown` stays true on a refusal, which keeps the popup from opening again while the
    // level is being left.
    if (!extraTimeWasAdded) {
        ReturnToMap();
        return;
    }
    if (_event) {
        // GetExtraTimePrice receives this count at the next deadline, so it moves the player on to
        // the next offer.
        ++_event->TimeOutTimes;
        // The record must carry the count, or a restart offers the same extra time again.
        if (auto slot = _event->Slot()) slot->UpdateSaveData();
    }
    // Lets the timer watch for the new deadline. The popup has already moved the contest's end, so
    // the next update does not see the old one.
    _popupIsShown = false;
    if (auto* save = GameSaveData::Instance()) {
        ++save->LiveOps.GlobalFreeExtraTimeUseCount;
        GameSaveData::SaveSafely(false);
    }
}

void LiveOpsLevelTimer::ShowHint(bool force) {
    if (!force) {
        const auto& levelTime = TheHandlers().TimeSinceLevelStarted;
        // Returns without marking the hint as shown, so the timer tries again on later updates: 3
        // seconds into a level it is held back, from 5 seconds on it may appear. No handler counts
        // as no level.
        if (!levelTime || levelTime() < HintMinLevelSeconds || AnyScreenOpen()) return;
    }
    // Nothing clears this again, so the unforced hint appears once in the life of this component.
    _hintWasShown = true;
    SetHintVisible(true);
    auto* background = _hintBg.Get();
    auto* container = _hintContainer.Get();
    if (background) {
        background->SetSecondColor({0, 0, 0, 0});
        auto color = background->GetColor();
        // Starts fully transparent, so the tween fades in from nothing to HintAlpha.
        color.a = 0;
        background->SetColor(color);
        _hintAlpha = Wendax::UI::UITweens::AlphaTo(*background, HintAlpha, HintInDuration);
        _hintAlpha.SetId(this);
    }
    if (!container) return;
    container->GetTransform().SetLocalScale(Wendax::UI::UITweens::Uniform(0));
    Platform::ObjectRef<LiveOpsLevelTimer> self(this);
    _hintScale = Wendax::UI::UITweens::LocalScaleTo(container->GetTransform(), Wendax::UI::UITweens::Uniform(1), HintInDuration);
    // The two halves are chained: growing takes 0.5 seconds, then the shrink waits 5 and runs
    // 0.25, so the hint is hidden about 5.75 seconds after it appears. The id ties the tweens to
    // this timer for OnDestroy.
    _hintScale.SetEase(Platform::Tweening::Ease::OutBack).SetId(this).OnComplete([self] {
        // Each callback looks the timer up again, since it may have been destroyed during the
        // wait.
        auto* timer = self.Get();
        if (!timer) return;
        if (auto* hintBackground = timer->_hintBg.Get()) {
            timer->_hintAlpha = Wendax::UI::UITweens::AlphaTo(*hintBackground, 0, HintOutAlphaDuration);
            timer->_hintAlpha.SetDelay(HintShownSeconds).SetId(timer);
        }
        auto* hint = timer->_hintContainer.Get();
        if (!hint) return;
        timer->_hintScale = Wendax::UI::UITweens::LocalScaleTo(hint->GetTransform(), Wendax::UI::UITweens::Uniform(0), HintOutScaleDuration);
        timer->_hintScale.SetDelay(HintShownSeconds).SetEase(Platform::Tweening::Ease::InBack).SetId(timer).OnComplete([self] {
            if (auto* shown = self.Get()) shown->SetHintVisible(false);
        });
    });
}

void LiveOpsLevelTimer::KillHintTweens() {
    _hintAlpha.Kill();
    _hintScale.Kill();
}

void LiveOpsLevelTimer::OnDestroy() {
    // Ends all tweens that ShowHint tagged with this timer's id, before the component they work
    // for is gone.
    Platform::Tweening::Tweens::Kill(this);
    Component::OnDestroy();
}

// --- the extra-time popup ---

void LiveOpsAddExtraTimePopup::OnLoaded(const LiveOpsAddExtraTimePopupInput& parameters) {
    UIScreen::OnLoaded(parameters);
    // Kept as a copy because the button handlers need the offer and the contest long after
    // loading.
    _parameters = parameters;
    const auto& offer = _parameters.ExtraTimeData;
    // A price of 0 marks a free offer. OnPurchaseTimeClicked makes the same test, so the visible
    // button and what a click does must change together.
    const bool free = offer.Price.value == 0;
    if (auto* price = _priceButton.Get()) price->GetGameObject().SetActive(!free);
    if (auto* button = _freeButton.Get()) button->GetGameObject().SetActive(free);
    if (auto* container = _extraTimeContainer.Get()) container->GetGameObject().SetActive(true);
    if (!free) {
        if (auto* text = _priceTxt.Get()) text->SetText(std::to_string(offer.Price.value));
        if (auto* icon = _priceIcon.Get()) icon->SetSprite(SmallIcon(offer.Price.currency));
    }
    if (auto* text = _extraTimeTxt.Get()) {
        const auto minutes = offer.ExtraTimeMinutes;
        // Set as a formatter, not as finished text, so the minutes are put into whatever localized
        // string is supplied. With 10 minutes, "+{0} min" becomes "+10 min"; a string without
        // "{0}" is left as it is.
        text->SetFormatter([minutes](const Platform::CultureInfo& culture, const std::string& localized) {
            (void)culture;
        auto text = localized;
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(minutes));
        return text;
        });
    }
    Platform::ObjectRef<LiveOpsAddExtraTimePopup> self(this);
    // Connects one button to one member function. A missing button leaves its subscription empty,
    // and a click looks the popup up first, so it does nothing once the popup is gone.
    const auto subscribe = [&](Wendax::UI::WenButton* button, Platform::Subscription& into, void (LiveOpsAddExtraTimePopup::*handler)()) {
        if (button) into = button->OnClick().Subscribe([self, handler] {
            if (auto* popup = self.Get()) (popup->*handler)();
        });
    };
    subscribe(_exitButton.Get(), _exitClick, &LiveOpsAddExtraTimePopup::OnExit);
    subscribe(_priceButton.Get(), _priceClick, &LiveOpsAddExtraTimePopup::OnPurchaseTimeClicked);
    // Shares the handler of the price button; the handler tells the two apart by the price.
    subscribe(_freeButton.Get(), _freeClick, &LiveOpsAddExtraTimePopup::OnPurchaseTimeClicked);
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    if (_parameters.Event) Wendax::Analytics::AnalyticsHelper::TrackLiveopsRoomTimeout(_parameters.Event->AnalyticsEvent(), "inside_level");
}

void LiveOpsAddExtraTimePopup::OnPurchaseTimeClicked() {
    // Ignores a click that arrives while the popup is animating out.
    if (_closing) return;
    const auto& price = _parameters.ExtraTimeData.Price;
    if (price.value == 0) {
        GiveTime();
        return;
    }
    Platform::ObjectRef<LiveOpsAddExtraTimePopup> self(this);
    // Time is granted only from this callback, so the popup stays open until the purchase reports
    // back.
    IngamePurchasesHelper::TryPurchase(price.currency, price.value, _parameters.AnalyticsPlacement, _parameters.AnalyticsPlacement, [self] {
        if (auto* popup = self.Get()) popup->GiveTime();
    });
}

// The contest is extended before the popup answers, because the timer resumes watching the
// deadline as soon as it gets the answer.
void LiveOpsAddExtraTimePopup::GiveTime() {
    if (_parameters.Event) _parameters.Event->SetEventDurationToEndIn(Platform::TimeSpan::FromMinutes(_parameters.ExtraTimeData.ExtraTimeMinutes));
    Close({true});
}

void LiveOpsAddExtraTimePopup::OnExit() { Close({false}); }

void LiveOpsAddExtraTimePopup::Close(const LiveOpsAddExtraTimePopupOutput& result) {
    // The first result wins; a second call during the closing animation is dropped.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Dropping the subscriptions stops the buttons from reacting while the window animates out.
    _exitClick.Reset();
    _priceClick.Reset();
    _freeClick.Reset();
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    Platform::ObjectRef<LiveOpsAddExtraTimePopup> self(this);
    // The result is delivered only after the animation. The call names the base class because the
    // plain Close would come back to this override, where `_closing` is already set, and the
    // screen would never close.
    animation->AnimateOut(0, [self, result] {
        if (self) self->UIScreen::Close(result);
    });
}

// --- content ---

void LiveOpsLevelTimerContent::Register() {
    Wendax::ScreenDocument::RegisterScene(LiveOpsAddExtraTimePopup::SceneName, "assets/Local/LiveOpsAddExtraTimePopup.json",
                                          BuildExtraTimePopup);
}

// Looks the elements up by their path in the content document, then places them and hands them to
// the popup's fields.
void LiveOpsLevelTimerContent::BuildExtraTimePopup(Platform::GameObject& root) {
    auto& popup = root.AddComponent<LiveOpsAddExtraTimePopup>();
    ContentParts::ScreenRoot(root);
    const ContentParts::Elements parts(root, LiveOpsAddExtraTimePopup::SceneName,
                                       {"Shade", "Window", "Window/ExtraTime", "Window/ExtraTime/Text", "Window/PriceButton",
                                        "Window/PriceButton/Icon", "Window/PriceButton/Price", "Window/FreeButton", "Window/ExitButton"});
    // With an element missing, the popup keeps its references unset; OnLoaded and Close therefore
    // test each one before use.
    if (!parts.Complete()) return;
    popup._viewAnimation = &ContentParts::PopupWindow(root, parts["Shade"], parts["Window"], {900, 900});
    ContentParts::Place(parts["Window/ExtraTime"], {0, 200}, {800, 200});
    popup._extraTimeContainer = &Wendax::ScreenDocument::Rect(parts["Window/ExtraTime"]);
    ContentParts::Place(parts["Window/ExtraTime/Text"], {0, 0}, {800, 200});
    popup._extraTimeTxt = &ContentParts::LocalizedText(parts["Window/ExtraTime/Text"], LiveOpsAddExtraTimePopup::ExtraTimeKey);
    ContentParts::Place(parts["Window/PriceButton"], {0, -200}, {420, 150});
    popup._priceButton = &ContentParts::Button(parts["Window/PriceButton"], "");
    ContentParts::Place(parts["Window/PriceButton/Icon"], {-120, 0}, {90, 90});
    popup._priceIcon = &parts["Window/PriceButton/Icon"].AddComponent<Platform::Image>();
    ContentParts::Place(parts["Window/PriceButton/Price"], {60, 0}, {200, 100});
    popup._priceTxt = &parts["Window/PriceButton/Price"].AddComponent<Platform::Text>();
    // Takes the same spot and size as the price button, as OnLoaded shows only one of the two.
    ContentParts::Place(parts["Window/FreeButton"], {0, -200}, {420, 150});
    popup._freeButton = &ContentParts::Button(parts["Window/FreeButton"], "free_key");
    ContentParts::Place(parts["Window/ExitButton"], {380, 380}, {120, 120});
    popup._exitButton = &ContentParts::Button(parts["Window/ExitButton"], "");
}

// Creates its elements in code instead of reading a document. The returned timer belongs to `root`
// and has no contest yet.
LiveOpsLevelTimer& LiveOpsLevelTimerContent::BuildTimer(Platform::GameObject& root) {
    auto& timer = root.AddComponent<LiveOpsLevelTimer>();
    auto& clock = root.CreateChild("Clock");
    ContentParts::Place(clock, {-110, 0}, {70, 70});
    timer._clock = &clock.AddComponent<Platform::Image>();
    auto& text = root.CreateChild("Timer");
    ContentParts::Place(text, {40, 0}, {220, 70});
    timer._timer = &text.AddComponent<Platform::Text>();
    auto& background = root.CreateChild("HintBg");
    ContentParts::Place(background, {0, -120}, {520, 140});
    timer._hintBg = &background.AddComponent<Wendax::UI::LinearSimpleGradientImage>();
    auto& hint = root.CreateChild("Hint");
    ContentParts::Place(hint, {0, -120}, {480, 120});
    timer._hintContainer = &Wendax::ScreenDocument::Rect(hint);
    ContentParts::LocalizedText(hint, "liveops_timer_hint_key");
    // Both hint parts start hidden; SetHintVisible switches them on together when ShowHint runs.
    background.SetActive(false);
    hint.SetActive(false);
    return timer;
}

}  // namespace Game
