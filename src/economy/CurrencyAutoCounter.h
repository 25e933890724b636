#pragma once
// Keeps one HUD counter equal to the saved amount of its currency, without counting.
#include <memory>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "state/Currency.h"

namespace Game {

/// Follows the save from its deferred enabling (once the game layer exists) to its disabling.
/// Main thread.
class CurrencyAutoCounter : public Wendax::DeferredBehaviour {
public:
    CurrencyAutoCounter() = default;
    CurrencyAutoCounter(const CurrencyAutoCounter& other) : DeferredBehaviour(other), _currentcy(other._currentcy) {}

    Currency GetCurrency() const { return _currentcy; }
    void SetCurrency(Currency currency) { _currentcy = currency; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyAutoCounter>(*this); }
    void DeferredOnEnable() override;
    void DeferredOnDisable() override { _currencyChanged = {}; }

private:
    Currency _currentcy = Currency::Gems;
    Platform::Subscription _currencyChanged;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CurrencyAutoCounter, "Game.CurrencyAutoCounter")
