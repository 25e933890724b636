#pragma once
// The console's dropdowns: a platform dropdown control holding a typed value.
//   DropdownItem, DropdownItemsCollection   the options, shared with the control's list
//   DropdownBase                            the choice on the control, its items and list height
//   IntDropdown, StringDropdown, EnumDropdown and their creation operations
// Code writes the value without an event; ValueChanged is raised for the user's picks only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ChoiceWidgets.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/DropdownView.h"
#include "devconsole/ui/EnumConstants.h"
#include "devconsole/ui/LayoutApis.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

/// One option: a value and the text of the control's option record, which it shares.
template <class T>
class DropdownItem {
public:
    explicit DropdownItem(T value = T{}, std::string text = {})
        : _option(std::make_shared<Platform::Dropdown::OptionData>(Platform::Dropdown::OptionData{std::move(text), nullptr})), _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    const std::string& Text() const { return _option->text; }
    void SetText(std::string text) { _option->text = std::move(text); }
    const std::shared_ptr<Platform::Dropdown::OptionData>& DropdownOption() const { return _option; }

private:
    std::shared_ptr<Platform::Dropdown::OptionData> _option;
    T _value;
};

/// The items in display order and, entry for entry, their option records: the very list the
/// control opens. Items compare by identity; values by the value type's equality.
template <class T>
class DropdownItemsCollection {
public:
    using Item = std::shared_ptr<DropdownItem<T>>;

    DropdownItemsCollection() : _dropdownOptions(std::make_shared<Platform::Dropdown::OptionDataList>()) {}
    virtual ~DropdownItemsCollection() = default;

    /// ArgumentOutOfRangeException for a bad index, before anything changes.
    const Item& operator[](int index) const { return _items[Checked(index, false)]; }
    /// Replaces the item and its option record; the empty-text rule is not applied.
    void Set(int index, Item item) {
        const auto i = Checked(index, false);
        if (!item) throw Platform::ArgumentNullException("item");
        (*_dropdownOptions)[i] = item->DropdownOption();
        _items[i] = std::move(item);
    }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }
    int IndexOf(const Item& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] == item) return static_cast<int>(i);
        return -1;
    }
    /// The first item whose value equals `value`, or -1.
    int IndexOf(const T& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i]->Value() == value) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    void Add(Item item) { Insert(Count(), std::move(item)); }
    void Add(T value, std::string text = {}) { Add(std::make_shared<DropdownItem<T>>(std::move(value), std::move(text))); }
    /// An item without text gets the value's standard text first.
    void Insert(int index, Item item) {
        const auto i = Checked(index, true);
        if (!item) throw Platform::ArgumentNullException("item");
        if (item->Text().empty()) item->SetText(GenerateItemText(*item));
        _dropdownOptions->insert(_dropdownOptions->begin() + static_cast<std::ptrdiff_t>(i), item->DropdownOption());
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(i), std::move(item));
    }
    void Insert(int index, T value, std::string text = {}) { Insert(index, std::make_shared<DropdownItem<T>>(std::move(value), std::move(text))); }
    void RemoveAt(int index) {
        const auto i = Checked(index, false);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        _dropdownOptions->erase(_dropdownOptions->begin() + static_cast<std::ptrdiff_t>(i));
    }
    bool Remove(const Item& item) { return RemoveFound(IndexOf(item)); }
    bool Remove(const T& value) { return RemoveFound(IndexOf(value)); }
    void Clear() {
        _items.clear();
        _dropdownOptions->clear();
    }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    /// The control's option list itself (shared, not copied).
    const std::shared_ptr<Platform::Dropdown::OptionDataList>& OptionsList() const { return _dropdownOptions; }

protected:
    virtual std::string GenerateItemText(const DropdownItem<T>& item) const { return StandardItemText(item.Value()); }

private:
    std::size_t Checked(int index, bool end) const {
        if (index < 0 || index > Count() || (!end && index == Count())) throw Platform::ArgumentOutOfRangeException("index");
        return static_cast<std::size_t>(index);
    }
    bool RemoveFound(int index) {
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    std::vector<Item> _items;
    std::shared_ptr<Platform::Dropdown::OptionDataList> _dropdownOptions;
};

class IntDropdownItemsCollection final : public DropdownItemsCollection<std::int32_t> {};
class StringDropdownItemsCollection final : public DropdownItemsCollection<std::string> {};
template <class T>
class EnumDropdownItemsCollection final : public DropdownItemsCollection<T> {};

/// The choice shown on the platform dropdown: its caption and picked index follow the choice,
/// and every pick of the user raises ValueChanged.
template <class TSelf, class TItemsCollection, class TValue>
class DropdownBase : public ChoiceWidgetBase<TSelf, DropdownView, TValue> {
    using Base = ChoiceWidgetBase<TSelf, DropdownView, TValue>;

public:
    using Base::View;

    bool Interactable() const final { return View().Dropdown().Interactable(); }
    void SetInteractable(bool value) final { View().Dropdown().SetInteractable(value); }

