#pragma once
// A currency counter: the currency's icon and an amount.
#include <memory>

#include "framework/records/ICurrency.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Wendax {

/// The counter's image and text are set in the scene; either may be missing. Main thread only.
class CurrencyControl : public Platform::Component {
public:
    CurrencyControl() = default;
    CurrencyControl(const CurrencyControl&) = default;

    /// Takes the icon of `currency` (none keeps the image as it is) and shows `value` at once,
    /// without animation.
    void Init(const ICurrency* currency, int value);

    int Value() const { return _value; }
    Platform::Image* Image() const { return _image.Get(); }
    void SetImage(Platform::Image* image) { _image = image; }
    Platform::Text* Text() const { return _text.Get(); }
    void SetText(Platform::Text* text) { _text = text; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_image);
        remap.Remap(_text);
    }

private:
    Platform::ObjectRef<Platform::Image> _image;
    Platform::ObjectRef<Platform::Text> _text;
    int _value = 0;
};

}  // namespace Wendax
