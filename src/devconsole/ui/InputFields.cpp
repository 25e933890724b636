/*
 * Turns typed text into numbers, strings and vectors, and shows values as text again. A change in
 * the platform field goes through TryConvertStringToValue: a refused text leaves the last value
 * standing, an accepted one is stored, rewritten by ConvertValueToString unless KeepsTypedText
 * holds, and announced. The vector fields parse nothing themselves; they listen to decimal fields
 * on one row and merge a changed component into the stored vector.
 */
#include "devconsole/ui/InputFields.h"

#include <charconv>
#include <cmath>

#include "platform/culture/CompositeFormatter.h"

namespace Vornis::DevConsole::UI {

namespace {

// The result is a view into the argument, so it must not outlive it. Text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

/// A leading sign ("+" or "-") taken off `s`; true for a minus.
bool TakeSign(std::string_view& s) {
    // One sign at most is removed: "--5" leaves "-5", which the callers' digit checks then refuse.
    if (s.starts_with('-')) {
        s.remove_prefix(1);
        return true;
    }
    if (s.starts_with('+')) s.remove_prefix(1);
    return false;
}

// Empty counts as no digits, so a lone sign or a blank text is not read as a number.
bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

IntInputField::IntInputField() {
    _textInputValidator = DigitsInputValidator::IntegerValidator();
    Initialize();
}

bool IntInputField::TryConvertStringToValue(const std::string& s, std::int32_t& value) const {
    // A cleared field means 0 and is rewritten as such, whereas a text of spaces is refused below.
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::string_view text = Trimmed(s);
    // from_chars accepts a minus but no plus, so only the minus is put back. It must be there
    // before parsing: "-2147483648" fits, while its digits alone would overflow.
    std::string number = TakeSign(text) ? "-" : "";
    if (!IsDigits(text)) return false;
    number += text;
    std::int32_t parsed = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // An overflow such as "2147483648" is refused, not clamped; the earlier value stays.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    value = parsed;
    return true;
}

std::string IntInputField::ConvertValueToString(const std::int32_t& value) const { return Platform::Format("{0}", value); }

FloatInputField::FloatInputField() {
    _textInputValidator = DigitsInputValidator::FloatValidator();
    Initialize();
}

bool FloatInputField::TryConvertStringToValue(const std::string& s, float& value) const {
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::string text(Trimmed(s));
    // A comma is a decimal separator here, never a grouping one: "1,234" is 1.234, and "1,234.5"
    // fails because parsing stops at the second point.
    for (char& c : text)
        if (c == ',') c = '.';
    // "1." is refused so that the field is left as typed; accepting it would rewrite the text to
    // "1" before the fraction could follow.
    if (text.empty() || text.back() == '.') return false;
    std::string_view rest = text;
    const bool negative = TakeSign(rest);
    // from_chars would also take "inf" and "nan", which the invariant parse does not.
    if (rest.empty() || !((rest.front() >= '0' && rest.front() <= '9') || rest.front() == '.')) return false;
    float parsed = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), parsed, std::chars_format::general);
    // The end check refuses leftovers, as in "1e", where parsing stops after the 1; "1e3" is read
    // whole as 1000.
    if (result.ec != std::errc() || result.ptr != rest.data() + rest.size() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

std::string FloatInputField::ConvertValueToString(const float& value) const { return Platform::Format("{0}", value); }

// Typing "1.50" on the way to "1.505" parses as 1.5, and rewriting it would drop the zero just
// typed. So a text that differs from the format only by trailing zeros of its fraction, or by
// which separator was used, is kept.
bool FloatInputField::KeepsTypedText(const std::string& typed, const float& value) const {
    // The current culture's separator, as its format of 1.5 shows it between its digits.
    const std::string one = Platform::Format("{0}", 1), five = Platform::Format("{0}", 5);
    std::string separator = Platform::Format("{0}", 1.5f);
    // Without anything between the two digits there is no separator to cut out, and the length
    // below would wrap around.
    if (separator.size() <= one.size() + five.size()) return false;
    separator = separator.substr(one.size(), separator.size() - one.size() - five.size());
    std::string text(Trimmed(typed));
    const auto at = text.find_first_of(".,");
    if (at == std::string::npos || text.back() != '0') return false;
    text.replace(at, 1, separator);
    // Without its trailing zeros (and then a bare separator), the typed text is the format's.
    const std::size_t fraction = at + separator.size();
    while (text.size() > fraction && text.back() == '0') text.pop_back();
    // With a comma culture, "1.0" becomes "1,0", then "1,", and here "1", which equals the format
    // of 1. "+1.0" ends as "+1", does not match, and is rewritten.
    if (text.size() == fraction) text.resize(at);
    return text == ConvertValueToString(value);
}

StringInputField::StringInputField() { Initialize(); }

// The hook installed by Initialize looks the validator up at each character, so a new one applies
// from the next character on. Null lets every character through.
StringInputField& StringInputField::SetTextInputValidator(std::shared_ptr<const ITextInputValidator> validator) {
    _textInputValidator = std::move(validator);
    return *this;
}

StringInputField& StringInputField::SetLineType(Platform::InputField::LineType type) {
    View().SetLineType(type);
    return *this;
}

StringInputField& StringInputField::SetMultiline(bool value) {
    return SetLineType(value ? Platform::InputField::LineType::MultiLineNewline : Platform::InputField::LineType::SingleLine);
}

StringInputField& StringInputField::SetTextAlignment(Alignment alignment) {
    View().SetTextAlignment(alignment);
    return *this;
}

// Any text is accepted. Clearing the field yields an empty string, not an absent value; absence
// comes only from the default or from code.
bool StringInputField::TryConvertStringToValue(const std::string& s, std::optional<std::string>& value) const {
    value = s;
    return true;
}

std::string StringInputField::ConvertValueToString(const std::optional<std::string>& value) const { return value.value_or(std::string()); }

namespace {

// The pointer has no owner but a non-null address, so the base constructor's null check passes and
// releasing it destroys nothing.
std::shared_ptr<IConsoleContainerWidget> NewHorizontalRow() {
    // The scene owns the layout: the pointer owns nothing.
    return {std::shared_ptr<void>(), &ConsoleHorizontalLayout::Create()};
}

/// A label and a decimal field on the row, whose changes go to `changed` and whose ends of edit
/// to `ended`.
FloatInputField& AddComponent(IConsoleContainerWidget& row, const char* label, std::function<void(float)> changed,
                              std::function<void()> ended, std::vector<Platform::Subscription>& subscriptions) {
    AddText(row, label);
    auto& field = AddFloatInputField(row);
    // The field raises this for user edits only, as a write through Value is silent. The
    // subscriptions go to the widget's own list because the callbacks capture the widget.
    subscriptions.push_back(field.ValueChanged().Subscribe([changed = std::move(changed)](FloatInputField& f) { changed(f.Value()); }));
    subscriptions.push_back(field.EndEdit().Subscribe([ended = std::move(ended)](FloatInputField&) { ended(); }));
    return field;
}

}  // namespace

Vector2InputField::Vector2InputField() : Vector2InputField(NewHorizontalRow()) {}

Vector2InputField::Vector2InputField(const std::string& title) : Vector2InputField(ConsolePropertyLayout::Create(title)) {}

Vector2InputField::Vector2InputField(std::shared_ptr<IConsoleContainerWidget> row) : MultipleValuesInputField(std::move(row)) {
    auto ended = [this] {
        if (!_dismissInputFieldEvents) RaiseEndEditEvent();
    };
    // The other component is read from the stored value when the event arrives: with (1, 2)
    // stored, typing 5 into X gives (5, 2).
    _xInputField = &AddComponent(Layout(), "X:", [this](float x) { Changed({x, Value().y}); }, ended, _subscriptions);
    _yInputField = &AddComponent(Layout(), "Y:", [this](float y) { Changed({Value().x, y}); }, ended, _subscriptions);
}

void Vector2InputField::Changed(Platform::Vector2 value) {
    if (!_dismissInputFieldEvents) SetValue(value, true);
}

// Both fields are written under the flag, so nothing they raise meanwhile comes back through
// Changed or as an end of edit. The vector is stored and announced last, when the fields already
// show it.
void Vector2InputField::SetValue(Platform::Vector2 value, bool raiseEvent) {
    _dismissInputFieldEvents = true;
    _xInputField->Value(value.x);
    _yInputField->Value(value.y);
    _dismissInputFieldEvents = false;
    MultipleValuesInputField::SetValue(value, raiseEvent);
}

Vector3InputField::Vector3InputField() : Vector3InputField(NewHorizontalRow()) {}

Vector3InputField::Vector3InputField(const std::string& title) : Vector3InputField(ConsolePropertyLayout::Create(title)) {}

Vector3InputField::Vector3InputField(std::shared_ptr<IConsoleContainerWidget> row) : MultipleValuesInputField(std::move(row)) {
    auto ended = [this] {
        if (!_dismissInputFieldEvents) RaiseEndEditEvent();
    };
    // As for two components, the untouched ones come from the stored value: (1, 2, 3) with 7 typed
    // into Y gives (1, 7, 3).
    _xInputField = &AddComponent(Layout(), "X:", [this](float x) { Changed({x, Value().y, Value().z}); }, ended, _subscriptions);
    _yInputField = &AddComponent(Layout(), "Y:", [this](float y) { Changed({Value().x, y, Value().z}); }, ended, _subscriptions);
    _zInputField = &AddComponent(Layout(), "Z:", [this](float z) { Changed({Value().x, Value().y, z}); }, ended, _subscriptions);
}

void Vector3InputField::Changed(Platform::Vector3 value) {
    if (!_dismissInputFieldEvents) SetValue(value, true);
}

// All three fields must be written before the flag drops and the event goes out.
void Vector3InputField::SetValue(Platform::Vector3 value, bool raiseEvent) {
    _dismissInputFieldEvents = true;
    _xInputField->Value(value.x);
    _yInputField->Value(value.y);
    _zInputField->Value(value.z);
    _dismissInputFieldEvents = false;
    MultipleValuesInputField::SetValue(value, raiseEvent);
}

namespace {

template <class Field>
Field& AddField(IConsoleContainerWidget& container) {
    return AddOwnedWidget(container, std::make_shared<Field>());
}

}  // namespace

IntInputField& AddIntInputField(IConsoleContainerWidget& container) { return AddField<IntInputField>(container); }
IntInputField& AddIntProperty(IConsoleContainerWidget& container, const std::string& title) {
    // The titled row is added to the container first, and the field then goes into that row.
    return AddIntInputField(AddPropertyLayout(container, title));
}
FloatInputField& AddFloatInputField(IConsoleContainerWidget& container) { return AddField<FloatInputField>(container); }
FloatInputField& AddFloatProperty(IConsoleContainerWidget& container, const std::string& title) {
    return AddFloatInputField(AddPropertyLayout(container, title));
}
StringInputField& AddStringInputField(IConsoleContainerWidget& container) { return AddField<StringInputField>(container); }
StringInputField& AddStringProperty(IConsoleContainerWidget& container, const std::string& title) {
    return AddStringInputField(AddPropertyLayout(container, title));
}
Vector2InputField& AddVector2InputField(IConsoleContainerWidget& container) { return AddField<Vector2InputField>(container); }
Vector2InputField& AddVector2Property(IConsoleContainerWidget& container, const std::string& title) {
    // The vector field builds its own titled row from the title, so it joins the container
    // directly; AddPropertyLayout would nest one row in another.
    return AddOwnedWidget(container, std::make_shared<Vector2InputField>(title));
}
Vector3InputField& AddVector3InputField(IConsoleContainerWidget& container) { return AddField<Vector3InputField>(container); }
Vector3InputField& AddVector3Property(IConsoleContainerWidget& container, const std::string& title) {
    return AddOwnedWidget(container, std::make_shared<Vector3InputField>(title));
}

}  // namespace Vornis::DevConsole::UI
