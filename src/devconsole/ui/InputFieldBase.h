#pragma once
// The generic bases of the console's value fields:
//   InputFieldBase           the value, ValueChanged (each accepted change) and EndEdit (an edit
//                            that accepted a change ended)
//   SingleValueInputField    one platform text field with a parse and a format step
//   MultipleValuesInputField a row of component fields
// TSelf is the concrete widget, which every event and fluent call hands back.
#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <utility>

#include "devconsole/ui/InputFieldView.h"
#include "devconsole/ui/LayoutApis.h"
#include "devconsole/ui/TextInputValidator.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

template <class T>
class IEndEditChangedApi {
public:
    virtual ~IEndEditChangedApi() = default;
    virtual Platform::Event<T&>& EndEdit() = 0;
};

/// NullReferenceException for an empty handler, before anything is subscribed.
template <class T>
    requires std::derived_from<T, IEndEditChangedApi<T>>
T& AddEndEditHandler(T& widget, std::type_identity_t<std::function<void(T&)>> handler) {
    if (!handler) throw Platform::NullReferenceException();
    widget.EndEdit().SubscribeForever(std::move(handler));
    return widget;
}

template <class TSelf, class TValue>
class InputFieldBase : public IValueApi<TValue>, public IValueChangedApi<TSelf>, public IEndEditChangedApi<TSelf> {
public:
    TValue Value() const override { return _value; }
    /// Written by code: no event.
    void Value(TValue value) override { SetValue(std::move(value), false); }
    TSelf& SetValue(TValue value) {
        SetValue(std::move(value), false);
        return Self();
    }
    Platform::Event<TSelf&>& ValueChanged() override { return _valueChanged; }
    Platform::Event<TSelf&>& EndEdit() override { return _endEdit; }

protected:
    InputFieldBase() = default;
    virtual void SetValue(TValue value, bool raiseEvent) {
        _value = std::move(value);
        if (raiseEvent) RaiseValueChangedEvent();
    }
    void RaiseValueChangedEvent() { _valueChanged.Raise(Self()); }
    void RaiseEndEditEvent() { _endEdit.Raise(Self()); }
    TSelf& Self() { return static_cast<TSelf&>(*this); }

private:
    Platform::Event<TSelf&> _valueChanged;
    Platform::Event<TSelf&> _endEdit;
    TValue _value{};
};

/// A plain widget over its InputFieldView, kept alive by the view's object once added. The
/// concrete class calls Initialize from its constructor, as the format step is its own.
template <class TSelf, class TValue>
class SingleValueInputField : public InputFieldBase<TSelf, TValue>,
                              public virtual IConsoleInteractableWidget,
                              public LayoutElementSizes {
    using Base = InputFieldBase<TSelf, TValue>;

public:
    using Base::SetValue;

    ~SingleValueInputField() override {
        // The platform field may outlive the widget: it must not call back into it.
        if (auto* view = _view.Get(); view && view->_inputField.Get()) view->InputField().OnValidateInput = nullptr;
    }
    SingleValueInputField(const SingleValueInputField&) = delete;
    SingleValueInputField& operator=(const SingleValueInputField&) = delete;

    Platform::RectTransform& RectTransform() const override { return View().RectTransform(); }
    bool Visible() const override { return View().Visible(); }
    void SetVisible(bool value) override { View().SetVisible(value); }
    bool Interactable() const override { return View().InputField().Interactable(); }
    void SetInteractable(bool value) override { View().InputField().SetInteractable(value); }
    InputFieldView& View() const { return Referenced(_view, "_view"); }

protected:
    SingleValueInputField() : _view(&InputFieldView::CreateView()) {}

    /// Installs the character hook, listens to the field and shows the default value.
    void Initialize() {
        auto& field = View().InputField();
        field.OnValidateInput = [this](const std::u16string& text, std::size_t position, char16_t c) {
            return _textInputValidator ? _textInputValidator->ValidateInput(text, position, c) : c;
        };
        _textChanged = field.OnValueChanged().Subscribe([this](const std::string& text) { OnTextChanged(text); });
        _editEnded = field.OnEndEdit().Subscribe([this](const std::string&) { OnEditEnded(); });
        SetValue(TValue{}, false);
    }

    void SetValue(TValue value, bool raiseEvent) override {
        _dismissInputFieldEvents = true;
        View().SetText(ConvertValueToString(value));
        _dismissInputFieldEvents = false;
        Base::SetValue(std::move(value), raiseEvent);
    }

    virtual bool TryConvertStringToValue(const std::string& s, TValue& value) const = 0;
    virtual std::string ConvertValueToString(const TValue& value) const = 0;
    /// Whether an accepted text stays as typed rather than being rewritten in its format.
    virtual bool KeepsTypedText(const std::string& /*typed*/, const TValue& /*value*/) const { return false; }

    std::shared_ptr<const ITextInputValidator> _textInputValidator;

    Platform::LayoutElement& SizeElement() const override { return View().LayoutElement(); }

private:
    void OnTextChanged(const std::string& text) {
        if (_dismissInputFieldEvents) return;
        TValue value{};
        if (!TryConvertStringToValue(text, value)) return;
        _valueModified = true;
        if (KeepsTypedText(text, value)) Base::SetValue(std::move(value), true);
        else SetValue(std::move(value), true);
    }
    void OnEditEnded() {
        if (_dismissInputFieldEvents || !_valueModified) return;
        _valueModified = false;
        this->RaiseEndEditEvent();
    }

    Platform::ObjectRef<InputFieldView> _view;
    bool _valueModified = false;
    bool _dismissInputFieldEvents = false;
    Platform::Subscription _textChanged, _editEnded;
};

/// A widget over a row of labels and component fields; its rectangle, visibility and
/// interactable switch are the row's, its sizes those of a layout element on the row's object.
template <class TSelf, class TValue>
class MultipleValuesInputField : public InputFieldBase<TSelf, TValue>,
                                 public virtual IConsoleInteractableWidget,
                                 public LayoutElementSizes {
public:
    using InputFieldBase<TSelf, TValue>::SetValue;

    MultipleValuesInputField(const MultipleValuesInputField&) = delete;
    MultipleValuesInputField& operator=(const MultipleValuesInputField&) = delete;

    Platform::RectTransform& RectTransform() const override { return _layout->RectTransform(); }
    bool Visible() const override { return _layout->Visible(); }
    void SetVisible(bool value) override { _layout->SetVisible(value); }
    bool Interactable() const override { return _layout->Interactable(); }
    void SetInteractable(bool value) override { _layout->SetInteractable(value); }

protected:
    /// The row; a shared pointer that owns nothing for a row the scene owns (a horizontal layout),
    /// or the owner of a titled row.
    explicit MultipleValuesInputField(std::shared_ptr<IConsoleContainerWidget> row) : _layout(row.get()), _ownedLayout(std::move(row)) {
        if (!_layout) throw Platform::NullReferenceException();
    }

    IConsoleContainerWidget& Layout() const { return *_layout; }
    Platform::LayoutElement& SizeElement() const override {
        auto& object = _layout->RectTransform().GetGameObject();
        auto* element = object.GetComponent<Platform::LayoutElement>();
        return element ? *element : object.AddComponent<Platform::LayoutElement>();
    }

private:
    IConsoleContainerWidget* _layout;
    std::shared_ptr<IConsoleContainerWidget> _ownedLayout;
};

}  // namespace Vornis::DevConsole::UI
