#pragma once
// Character filters of the console's text fields.
#include <cstddef>
#include <memory>
#include <string>

namespace Vornis::DevConsole {

class ITextInputValidator {
public:
    virtual ~ITextInputValidator() = default;
    /// The character to insert for `c` typed at `charIndex` of `text` (the text before the
    /// insertion), or 0 to drop it.
    virtual char16_t ValidateInput(const std::u16string& text, std::size_t charIndex, char16_t c) const = 0;
};

/// Digits only, and with AllowFloat one decimal separator ("." or ","); never a sign or an
/// exponent, so the user cannot type a negative number.
class DigitsInputValidator final : public ITextInputValidator {
public:
    explicit DigitsInputValidator(bool allowFloat = false) : AllowFloat(allowFloat) {}

    /// The shared instances, made on first use and never changed.
    static const std::shared_ptr<const DigitsInputValidator>& IntegerValidator();
    static const std::shared_ptr<const DigitsInputValidator>& FloatValidator();

    bool AllowFloat;

    char16_t ValidateInput(const std::u16string& text, std::size_t charIndex, char16_t c) const override;
};

}  // namespace Vornis::DevConsole
