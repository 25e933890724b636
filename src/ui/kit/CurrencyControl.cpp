/*
 * Passes icon, amount and sorting order on to scene parts looked up at each call, skipping those
 * that are null.
 */
#include "ui/kit/CurrencyControl.h"

namespace Wendax {

void CurrencyControl::Init(const ICurrency* currency, int value) {
    if (currency)
        if (auto* image = _icon.Get()) image->SetSprite(currency->Icon());
    SetValueTo(value, 0);
}

void CurrencyControl::SetValueTo(int value, float duration) {
    // Kept so that Value() can still answer with the last requested amount when there is no text.
    _target = value;
    if (auto* text = _value.Get()) text->SetValue(value, duration);
}

void CurrencyControl::SetOnTop(bool onTop) {
    if (auto* canvas = _childCanvas.Get()) canvas->SetSortingOrder(onTop ? _onTopSorting : _defaultSorting);
}

int CurrencyControl::Value() const {
    auto* text = _value.Get();
    return text ? text->Value() : _target;
}

}  // namespace Wendax
