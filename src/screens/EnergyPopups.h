#pragma once
// The energy feature's popups: not enough energy (the restore countdown and the way to the energy
// store), the warning that leaving a level loses its energy, and the energy tutorial's grant of
// unlimited energy. Each plays its sequence in (interactable at its end) and, closing, drops its
// buttons' listeners and plays it out before the screen closes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Wendax::UI {
class TimerController;
}

namespace Game {

/// The shared scheme; TScreen is the popup class.
template <class TScreen, class TInput>
class EnergyPopup : public Wendax::UIScreen<TScreen, TInput, std::any> {
    using Base = Wendax::UIScreen<TScreen, TInput, std::any>;

public:
    Platform::ObjectRef<Wendax::UI::UIAnimatedElementsSequence> _sequence;
    bool _contentMissing = false;

    /// Closes once: listeners dropped, the sequence out, then the screen closed.
    void Close(const std::any& result) override;
    void ForceClose() { Close({}); }

protected:
    /// Takes the input; false when the popup closed at once for missing content.
    bool Load(const TInput& parameters);
    /// Non-interactable, the sequence prepared and in, interactable at its end.
    void AnimateIn();
    /// Subscribes a click that acts while the popup is not closing.
    void OnClick(Wendax::UI::WenButton* button, std::function<void(TScreen&)> action);
    /// Suppresses the press; returns whether the popup is interactable (may act on it).
    bool SuppressBackPress(Wendax::IBackButtonPressedEventArgs& args);
    bool Closing() const { return _closing; }

    TInput _input;

private:
    bool _closing = false;
    std::vector<Platform::Subscription> _clicks;
};

struct NotEnoughEnergyPopupInput {
    /// The energy restore countdown; may be null.
    Wendax::UI::TimerController* TimerController = nullptr;
};

/// Loaded as the scene "NotEnoughEnergyPopup". The energy products of the store are shown by the
/// energy store it opens.
class NotEnoughEnergyPopup final : public EnergyPopup<NotEnoughEnergyPopup, NotEnoughEnergyPopupInput> {
public:
    using Input = NotEnoughEnergyPopupInput;
    static constexpr const char* SceneName = "NotEnoughEnergyPopup";
    static constexpr const char* RewardPlacement = "not_enough_energy_popup";

    static void Open(Input input, std::function<void()> closed = {});
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    /// Plays the sequence out and opens the energy store; when it closes after a bundle was
    /// bought the popup closes, else it plays in again.
    void OpenStore();

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _openStoreButton;
    Platform::ObjectRef<Wendax::UI::TimerView> _timerView;

protected:
    void OnLoaded(const Input& parameters) override;
};

struct EnergyLossPopupInput {};

/// Loaded as the scene "EnergyLossPopup": exit leaves the level for the map, stay goes on.
class EnergyLossPopup final : public EnergyPopup<EnergyLossPopup, EnergyLossPopupInput> {
public:
    using Input = EnergyLossPopupInput;
    static constexpr const char* SceneName = "EnergyLossPopup";

    static void Open(std::function<void()> closed = {});
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _exitButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _stayButton;

protected:
    void OnLoaded(const Input& parameters) override;
};

struct EnergyTutorialPopupInput {
    std::int32_t UnlimitedMinutes = 0;
};

/// Loaded as the scene "EnergyTutorialPopup": its button grants the unlimited minutes.
class EnergyTutorialPopup final : public EnergyPopup<EnergyTutorialPopup, EnergyTutorialPopupInput> {
public:
    using Input = EnergyTutorialPopupInput;
    static constexpr const char* SceneName = "EnergyTutorialPopup";

    static void Open(std::int32_t unlimitedMinutes, std::function<void()> closed = {});
    /// Suppressed while not interactable; after that left to the handlers below.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _getButton;
    Platform::ObjectRef<Platform::Text> _unlimitedEnergyCounter;

protected:
    void OnLoaded(const Input& parameters) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::NotEnoughEnergyPopup, "Game.NotEnoughEnergyPopup")
PLATFORM_TYPE_NAME(Game::EnergyLossPopup, "Game.EnergyLossPopup")
PLATFORM_TYPE_NAME(Game::EnergyTutorialPopup, "Game.EnergyTutorialPopup")