    TItemsCollection& Items() const { return *_items; }
    /// Clears the selection without an event. NullReferenceException for null.
    void SetItems(std::shared_ptr<TItemsCollection> items) {
        if (!items) throw Platform::NullReferenceException();
        SetItemsCollection(std::move(items), false, false);
    }
    int MaxLines() const { return View().MaxLines(); }
    TSelf& SetMaxLines(int value) {
        View().SetMaxLines(value);
        return this->Self();
    }
    TSelf& AddItem(TValue value) {
        _items->Add(std::move(value));
        return this->Self();
    }
    TSelf& AddItem(TValue value, std::string text) {
        _items->Add(std::move(value), std::move(text));
        return this->Self();
    }

protected:
    DropdownBase() : Base(DropdownView::CreateView()) {
        SetItemsCollection(std::make_shared<TItemsCollection>(), false, false);
        _picked = View().Dropdown().OnValueChanged().Subscribe([this](int index) {
            if (!_dismissUiViewEvents) this->SetSelectedItemIndex(index, true, false);
        });
        View().SetMaxLines(10);
    }

    int ItemCount() const final { return _items->Count(); }
    TValue ItemValue(int index) const final { return (*_items)[index]->Value(); }
    std::string ItemText(int index) const final { return (*_items)[index]->Text(); }
    int IndexOfValue(const TValue& value) const final { return _items->IndexOf(value); }
    void ShowChoice(const std::string& text, int /*previous*/, bool raiseValueChanged) final {
        auto& view = View();
        _dismissUiViewEvents = true;
        view.Dropdown().SetValueWithoutNotify(this->SelectedItemIndex());
        if (auto* caption = view.Dropdown().CaptionText()) caption->SetText(text);
        view.InitialValueText = text;
        _dismissUiViewEvents = false;
        if (raiseValueChanged) this->RaiseValueChanged();
    }

private:
    void SetItemsCollection(std::shared_ptr<TItemsCollection> items, bool raiseValueChanged, bool initItemsIfRequired) {
        _items = std::move(items);
        View().Dropdown().SetOptions(_items->OptionsList());
        this->SetSelectedItemIndex(-1, raiseValueChanged, initItemsIfRequired);
    }

    std::shared_ptr<TItemsCollection> _items;
    bool _dismissUiViewEvents = false;
    Platform::Subscription _picked;
};

class IntDropdown final : public DropdownBase<IntDropdown, IntDropdownItemsCollection, std::int32_t> {
public:
    IntDropdown() = default;
};

/// The undefined value is the empty text.
class StringDropdown final : public DropdownBase<StringDropdown, StringDropdownItemsCollection, std::string> {
public:
    StringDropdown() = default;
};

/// Fills itself with every constant of T while it has no items: at a console opening, or at a
/// write of the value or the index. An enumeration without constants leaves it empty, with
/// nothing selected.
template <class T>
    requires std::is_enum_v<T>
class EnumDropdown final : public DropdownBase<EnumDropdown<T>, EnumDropdownItemsCollection<T>, T>, public IConsoleOpeningHandler {
    using Base = DropdownBase<EnumDropdown<T>, EnumDropdownItemsCollection<T>, T>;

public:
    EnumDropdown() = default;

    /// One item per constant, named after it, in ascending unsigned order.
    EnumDropdown& AddAllEnumItems() {
        for (const auto& [value, name] : SortedEnumConstants<T>()) this->Items().Add(value);
        return *this;
    }
    EnumDropdown& RemoveItem(T item) {
        this->Items().Remove(item);
        return *this;
    }
    EnumDropdown& RemoveItems(const std::vector<T>& items) {
        for (T item : items) RemoveItem(item);
        return *this;
    }
    EnumDropdown& RemoveAllItems() {
        this->Items().Clear();
        return *this;
    }
    void OnConsoleOpening() override {
        if (this->Items().Count() == 0) FillItems();
    }

protected:
    void FillItems() override {
        Base::FillItems();
        AddAllEnumItems();
        // Selecting the first of no items would ask for a fill again: none stays selected.
        if (this->Items().Count() > 0) this->SelectedItemIndex(0);
    }
};

/// Each makes the widget from "Controls/DropdownView", adds it to the container and returns it;
/// the Property forms put it into a new titled row. NullReferenceException for a null container,
/// before anything is made.
IntDropdown& AddIntDropdown(IConsoleContainerWidget* container);
IntDropdown& AddIntDropdownProperty(IConsoleContainerWidget* container, const std::string& title);
StringDropdown& AddStringDropdown(IConsoleContainerWidget* container);
StringDropdown& AddStringDropdownProperty(IConsoleContainerWidget* container, const std::string& title);

template <class T>
EnumDropdown<T>& AddEnumDropdown(IConsoleContainerWidget* container) {
    return AddNewWidget<EnumDropdown<T>>(container);
}
template <class T>
EnumDropdown<T>& AddEnumDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    return AddNewWidgetProperty<EnumDropdown<T>>(container, title);
}

}  // namespace Vornis::DevConsole::UI
