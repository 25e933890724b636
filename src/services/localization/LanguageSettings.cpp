#include "services/localization/LanguageSettings.h"

namespace Wendax::Localization {

std::vector<const IFontOverride*> LanguageSettings::FontOverrides() const {
    std::vector<const IFontOverride*> list;
    list.reserve(_fontOverrides.size());
    for (const auto& entry : _fontOverrides) list.push_back(&entry);
    return list;
}

const IFontOverride* LanguageSettings::GetFontOverride(const Font* font) const {
    for (const auto& entry : _fontOverrides)
        if (SameFont(entry.SourceFont().get(), font)) return &entry;
    return nullptr;
}

}  // namespace Wendax::Localization
