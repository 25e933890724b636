#pragma once
// What the console's dropdowns and selections share: a widget over its view that holds one chosen
// item of its list, with the value and the index code writes without an event, and an item's
// standard text.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "devconsole/host/IConsoleWidget.h"
#include "devconsole/ui/BaseWidgetView.h"
#include "devconsole/ui/EnumConstants.h"
#include "devconsole/ui/LayoutApis.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::DevConsole::UI {

std::string FormatChoiceInt(std::int32_t value);

/// The text of an item given none: the number, the constant's name, or the text itself.
template <class T>
std::string StandardItemText(const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return FormatChoiceInt(value);
    else if constexpr (std::is_enum_v<T>)
        return EnumConstantName(value);
    else
        return std::string(value);
}

/// A plain widget over its TView, kept alive by the view's object once added. A write of the
/// value or the index fills the items first while there are none (FillItems); a value no item
/// has, or a negative index, chooses nothing. TSelf is the widget's own class, which has
/// AddItem(value) and AddItem(value, text).
template <class TSelf, class TView, class TValue>
class ChoiceWidgetBase : public virtual IConsoleInteractableWidget,
                         public IValueApi<TValue>,
                         public IValueChangedApi<TSelf>,
                         public LayoutElementSizes {
public:
    static constexpr const char* NoneText = "<none>";

    ChoiceWidgetBase(const ChoiceWidgetBase&) = delete;
    ChoiceWidgetBase& operator=(const ChoiceWidgetBase&) = delete;

    Platform::RectTransform& RectTransform() const final { return View().RectTransform(); }
    bool Visible() const final { return View().Visible(); }
    void SetVisible(bool value) final { View().SetVisible(value); }
    TView& View() const { return Referenced(_view, "_view"); }

    TValue Value() const final { return _value; }
    void Value(TValue value) final { SetValue(value, false, true); }
    TSelf& SetValue(TValue value) {
        SetValue(value, false, true);
        return Self();
    }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    /// IndexOutOfRangeException at or above the count, changing nothing; negative chooses nothing.
    void SelectedItemIndex(int index) { SetSelectedItemIndex(index, false, true); }
    TSelf& SetSelectedItemIndex(int index) {
        SetSelectedItemIndex(index, false, true);
        return Self();
    }
    bool HasValue() const { return _selectedItemIndex >= 0; }
    TSelf& AddItems(const std::vector<TValue>& values) {
        for (const auto& value : values) Self().AddItem(value);
        return Self();
    }
    TSelf& AddItems(const std::vector<std::pair<TValue, std::string>>& items) {
        for (const auto& [value, text] : items) Self().AddItem(value, text);
        return Self();
    }
    Platform::Event<TSelf&>& ValueChanged() final { return _valueChanged; }

protected:
    explicit ChoiceWidgetBase(TView& view) : _view(&view) {}

    virtual TValue UndefinedValue() const { return TValue{}; }
    virtual std::string UndefinedValueText() const { return NoneText; }
    virtual void FillItems() {}
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

    virtual int ItemCount() const = 0;
    virtual TValue ItemValue(int index) const = 0;
    virtual std::string ItemText(int index) const = 0;
    /// The first item whose value equals `value`, or -1.
    virtual int IndexOfValue(const TValue& value) const = 0;
    /// Shows the choice's text; raises ValueChanged (RaiseValueChanged) as the widget's rule has
    /// it when `raiseValueChanged`. `previous` is the index chosen before.
    virtual void ShowChoice(const std::string& text, int previous, bool raiseValueChanged) = 0;
    void RaiseValueChanged() { _valueChanged.Raise(Self()); }

    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && ItemCount() == 0) FillItems();
        const int previous = _selectedItemIndex;
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = UndefinedValue();
        } else if (index >= ItemCount()) {
            throw Platform::IndexOutOfRangeException();
        } else {
            _selectedItemIndex = index;
            _value = ItemValue(index);
        }
        ShowChoice(_selectedItemIndex < 0 ? UndefinedValueText() : ItemText(_selectedItemIndex), previous,
                   raiseValueChanged);
    }
    void SetValue(const TValue& value, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && ItemCount() == 0) FillItems();
        SetSelectedItemIndex(IndexOfValue(value), raiseValueChanged, false);
    }

private:
    Platform::ObjectRef<TView> _view;
    int _selectedItemIndex = -1;
    TValue _value{};
    Platform::Event<TSelf&> _valueChanged;
};

}  // namespace Vornis::DevConsole::UI
