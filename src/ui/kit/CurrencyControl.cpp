#include "ui/kit/CurrencyControl.h"

#include <string>

namespace Wendax {

void CurrencyControl::Init(const ICurrency* currency, int value) {
    if (currency)
        if (auto* image = _image.Get()) image->SetSprite(currency->Icon());
    _value = value;
    if (auto* text = _text.Get()) text->SetText(std::to_string(value));
}

}  // namespace Wendax
