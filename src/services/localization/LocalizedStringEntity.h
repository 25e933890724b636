#pragma once
// A text as the localization service returns it.
#include <memory>
#include <string>

#include "platform/culture/CultureInfo.h"
#include "services/localization/ILanguageSettings.h"

namespace Wendax::Localization {

/// The text with its culture (never null) and that culture's language settings (may be null).
struct LocalizedStringEntity {
    const Platform::CultureInfo* Culture = nullptr;
    std::shared_ptr<const ILanguageSettings> LanguageSettings;
    std::string Value;

    /// The language settings' override of the font, or null without settings or override.
    const IFontOverride* GetFontOverride(const Font* font) const {
        return LanguageSettings ? LanguageSettings->GetFontOverride(font) : nullptr;
    }
};

}  // namespace Wendax::Localization
