#pragma once
// The console's value fields: integer, decimal and string fields and the two- and
// three-component vector fields, with their creation operations.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/InputFieldBase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Vornis::DevConsole::UI {

/// Digits only; the empty text is 0; a text beyond the 32-bit range is not taken. Shown in the
/// current culture.
class IntInputField final : public SingleValueInputField<IntInputField, std::int32_t> {
public:
    IntInputField();

protected:
    bool TryConvertStringToValue(const std::string& s, std::int32_t& value) const override;
    std::string ConvertValueToString(const std::int32_t& value) const override;
};

/// Digits and one separator ("." or ","); the empty text is 0; a text ending in its separator is
/// not taken yet. Shown in the general format of the current culture, except that while typing a
/// text that differs from it only by trailing zeros after the separator ("1.0", "1.50") stays as
/// typed, so that the next digit goes after them.
class FloatInputField final : public SingleValueInputField<FloatInputField, float> {
public:
    FloatInputField();

protected:
    bool TryConvertStringToValue(const std::string& s, float& value) const override;
    std::string ConvertValueToString(const float& value) const override;
    bool KeepsTypedText(const std::string& typed, const float& value) const override;
};

/// Every character unless a validator is set. A new field's value is null; a cleared one "".
class StringInputField final : public SingleValueInputField<StringInputField, std::optional<std::string>> {
public:
    StringInputField();

    const std::shared_ptr<const ITextInputValidator>& TextInputValidator() const { return _textInputValidator; }
    /// Null accepts every character.
    StringInputField& SetTextInputValidator(std::shared_ptr<const ITextInputValidator> validator);
    Platform::InputField::LineType LineType() const { return View().LineType(); }
    StringInputField& SetLineType(Platform::InputField::LineType type);
    /// Multi-line with newline when true, single line when false.
    StringInputField& SetMultiline(bool value);
    Alignment TextAlignment() const { return View().TextAlignment(); }
    StringInputField& SetTextAlignment(Alignment alignment);

protected:
    bool TryConvertStringToValue(const std::string& s, std::optional<std::string>& value) const override;
    std::string ConvertValueToString(const std::optional<std::string>& value) const override;
};

/// "X:", a decimal field, "Y:", a decimal field, on a row. A component's accepted change sets
/// that component of the value (ValueChanged), the end of its edit raises EndEdit.
class Vector2InputField final : public MultipleValuesInputField<Vector2InputField, Platform::Vector2> {
public:
    using MultipleValuesInputField::SetValue;
    /// On a new horizontal layout.
    Vector2InputField();
    /// On a new titled row.
    explicit Vector2InputField(const std::string& title);

protected:
    void SetValue(Platform::Vector2 value, bool raiseEvent) override;

private:
    explicit Vector2InputField(std::shared_ptr<IConsoleContainerWidget> row);
    void Changed(Platform::Vector2 value);

    bool _dismissInputFieldEvents = false;
    FloatInputField* _xInputField = nullptr;
    FloatInputField* _yInputField = nullptr;
    std::vector<Platform::Subscription> _subscriptions;
};

/// "X:", "Y:" and "Z:" with three decimal fields, on a row.
class Vector3InputField final : public MultipleValuesInputField<Vector3InputField, Platform::Vector3> {
public:
    using MultipleValuesInputField::SetValue;
    Vector3InputField();
    explicit Vector3InputField(const std::string& title);

protected:
    void SetValue(Platform::Vector3 value, bool raiseEvent) override;

private:
    explicit Vector3InputField(std::shared_ptr<IConsoleContainerWidget> row);
    void Changed(Platform::Vector3 value);

    bool _dismissInputFieldEvents = false;
    FloatInputField* _xInputField = nullptr;
    FloatInputField* _yInputField = nullptr;
    FloatInputField* _zInputField = nullptr;
    std::vector<Platform::Subscription> _subscriptions;
};

IntInputField& AddIntInputField(IConsoleContainerWidget& container);
/// A new titled row holding the field; returns the field.
IntInputField& AddIntProperty(IConsoleContainerWidget& container, const std::string& title);
FloatInputField& AddFloatInputField(IConsoleContainerWidget& container);
FloatInputField& AddFloatProperty(IConsoleContainerWidget& container, const std::string& title);
StringInputField& AddStringInputField(IConsoleContainerWidget& container);
StringInputField& AddStringProperty(IConsoleContainerWidget& container, const std::string& title);
Vector2InputField& AddVector2InputField(IConsoleContainerWidget& container);
Vector2InputField& AddVector2Property(IConsoleContainerWidget& container, const std::string& title);
Vector3InputField& AddVector3InputField(IConsoleContainerWidget& container);
Vector3InputField& AddVector3Property(IConsoleContainerWidget& container, const std::string& title);

}  // namespace Vornis::DevConsole::UI
