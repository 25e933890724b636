#pragma once
// The console's selections: a button showing the chosen item that opens a modal window with one
// row per item and a search over them.
//   SelectionItem     an immutable value record: icon, text, value
//   SelectionBase     the items, the choice and ValueChanged (a pick of another item only)
//   IntSelection, StringSelection, EnumSelection and their creation operations
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/EnumConstants.h"
#include "devconsole/ui/LayoutApis.h"
#include "devconsole/ui/SelectionViews.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

std::string FormatSelectionInt(std::int32_t value);

template <class T>
struct SelectionItem {
    SelectionItem(std::shared_ptr<const Platform::Sprite> icon, std::string text, T value)
        : Icon(std::move(icon)), Text(std::move(text)), Value(std::move(value)) {}
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string Text;
    T Value;
};

/// A plain widget over its SelectionView, kept alive by the view's object once added. Each
/// press opens a new SelectionWindowView; a pick of another item than the chosen one raises
/// ValueChanged once.
template <class TSelf, class TValue>
class SelectionBase : public virtual IConsoleInteractableWidget,
                      public IValueApi<TValue>,
                      public IValueChangedApi<TSelf>,
                      public LayoutElementSizes {
public:
    static constexpr const char* NoneText = "<none>";

    SelectionBase(const SelectionBase&) = delete;
    SelectionBase& operator=(const SelectionBase&) = delete;

    Platform::RectTransform& RectTransform() const final { return View().RectTransform(); }
    bool Visible() const final { return View().Visible(); }
    void SetVisible(bool value) final { View().SetVisible(value); }
    bool Interactable() const final { return View().Interactable(); }
    void SetInteractable(bool value) final { View().SetInteractable(value); }
    SelectionView& View() const { return Referenced(_view, "_view"); }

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
    /// Changing it leaves the choice as it is; clear the choice first when removing items.
    std::vector<SelectionItem<TValue>>& Items() { return _items; }
    const std::vector<SelectionItem<TValue>>& Items() const { return _items; }
    TSelf& AddItem(TValue value, std::string text, std::shared_ptr<const Platform::Sprite> icon) {
        _items.emplace_back(std::move(icon), std::move(text), std::move(value));
        return Self();
    }
    TSelf& AddItem(TValue value, std::string text) { return AddItem(std::move(value), std::move(text), nullptr); }
    TSelf& AddItem(TValue value) {
        std::string text = StandardText(value);
        return AddItem(std::move(value), std::move(text), nullptr);
    }
    TSelf& AddItems(const std::vector<TValue>& values) {
        for (const auto& value : values) AddItem(value);
        return Self();
    }
    TSelf& AddItems(const std::vector<std::pair<TValue, std::string>>& items) {
        for (const auto& [value, text] : items) AddItem(value, text);
        return Self();
    }
    TSelf& AddItems(const std::vector<std::tuple<TValue, std::string, std::shared_ptr<const Platform::Sprite>>>& items) {
        for (const auto& [value, text, icon] : items) AddItem(value, text, icon);
        return Self();
    }
    Platform::Event<TSelf&>& ValueChanged() final { return _valueChanged; }

    /// What a press does: a window with a row per item, the chosen one highlighted.
    SelectionWindowView& OpenWindow() {
        auto& window = SelectionWindowView::CreateView();
        for (const auto& item : _items) window.AddItem(item.Icon, item.Text);
        if (_selectedItemIndex >= 0) window.SetSelectedItemIndex(_selectedItemIndex);
        Platform::ObjectRef<SelectionView> view(&View());
        window.ShowModal([this, view](bool success, int index) {
            // The widget lives as long as its view.
            if (success && view.Get()) SetSelectedItemIndex(index, true, false);
        });
        return window;
    }

protected:
    SelectionBase() : _view(&SelectionView::CreateView()) {
        View().Text().SetText(NoneText);
        _pressed = View().Clicked().Subscribe([this] { OpenWindow(); });
    }

    virtual TValue UndefinedValue() const { return TValue{}; }
    virtual std::string UndefinedValueText() const { return NoneText; }
    virtual void FillItems() {}
    int FindIndex(const TValue& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i].Value == value) return static_cast<int>(i);
        return -1;
    }
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

