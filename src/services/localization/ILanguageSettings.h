#pragma once
// Display settings of one language.
#include <string>
#include <vector>

#include "services/localization/IFontOverride.h"

namespace Wendax::Localization {

/// The fonts a language replaces. `Language` is a culture name ("ar-SA") or a two-letter
/// language name ("ar").
class ILanguageSettings {
public:
    virtual ~ILanguageSettings() = default;
    virtual const std::string& Language() const = 0;
    /// The overrides in their authored order; pointers live as long as these settings.
    virtual std::vector<const IFontOverride*> FontOverrides() const = 0;
    /// The first override whose source is `font` (asset identity), or null.
    virtual const IFontOverride* GetFontOverride(const Font* font) const = 0;
};

}  // namespace Wendax::Localization
