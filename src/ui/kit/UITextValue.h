#pragma once
// Texts that show one value between a prefix and a postfix; the number kinds format and count.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "ui/kit/BaseNumberFormatter.h"

namespace Wendax::UI {

/// Setting the value shows prefix + FormatValue(value) + postfix; the prefix and postfix show at
/// the next update. Main thread.
template <class T>
class UITextValue : public Platform::Component {
public:
    Platform::Text* Text() const { return _text.Get(); }
    void SetText(Platform::Text* text) { _text = text; }
    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        UpdateView();
    }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    void SetPostfix(std::string postfix) { _postfix = std::move(postfix); }
    void UpdateView() {
        if (auto* text = _text.Get()) text->SetText(_prefix + FormatValue(_value) + _postfix);
    }
    virtual std::string FormatValue(const T& value) const;

protected:
    UITextValue() = default;
    UITextValue(const UITextValue&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_text); }

private:
    Platform::ObjectRef<Platform::Text> _text;
    std::string _prefix;
    std::string _postfix;
    T _value{};
};

/// A value text whose number goes through one of the kit's formatters.
template <class T>
class UINumberValue : public UITextValue<T> {
public:
    NumberFormatterType Formatter() const { return _formatterType; }
    /// Drops the formatter in use and updates the view.
    void SetFormatter(NumberFormatterType type);
    std::shared_ptr<const BaseNumberFormatter> CustomFormatter() const { return _formatter; }
    /// Type Custom with this formatter.
    void SetCustomFormatter(std::shared_ptr<const BaseNumberFormatter> formatter);
    std::int32_t FractionalDigits() const { return _fractionalDigits; }
    /// Never below 0.
    void SetFractionalDigits(std::int32_t digits);
    /// The formatter in use, made on first need; none for None and Custom without one. Throws
    /// NotImplementedException naming an unknown type.
    std::shared_ptr<const BaseNumberFormatter> GetFormatter();

    std::string FormatValue(const T& value) const override;

protected:
    UINumberValue() = default;
    UINumberValue(const UINumberValue&) = default;

private:
    NumberFormatterType _formatterType = NumberFormatterType::None;
    std::int32_t _fractionalDigits = 1;
    mutable std::shared_ptr<const BaseNumberFormatter> _formatter;
};

/// The number of the currency counters; counts to a new value with an out-quintic ease.
class UIIntTextValue : public UINumberValue<int> {
public:
    UIIntTextValue() = default;
    UIIntTextValue(const UIIntTextValue& other) : UINumberValue(other) {}

    using UINumberValue::SetValue;
    /// Stops a running count; 0 or less shows `value` at once, else counts from the shown value
    /// over `duration` seconds of unscaled time.
    void SetValue(int value, float duration);
    void AnimateTo(int value, float duration) { SetValue(value, duration); }

protected:
    void OnDestroy() override { _tweener.Kill(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIIntTextValue>(*this); }

private:
    Platform::Tweening::Tween _tweener;
};

class UiIntTextValue : public UIIntTextValue {
protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiIntTextValue>(*this); }
};

class UIFloatTextValue : public UINumberValue<float> {
public:
    UIFloatTextValue() = default;
    UIFloatTextValue(const UIFloatTextValue& other) : UINumberValue(other) {}

    /// As UIIntTextValue::SetValue, but a duration of 0 still makes a (zero-length) tween.
    void AnimateTo(float value, float duration);

protected:
    void OnDestroy() override { _tween.Kill(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIFloatTextValue>(*this); }

private:
    Platform::Tweening::Tween _tween;
};

extern template class UITextValue<int>;
extern template class UITextValue<float>;
extern template class UITextValue<std::string>;
extern template class UINumberValue<int>;
extern template class UINumberValue<float>;

}  // namespace Wendax::UI
