#pragma once
// The console's dropdowns: a platform dropdown control holding a typed value.
//   DropdownItem, DropdownItemsCollection   the options, shared with the control's list
//   DropdownBase                            selection, value, list height and ValueChanged
//   IntDropdown, StringDropdown, EnumDropdown and their creation operations
// Code writes the value without an event; ValueChanged is raised for the user's picks only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/DropdownView.h"
#include "devconsole/ui/EnumConstants.h"
#include "devconsole/ui/LayoutApis.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

std::string FormatDropdownInt(std::int32_t value);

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
    virtual std::string GenerateItemText(const DropdownItem<T>& item) const {
        if constexpr (std::is_same_v<T, std::int32_t>) return FormatDropdownInt(item.Value());
        else if constexpr (std::is_enum_v<T>) return EnumConstantName(item.Value());
        else return std::string(item.Value());
    }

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

/// A plain widget over its DropdownView, kept alive by the view's object once added.
template <class TSelf, class TItemsCollection, class TValue>
class DropdownBase : public virtual IConsoleInteractableWidget,
                     public IValueApi<TValue>,
                     public IValueChangedApi<TSelf>,
                     public LayoutElementSizes {
public:
    static constexpr const char* NoneText = "<none>";

    DropdownBase(const DropdownBase&) = delete;
    DropdownBase& operator=(const DropdownBase&) = delete;

    Platform::RectTransform& RectTransform() const final { return View().RectTransform(); }
    bool Visible() const final { return View().Visible(); }
    void SetVisible(bool value) final { View().SetVisible(value); }
    bool Interactable() const final { return View().Dropdown().Interactable(); }
    void SetInteractable(bool value) final { View().Dropdown().SetInteractable(value); }
    DropdownView& View() const { return Referenced(_view, "_view"); }

    TValue Value() const final { return _value; }
    /// Fills the items first when there are none; a value no item has selects nothing. No event.
    void Value(TValue value) final { SetValue(value, false, true); }
    TSelf& SetValue(TValue value) {
        SetValue(value, false, true);
        return Self();
    }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    /// IndexOutOfRangeException at or above the count, changing nothing; negative selects nothing.
    void SelectedItemIndex(int index) { SetSelectedItemIndex(index, false, true); }
    TSelf& SetSelectedItemIndex(int index) {
        SetSelectedItemIndex(index, false, true);
        return Self();
    }
    bool HasValue() const { return _selectedItemIndex >= 0; }
    TItemsCollection& Items() const { return *_items; }
    /// Clears the selection without an event. NullReferenceException for null.
    void SetItems(std::shared_ptr<TItemsCollection> items) {
        if (!items) throw Platform::NullReferenceException();
        SetItemsCollection(std::move(items), false, false);
    }
    int MaxLines() const { return View().MaxLines(); }
    TSelf& SetMaxLines(int value) {
        View().SetMaxLines(value);
        return Self();
    }
    TSelf& AddItem(TValue value) {
        _items->Add(std::move(value));
        return Self();
    }
    TSelf& AddItem(TValue value, std::string text) {
        _items->Add(std::move(value), std::move(text));
        return Self();
    }
    TSelf& AddItems(const std::vector<TValue>& values) {
        for (const auto& value : values) AddItem(value);
        return Self();
    }
    TSelf& AddItems(const std::vector<std::pair<TValue, std::string>>& items) {
        for (const auto& [value, text] : items) AddItem(value, text);
        return Self();
    }
    Platform::Event<TSelf&>& ValueChanged() final { return _valueChanged; }

protected:
    DropdownBase() : _view(&DropdownView::CreateView()) {
        SetItemsCollection(std::make_shared<TItemsCollection>(), false, false);
        _picked = View().Dropdown().OnValueChanged().Subscribe([this](int index) {
            if (!_dismissUiViewEvents) SetSelectedItemIndex(index, true, false);
        });
        View().SetMaxLines(10);
    }

    virtual TValue UndefinedValue() const { return TValue{}; }
    virtual std::string UndefinedValueText() const { return NoneText; }
    virtual void FillItems() {}
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

private:
    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items->Count() == 0) FillItems();
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = UndefinedValue();
        } else if (index >= _items->Count()) {
            throw Platform::IndexOutOfRangeException();
        } else {
            _selectedItemIndex = index;
            _value = (*_items)[index]->Value();
        }
        UpdateView(raiseValueChanged);
    }
    void SetValue(const TValue& value, bool raiseValueChanged, bool initItemsIfRequired) {
        if (initItemsIfRequired && _items->Count() == 0) FillItems();
        SetSelectedItemIndex(_items->IndexOf(value), raiseValueChanged, false);
    }
    void UpdateView(bool raiseValueChanged) {
        auto& view = View();
        _dismissUiViewEvents = true;
        view.Dropdown().SetValueWithoutNotify(_selectedItemIndex);
        std::string text = _selectedItemIndex < 0 ? UndefinedValueText() : (*_items)[_selectedItemIndex]->Text();
        if (auto* caption = view.Dropdown().CaptionText()) caption->SetText(text);
        view.InitialValueText = std::move(text);
        _dismissUiViewEvents = false;
        if (raiseValueChanged) _valueChanged.Raise(Self());
    }
    void SetItemsCollection(std::shared_ptr<TItemsCollection> items, bool raiseValueChanged, bool initItemsIfRequired) {
        _items = std::move(items);
        View().Dropdown().SetOptions(_items->OptionsList());
        SetSelectedItemIndex(-1, raiseValueChanged, initItemsIfRequired);
    }

    Platform::ObjectRef<DropdownView> _view;
    std::shared_ptr<TItemsCollection> _items;
    int _selectedItemIndex = -1;
    TValue _value{};
    bool _dismissUiViewEvents = false;
    Platform::Event<TSelf&> _valueChanged;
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
    if (!container) throw Platform::NullReferenceException();
    return AddOwnedWidget(*container, std::make_shared<EnumDropdown<T>>());
}
template <class T>
EnumDropdown<T>& AddEnumDropdownProperty(IConsoleContainerWidget* container, const std::string& title) {
    if (!container) throw Platform::NullReferenceException();
    return AddEnumDropdown<T>(&AddPropertyLayout(*container, title));
}

}  // namespace Vornis::DevConsole::UI
