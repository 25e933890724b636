#pragma once
// A HUD currency counter that opens the store on the currency's section when tapped.
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/Currency.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Main thread. Set the button before the component wakes.
class CounterButton : public Platform::Component {
public:
    CounterButton() = default;
    CounterButton(const CounterButton& other) : Component(other), _currency(other._currency), _clickButton(other._clickButton) {}

    void SetParts(Currency currency, Wendax::UI::WenButton* clickButton) {
        _currency = currency;
        _clickButton = clickButton;
    }
    /// Nothing while the store cannot be shown; a currency without a store section (only gems,
    /// keys, tickets and bucks have one) throws NotImplementedException naming it.
    void ShowStoreScreen();
    Currency CounterCurrency() const { return _currency; }
    Wendax::UI::WenButton* ClickButton() const { return _clickButton.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CounterButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_clickButton); }
    void Awake() override;

private:
    Currency _currency = Currency::Gems;
    Platform::ObjectRef<Wendax::UI::WenButton> _clickButton;
    Platform::Subscription _click;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CounterButton, "Game.CounterButton")
