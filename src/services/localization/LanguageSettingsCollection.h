#pragma once
// Language settings by language name.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/localization/LanguageSettings.h"

namespace Wendax::Localization {

/// A map from language name to settings; names compare ordinally, ignoring ASCII letter case
/// ("AR" finds "ar"). Enumeration yields the settings in the order they were added. Main thread.
class LanguageSettingsCollection {
public:
    using SettingsPtr = std::shared_ptr<LanguageSettings>;
    using const_iterator = std::vector<SettingsPtr>::const_iterator;

    LanguageSettingsCollection() = default;
    explicit LanguageSettingsCollection(std::size_t capacity);
    /// Adds each under its own Language; throws as Add does.
    explicit LanguageSettingsCollection(const std::vector<SettingsPtr>& settings);

    std::size_t Count() const { return _settings.size(); }
    /// Stores the settings under their Language as it is now. Throws ArgumentNullException
    /// ("settings") for null, ArgumentException "LanguageSettings has invalid value of property
    /// Language." for an empty or white-space name, DuplicateKeyException for a name already held.
    void Add(SettingsPtr settings);
    /// The settings stored under the name, or null.
    SettingsPtr Find(std::string_view cultureName) const;
    /// Removes what is stored under the settings' Language; whether something was removed.
    bool Remove(const LanguageSettings& settings);
    void Clear();

    const_iterator begin() const { return _settings.begin(); }
    const_iterator end() const { return _settings.end(); }

private:
    std::size_t IndexOf(std::string_view name) const;

    std::vector<std::string> _names;  // index-aligned with _settings
    std::vector<SettingsPtr> _settings;
};

}  // namespace Wendax::Localization
