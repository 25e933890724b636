#pragma once
// A currency counter: the currency's icon, an animated amount and an own canvas to raise it.
#include <memory>

#include "framework/records/ICurrency.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/UITextValue.h"

namespace Wendax {

/// The counter's parts are set in the scene; any may be missing. Main thread only.
class CurrencyControl : public Platform::Component {
public:
    CurrencyControl() = default;
    CurrencyControl(const CurrencyControl&) = default;

    /// Takes the icon of `currency` (none keeps the image as it is) and shows `value` at once,
    /// without counting.
    void Init(const ICurrency* currency, int value);
    /// Counts the number to `value` over `duration` seconds.
    void SetValueTo(int value, float duration);
    /// The child canvas's sorting order: on top (100) or the default (50).
    void SetOnTop(bool onTop);

    /// The number shown (or counted towards the end of a count).
    int Value() const;
    Platform::Image* Image() const { return _icon.Get(); }
    void SetImage(Platform::Image* image) { _icon = image; }
    UI::UIIntTextValue* ValueText() const { return _value.Get(); }
    void SetValueText(UI::UIIntTextValue* value) { _value = value; }
    Platform::RectTransform* Root() const { return _root.Get(); }
    void SetRoot(Platform::RectTransform* root) { _root = root; }
    void SetChildCanvas(Platform::Canvas* canvas) { _childCanvas = canvas; }
    Platform::RectTransform* RectTransform() const { return _rectTransform.Get(); }

protected:
    void Awake() override { _rectTransform = GetComponent<Platform::RectTransform>(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_icon);
        remap.Remap(_value);
        remap.Remap(_root);
        remap.Remap(_childCanvas);
    }

private:
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<UI::UIIntTextValue> _value;
    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::Canvas> _childCanvas;
    int _defaultSorting = 50;
    int _onTopSorting = 100;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    int _target = 0;
};

}  // namespace Wendax
