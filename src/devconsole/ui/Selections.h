#pragma once
// The console's selections: a button showing the chosen item that opens a modal window with one
// row per item and a search over them.
//   SelectionItem     an immutable value record: icon, text, value
//   SelectionBase     the items, the window and ValueChanged (a pick of another item only)
//   IntSelection, StringSelection, EnumSelection and their creation operations
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ChoiceWidgets.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/EnumConstants.h"
#include "devconsole/ui/LayoutApis.h"
#include "devconsole/ui/SelectionViews.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

template <class T>
struct SelectionItem {
    SelectionItem(std::shared_ptr<const Platform::Sprite> icon, std::string text, T value)
        : Icon(std::move(icon)), Text(std::move(text)), Value(std::move(value)) {}
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string Text;
    T Value;
};

/// The choice shown on the SelectionView's button. Each press opens a new SelectionWindowView;
/// a pick of another item than the chosen one raises ValueChanged once.
template <class TSelf, class TValue>
class SelectionBase : public ChoiceWidgetBase<TSelf, SelectionView, TValue> {
    using Base = ChoiceWidgetBase<TSelf, SelectionView, TValue>;

public:
    using Base::AddItems;
    using Base::View;

    bool Interactable() const final { return View().Interactable(); }
    void SetInteractable(bool value) final { View().SetInteractable(value); }

    /// Changing it leaves the choice as it is; clear the choice first when removing items.
    std::vector<SelectionItem<TValue>>& Items() { return _items; }
    const std::vector<SelectionItem<TValue>>& Items() const { return _items; }
    TSelf& AddItem(TValue value, std::string text, std::shared_ptr<const Platform::Sprite> icon) {
        _items.emplace_back(std::move(icon), std::move(text), std::move(value));
        return this->Self();
    }
    TSelf& AddItem(TValue value, std::string text) { return AddItem(std::move(value), std::move(text), nullptr); }
    TSelf& AddItem(TValue value) {
        std::string text = StandardItemText(value);
        return AddItem(std::move(value), std::move(text), nullptr);
    }
    TSelf& AddItems(const std::vector<std::tuple<TValue, std::string, std::shared_ptr<const Platform::Sprite>>>& items) {
        for (const auto& [value, text, icon] : items) AddItem(value, text, icon);
        return this->Self();
    }

    /// What a press does: a window with a row per item, the chosen one highlighted.
    SelectionWindowView& OpenWindow() {
        auto& window = SelectionWindowView::CreateView();
        for (const auto& item : _items) window.AddItem(item.Icon, item.Text);
        if (this->SelectedItemIndex() >= 0) window.SetSelectedItemIndex(this->SelectedItemIndex());
        Platform::ObjectRef<SelectionView> view(&View());
        window.ShowModal([this, view](bool success, int index) {
            // The widget lives as long as its view.
            if (success && view.Get()) this->SetSelectedItemIndex(index, true, false);
        });
        return window;
    }

protected:
    SelectionBase() : Base(SelectionView::CreateView()) {
        View().Text().SetText(Base::NoneText);
        _pressed = View().Clicked().Subscribe([this] { OpenWindow(); });
    }

    int FindIndex(const TValue& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i].Value == value) return static_cast<int>(i);
        return -1;
    }
    int ItemCount() const final { return static_cast<int>(_items.size()); }
    TValue ItemValue(int index) const final { return _items[static_cast<std::size_t>(index)].Value; }
    std::string ItemText(int index) const final { return _items[static_cast<std::size_t>(index)].Text; }
    int IndexOfValue(const TValue& value) const final { return FindIndex(value); }
    void ShowChoice(const std::string& text, int previous, bool raiseValueChanged) final {
        View().Text().SetText(text);
        if (raiseValueChanged && this->SelectedItemIndex() != previous) this->RaiseValueChanged();
    }

private:
    std::vector<SelectionItem<TValue>> _items;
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
    return AddNewWidget<EnumSelection<T>>(container);
}
template <class T>
EnumSelection<T>& AddEnumSelectionProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<EnumSelection<T>>(container, title);
}

}  // namespace Vornis::DevConsole::UI