private:
    static std::string StandardText(const TValue& value) {
        if constexpr (std::is_same_v<TValue, std::int32_t>) return FormatSelectionInt(value);
        else if constexpr (std::is_enum_v<TValue>) return EnumConstantName(value);
        else return std::string(value);
    }
    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items.empty()) FillItems();
        const int previous = _selectedItemIndex;
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = UndefinedValue();
        } else if (index >= static_cast<int>(_items.size())) {
            throw Platform::IndexOutOfRangeException();
        } else {
            _selectedItemIndex = index;
            _value = _items[static_cast<std::size_t>(index)].Value;
        }
        View().Text().SetText(_selectedItemIndex < 0 ? UndefinedValueText() : _items[static_cast<std::size_t>(_selectedItemIndex)].Text);
        if (raiseValueChanged && _selectedItemIndex != previous) _valueChanged.Raise(Self());
    }
    void SetValue(const TValue& value, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items.empty()) FillItems();
        SetSelectedItemIndex(FindIndex(value), raiseValueChanged, false);
    }

    Platform::ObjectRef<SelectionView> _view;
    TValue _value{};
    std::vector<SelectionItem<TValue>> _items;
    int _selectedItemIndex = -1;
    Platform::Event<TSelf&> _valueChanged;
    Platform::Subscription _pressed;
};

class IntSelection : public SelectionBase<IntSelection, std::int32_t> {
public:
    IntSelection() = default;
};

/// The undefined value is the empty text.
class StringSelection : public SelectionBase<StringSelection, std::string> {
public:
    StringSelection() = default;
};

/// Fills itself with every constant of T while it has no items (at a console opening, or a write
/// of the value or the index), choosing nothing.
template <class T>
    requires std::is_enum_v<T>
class EnumSelection : public SelectionBase<EnumSelection<T>, T>, public IConsoleOpeningHandler {
public:
    EnumSelection() = default;

    EnumSelection& AddAllEnumItems() {
        for (const auto& [value, name] : SortedEnumConstants<T>()) this->AddItem(value);
        return *this;
    }
    EnumSelection& RemoveItem(T item) {
        if (const int index = this->FindIndex(item); index >= 0) this->Items().erase(this->Items().begin() + index);
        return *this;
    }
    EnumSelection& RemoveItems(const std::vector<T>& items) {
        for (T item : items) RemoveItem(item);
        return *this;
    }
    EnumSelection& RemoveAllItems() {
        this->Items().clear();
        return *this;
    }
    void OnConsoleOpening() override {
        if (this->Items().empty()) FillItems();
    }

protected:
    void FillItems() override { AddAllEnumItems(); }
};

/// NullReferenceException for a null container, before anything is made.
IntSelection& AddIntSelection(IConsoleContainerWidget* container);
IntSelection& AddIntSelectionProperty(IConsoleContainerWidget* container, const std::string& title);
StringSelection& AddStringSelection(IConsoleContainerWidget* container);
StringSelection& AddStringSelectionProperty(IConsoleContainerWidget* container, const std::string& title);

template <class T>
EnumSelection<T>& AddEnumSelection(IConsoleContainerWidget* container) {
    if (!container) throw Platform::NullReferenceException();
    return AddOwnedWidget(*container, std::make_shared<EnumSelection<T>>());
}
template <class T>
EnumSelection<T>& AddEnumSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    if (!container) throw Platform::NullReferenceException();
    return AddEnumSelection<T>(&AddPropertyLayout(*container, title));
}

}  // namespace Vornis::DevConsole::UI
