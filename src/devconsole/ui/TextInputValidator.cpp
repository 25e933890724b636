#include "devconsole/ui/TextInputValidator.h"

namespace Vornis::DevConsole {

// Immutable once made, and shared by every field of the process: nothing to reset.
const std::shared_ptr<const DigitsInputValidator>& DigitsInputValidator::IntegerValidator() {
    static const auto instance = std::make_shared<const DigitsInputValidator>(false);
    return instance;
}

const std::shared_ptr<const DigitsInputValidator>& DigitsInputValidator::FloatValidator() {
    static const auto instance = std::make_shared<const DigitsInputValidator>(true);
    return instance;
}

char16_t DigitsInputValidator::ValidateInput(const std::u16string& text, std::size_t, char16_t c) const {
    if (c >= u'0' && c <= u'9') return c;
    if (AllowFloat && (c == u'.' || c == u',') && text.find_first_of(u".,") == std::u16string::npos) return c;
    return 0;
}

}  // namespace Vornis::DevConsole
