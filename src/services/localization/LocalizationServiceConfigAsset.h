#pragma once
// The localization configuration as a settings asset authored with the game.
#include <memory>
#include <vector>

#include "framework/ScriptableAsset.h"
#include "services/localization/LocalizationServiceConfig.h"

namespace Wendax::Localization {

/// Behaves as LocalizationServiceConfig; the language settings are authored as a list and become
/// the collection on first read (later edits of the list are not seen). The provider is never
/// part of the asset's stored data.
class LocalizationServiceConfigAsset : public Tovik::ScriptableAsset, public LocalizationServiceConfig {
public:
    /// The asset authored as the resource `name`: {"_allowCultureFallback", "_allowKeyReturn",
    /// "_languageSettings": [{"_language", "_fontOverrides": [{"_sourceFont", "_overridingFont",
    /// "_sizeMultiplier"}]}], "_currentCultureName"}, fonts by name (Font::Named). A missing or
    /// unreadable resource is logged and gives the defaults; a language that is blank or given
    /// twice is logged and left out.
    static std::shared_ptr<LocalizationServiceConfigAsset> Load(const std::string& name);

    /// Builds the collection from the authored list on first read; throws as
    /// LanguageSettingsCollection::Add does for an invalid or repeated entry.
    std::shared_ptr<LanguageSettingsCollection> LanguageSettings() override;

    const std::vector<LanguageSettingsCollection::SettingsPtr>& StoredLanguageSettings() const { return _languageSettings; }
    void SetStoredLanguageSettings(std::vector<LanguageSettingsCollection::SettingsPtr> settings) {
        _languageSettings = std::move(settings);
    }

private:
    std::vector<LanguageSettingsCollection::SettingsPtr> _languageSettings;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::LocalizationServiceConfigAsset, "Wendax.Localization.LocalizationServiceConfigAsset")
