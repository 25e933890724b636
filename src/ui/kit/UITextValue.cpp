/*
 * Formats values for text components and runs the counting tweens. The formatter setters end in
 * UpdateView, which calls the virtual FormatValue when a text is attached; the number kinds fetch
 * their formatter there and fall back to plain culture formatting without one. Counting sends each
 * tween step through SetValue, so intermediate numbers are formatted like final ones and the
 * stored value follows the display.
 */
#include "ui/kit/UITextValue.h"

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/AANotationNumberFormatter.h"
#include "ui/kit/UnitsTableNumberFormatter.h"

namespace Wendax::UI {

template <class T>
std::string UITextValue<T>::FormatValue(const T& value) const {
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else
        return Platform::FormatArgument(value).ToString(Platform::CultureCatalog::CurrentCulture());
}

template <class T>
void UINumberValue<T>::SetFormatter(NumberFormatterType type) {
    _formatterType = type;
    // GetFormatter returns a kept formatter before it looks at the type, so without this reset the
    // old one would stay in use.
    _formatter.reset();
    this->UpdateView();
}

template <class T>
void UINumberValue<T>::SetCustomFormatter(std::shared_ptr<const BaseNumberFormatter> formatter) {
    _formatterType = NumberFormatterType::Custom;
    _formatter = std::move(formatter);
    this->UpdateView();
}

template <class T>
void UINumberValue<T>::SetFractionalDigits(std::int32_t digits) {
    _fractionalDigits = digits < 0 ? 0 : digits;
    this->UpdateView();
}

template <class T>
std::shared_ptr<const BaseNumberFormatter> UINumberValue<T>::GetFormatter() {
    // This is also how a custom formatter is returned; the Custom case below is reached only when
    // none was given.
    if (_formatter) return _formatter;
    switch (_formatterType) {
        case NumberFormatterType::None:
        case NumberFormatterType::Custom: return nullptr;
        case NumberFormatterType::AANotation: _formatter = std::make_shared<AANotationNumberFormatter>(); break;
        case NumberFormatterType::SI: _formatter = std::make_shared<SINumberFormatter>(); break;
        default:
            throw Platform::NotImplementedException("The number formatter type " +
                                                    std::to_string(static_cast<int>(_formatterType)) +
                                                    " is not implemented.");
    }
    return _formatter;
}

template <class T>
std::string UINumberValue<T>::FormatValue(const T& value) const {
    // The cast is needed because GetFormatter fills the formatter field on first use and so is not
    // const.
    const auto formatter = const_cast<UINumberValue*>(this)->GetFormatter();
    if (formatter) return formatter->FormatNumber(static_cast<double>(value), _fractionalDigits);
    return UITextValue<T>::FormatValue(value);
}

void UIIntTextValue::SetValue(int value, float duration) {
    // Two live counts would both write the value, so the old one stops first. A count from 0 to
    // 100 interrupted at 60 continues from 60 towards its new target.
    _tweener.Kill();
    _tweener = {};
    if (duration <= 0) {
        SetValue(value);
        return;
    }
    Platform::ObjectRef<UIIntTextValue> self(this);
    _tweener = Platform::Tweening::Tweens::Virtual<int>(Value(), value, duration, [self](int step) {
                   if (auto* text = self.Get()) text->SetValue(step);
               })
                   .SetEase(Platform::Tweening::Ease::OutQuint)
                   .SetUpdate(true);
    _tweener.OnComplete([self] {
        if (auto* text = self.Get()) text->_tweener = {};
    });
}

void UIFloatTextValue::AnimateTo(float value, float duration) {
    _tween.Kill();
    _tween = {};
    Platform::ObjectRef<UIFloatTextValue> self(this);
    _tween = Platform::Tweening::Tweens::Virtual<float>(Value(), value, duration, [self](float step) {
                 if (auto* text = self.Get()) text->SetValue(step);
             })
                 .SetEase(Platform::Tweening::Ease::OutQuint)
                 .SetUpdate(true);
    _tween.OnComplete([self] {
        if (auto* text = self.Get()) text->_tween = {};
    });
}

// The header declares these instantiations extern, so a new value type needs a line in both
// places.
template class UITextValue<int>;
template class UITextValue<float>;
template class UITextValue<std::string>;
template class UINumberValue<int>;
template class UINumberValue<float>;

}  // namespace Wendax::UI
