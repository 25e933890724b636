#pragma once
// A reward button paid either by a rewarded video or by one ticket: it holds one container per way
// of paying, shows the one of highest priority and reports the use, whichever way was taken.
//   ComplexButtonConfig     the placements of one offer
//   ButtonContainerBase     one way of paying, a child of the complex button
//   AdsButtonContainer      the rewarded video (priority 5)
//   TicketsButtonContainer  one ticket (priority 10 while the player has tickets)
//   ComplexButton           the choice between them
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

struct ComplexButtonConfig {
    std::string adsPlacement;
    /// The analytics placement of the ticket spend.
    std::string ticketsPlacement;
};

/// Main thread.
class ButtonContainerBase : public Platform::Component {
public:
    Platform::Event<ButtonContainerBase&>& UseStarting() { return _useStarting; }
    /// success: the reward is due.
    Platform::Event<ButtonContainerBase&, bool>& UseCompleted() { return _useCompleted; }
    Platform::Event<ButtonContainerBase&, int>& PriorityChanged() { return _priorityChanged; }

    int Priority() const { return _priority; }
    const ComplexButtonConfig& Config() const { return config; }

    virtual void Initialize(const ComplexButtonConfig& value, bool trackAnalytics = true);
    virtual void UpdatePriority(bool callback = true) = 0;
    /// The active state of the container's object.
    virtual void SetActive(bool active);
    virtual void SetInteractable(bool interactable) = 0;

protected:
    ButtonContainerBase() = default;
    /// A copy takes the settings, not the listeners.
    ButtonContainerBase(const ButtonContainerBase& other) : Component(other), config(other.config) {}
    void InternalUseStarting() { _useStarting.Raise(*this); }
    void InternalUseCompleted(bool success = true) { _useCompleted.Raise(*this, success); }
    void InternalPriorityChanged() { _priorityChanged.Raise(*this, _priority); }

    ComplexButtonConfig config;
    int _priority = 0;

private:
    Platform::Event<ButtonContainerBase&> _useStarting;
    Platform::Event<ButtonContainerBase&, bool> _useCompleted;
    Platform::Event<ButtonContainerBase&, int> _priorityChanged;
};

/// Reports the rewarded-video offer once per showing of its complex button.
class AdsButtonContainer : public ButtonContainerBase {
public:
    static constexpr int AdsPriority = 5;

    AdsButtonContainer() = default;
    AdsButtonContainer(const AdsButtonContainer& other)
        : ButtonContainerBase(other), _button(other._button), _isAnalyticsDisabled(other._isAnalyticsDisabled) {}

    void SetButton(RewardedVideoButtonModule* button) { _button = button; }
    void SetAnalyticsDisabled(bool value) { _isAnalyticsDisabled = value; }

    void Initialize(const ComplexButtonConfig& value, bool trackAnalytics = true) override;
    void UpdatePriority(bool callback = true) override;
    void SetActive(bool active) override;
    void SetInteractable(bool interactable) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AdsButtonContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }
    void Awake() override;

private:
    void TrackOffer();

    Platform::ObjectRef<RewardedVideoButtonModule> _button;
    bool _isAnalyticsDisabled = false;
    bool _isActive = false;
    bool _isAnalyticsEventTracked = false;
    Platform::Subscription _starting, _completed;
};

/// Spends one ticket per use. Listens to currency changes only while its object is active.
class TicketsButtonContainer : public ButtonContainerBase {
public:
    static constexpr int TicketsPriority = 10;
    static constexpr int NoTicketsPriority = std::numeric_limits<std::int32_t>::min();

    TicketsButtonContainer() = default;
    TicketsButtonContainer(const TicketsButtonContainer& other) : ButtonContainerBase(other), _button(other._button) {}

    void SetButton(WenButton* button) { _button = button; }
    /// The save exists and holds a ticket.
    static bool WeHaveTickets();

    void UpdatePriority(bool callback = true) override;
    void SetInteractable(bool interactable) override;
    /// Without a ticket by now nothing is used, nothing is due, and the choice runs again; with
    /// one: UseStarting, UseCompleted(true) (its handlers grant the reward), then the ticket goes.
    void UseButton();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TicketsButtonContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _currencyChanged.Reset(); }

private:
    Platform::ObjectRef<WenButton> _button;
    Platform::Subscription _click, _currencyChanged;
};

/// Shows exactly one container: on every enable and on every priority change the one of highest
/// priority, the last of equals winning. Needs at least one container on its object or below
/// (InvalidOperationException otherwise). Main thread.
class ComplexButton : public Platform::Component {
public:
    ComplexButton() = default;
    /// A copy takes nothing of the run: it collects its own containers.
    ComplexButton(const ComplexButton& other) : Component(other) {}

    Platform::Event<ComplexButton&>& UseStarting() { return _useStarting; }
    Platform::Event<ComplexButton&, ButtonContainerBase&, bool>& UseCompleted() { return _useCompleted; }
    Platform::Event<ComplexButton&, ButtonContainerBase&>& ActiveButtonChanged() { return _activeButtonChanged; }
    ButtonContainerBase* ActiveButton() const { return _activeButton.Get(); }

    void Initialize(const ComplexButtonConfig& config, bool trackAnalytics = true);
    void SetInteractable(bool interactable);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ComplexButton>(*this); }
    void Awake() override { PreInitializeButtons(); }
    void OnEnable() override { UpdateButtons(); }
    void OnDisable() override;

private:
    void PreInitializeButtons();
    void UpdateButtons();

    Platform::Event<ComplexButton&> _useStarting;
    Platform::Event<ComplexButton&, ButtonContainerBase&, bool> _useCompleted;
    Platform::Event<ComplexButton&, ButtonContainerBase&> _activeButtonChanged;
    Platform::ObjectRef<ButtonContainerBase> _activeButton;
    std::vector<Platform::ObjectRef<ButtonContainerBase>> _buttons;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ButtonContainerBase, "Wendax.UI.ButtonContainerBase")
PLATFORM_TYPE_NAME(Wendax::UI::AdsButtonContainer, "Wendax.UI.AdsButtonContainer")
PLATFORM_TYPE_NAME(Wendax::UI::TicketsButtonContainer, "Wendax.UI.TicketsButtonContainer")
PLATFORM_TYPE_NAME(Wendax::UI::ComplexButton, "Wendax.UI.ComplexButton")
