/*
 * Drives three popups through one template that handles loading, button clicks, the sequence and
 * closing. Each OnLoaded stops when Load returns false; otherwise it subscribes its buttons
 * through OnClick and calls AnimateIn last. Clicks lead to Close or, for the store button, to
 * OpenStore, which hides the popup and may bring it back with AnimateIn. Callbacks that run later
 * hold an ObjectRef and test it first, since the popup may be gone by then.
 */
#include "screens/EnergyPopups.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "economy/IStoreScreens.h"
#include "framework/BackButtonPressedEventResult.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"

namespace Game {

// --- the shared scheme

template <class TScreen, class TInput>
bool EnergyPopup<TScreen, TInput>::Load(const TInput& parameters) {
    _input = parameters;
    if (!_contentMissing) return true;
    // Calls the base's Close, not the override, so no sequence plays and _closing stays false.
    // OnLoaded must return at once on false.
    Base::Close({});
    return false;
}

template <class TScreen, class TInput>
void EnergyPopup<TScreen, TInput>::AnimateIn() {
    this->SetInteractable(false);
    // Without a sequence there is no end callback to wait for, so the popup takes input at once.
    auto* sequence = _sequence.Get();
    if (!sequence) {
        this->SetInteractable(true);
        return;
    }
    Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
    sequence->Prepare();
    sequence->AnimateIn(0, [self] {
        // A popup that began closing while still playing in must not become interactable again.
        if (self && !self->Closing()) self->SetInteractable(true);
    });
}

// A null button is skipped. The subscription is kept in _clicks, which Close empties, and the
// handler checks Closing() as well.
template <class TScreen, class TInput>
void EnergyPopup<TScreen, TInput>::OnClick(Wendax::UI::WenButton* button, std::function<void(TScreen&)> action) {
    if (!button) return;
    Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
    _clicks.push_back(button->OnClick().Subscribe([self, action = std::move(action)] {
        if (self && !self->Closing()) action(*self);
    }));
}

// The press is suppressed whatever is returned; the result only tells the caller whether to close.
// It is false during the in sequence and while the energy store is open, as the popup is not
// interactable then.
template <class TScreen, class TInput>
bool EnergyPopup<TScreen, TInput>::SuppressBackPress(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    return this->Interactable() && !_closing;
}

template <class TScreen, class TInput>
void EnergyPopup<TScreen, TInput>::Close(const std::any& result) {
    if (_closing) return;
    // Set before the sequence starts, so a second Close during the out sequence returns above and
    // the base is closed once.
    _closing = true;
    this->ClosingStarted();
    for (auto& click : _clicks) click.Reset();
    _clicks.clear();
    auto* sequence = _sequence.Get();
    if (!sequence) {
        Base::Close(result);
        return;
    }
    Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
    // The result is captured by copy because the caller's reference may be gone when the sequence
    // ends.
    sequence->AnimateOut(0, [self, result] {
        if (self) self->Base::Close(result);
    });
}

// --- not enough energy

void NotEnoughEnergyPopup::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void NotEnoughEnergyPopup::OnLoaded(const Input& parameters) {
    if (!Load(parameters)) return;
    UIScreen::OnLoaded(parameters);
    if (auto* timer = _timerView.Get(); timer && _input.TimerController) timer->Attach(_input.TimerController);
    OnClick(_closeButton.Get(), [](NotEnoughEnergyPopup& popup) { popup.Close({}); });
    OnClick(_openStoreButton.Get(), [](NotEnoughEnergyPopup& popup) { popup.OpenStore(); });
    AnimateIn();
}

// Does nothing without a store. Otherwise input stays off from here until AnimateIn turns it on
// again after a visit without a purchase.
void NotEnoughEnergyPopup::OpenStore() {
    auto* store = EconomyLinks::Store();
    if (!store) return;
    SetInteractable(false);
    Platform::ObjectRef<NotEnoughEnergyPopup> self(this);
    const auto openStore = [self, store] {
        store->ShowEnergyStore(RewardPlacement, ActionInitiator::User, [self](bool anyBundleBought) {
            // ForceClose can close the popup while the store is open; the answer is then ignored.
            if (!self || self->Closing()) return;
            if (anyBundleBought)
                self->Close({});
            else
                self->AnimateIn();
        });
    };
    if (auto* sequence = _sequence.Get())
        sequence->AnimateOut(0, openStore);
    else
        openStore();
}

void NotEnoughEnergyPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    if (SuppressBackPress(args)) Close({});
}

// --- energy loss

void EnergyLossPopup::Open(std::function<void()> closed) {
    Show(Input{}, [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void EnergyLossPopup::OnLoaded(const Input& parameters) {
    if (!Load(parameters)) return;
    UIScreen::OnLoaded(parameters);
    OnClick(_exitButton.Get(), [](EnergyLossPopup& popup) {
        // Nothing below uses the popup, because without a sequence Close reaches the base at once.
        popup.Close({});
        Platform::Console::Log("EnergyLossPopup: leaving the level for the map.");
        if (auto* game = GameManager::Instance()) game->ExitFromLevelToMap();
    });
    OnClick(_stayButton.Get(), [](EnergyLossPopup& popup) { popup.Close({}); });
    AnimateIn();
}

void EnergyLossPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    if (SuppressBackPress(args)) Close({});
}

// --- energy tutorial

void EnergyTutorialPopup::Open(std::int32_t unlimitedMinutes, std::function<void()> closed) {
    Show(Input{unlimitedMinutes}, [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

// The counter is filled before Load, so it reads the parameter and not _input, which is not set
// yet.
void EnergyTutorialPopup::OnLoaded(const Input& parameters) {
    // Without the localization service the counter keeps the view's text.
    if (auto* counter = _unlimitedEnergyCounter.Get()) try {
            counter->SetText(EnergyController::CreateUnlimitedEnergyStringUI(parameters.UnlimitedMinutes));
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("EnergyTutorialPopup: ") + error.what());
        }
    if (!Load(parameters)) return;
    UIScreen::OnLoaded(parameters);
    OnClick(_getButton.Get(), [](EnergyTutorialPopup& popup) {
        // Load has stored _input before this click is subscribed.
        if (auto* energy = EconomyLinks::Energy()) energy->GiveUnlimitedEnergy(popup._input.UnlimitedMinutes);
        popup.Close({});
    });
    AnimateIn();
}

// Unlike the other two popups, this one does not call Close on a back press.
void EnergyTutorialPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Interactable() ? Wendax::BackButtonPressedEventResult::PassThrough : Wendax::BackButtonPressedEventResult::Suppress);
}

// The template's members are defined in this source file, so each popup class needs its
// instantiation here for other sources to link against them. A new popup on the scheme needs its
// own line.
template class EnergyPopup<NotEnoughEnergyPopup, NotEnoughEnergyPopupInput>;
template class EnergyPopup<EnergyLossPopup, EnergyLossPopupInput>;
template class EnergyPopup<EnergyTutorialPopup, EnergyTutorialPopupInput>;

}  // namespace Game
