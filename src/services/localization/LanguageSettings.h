#pragma once
// The authored display settings of one language.
#include <string>
#include <utility>
#include <vector>

#include "services/localization/FontOverride.h"
#include "services/localization/ILanguageSettings.h"

namespace Wendax::Localization {

class LanguageSettings : public ILanguageSettings {
public:
    LanguageSettings() = default;
    explicit LanguageSettings(std::string language, std::vector<FontOverride> fontOverrides = {})
        : _language(std::move(language)), _fontOverrides(std::move(fontOverrides)) {}

    const std::string& Language() const override { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }
    std::vector<const IFontOverride*> FontOverrides() const override;
    void AddFontOverride(FontOverride fontOverride) { _fontOverrides.push_back(std::move(fontOverride)); }
    const IFontOverride* GetFontOverride(const Font* font) const override;

private:
    std::string _language;
    std::vector<FontOverride> _fontOverrides;
};

}  // namespace Wendax::Localization
