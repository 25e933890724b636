#pragma once
// A localization provider whose string tables are filled by code.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Type.h"
#include "services/localization/ILocalizationProvider.h"

namespace Wendax::Localization {

/// Cultures in the order they were added, each with a table from key to text (a culture may have
/// no table yet, and then knows no key). Culture names are resolved through the culture
/// catalogue (CultureNotFoundException for an unknown name). Main thread only.
class InMemoryLocalizationProvider : public ILocalizationProvider {
public:
    using StringTable = std::map<std::string, std::string, std::less<>>;

    const Platform::CultureInfo* DefaultCulture() override { return _defaultCulture; }
    /// Throws KeyNotFoundException "Culture '<name>' not found." for a culture not added.
    void SetDefaultCulture(const Platform::CultureInfo& culture);
    /// When none was chosen, the default culture, which then becomes the current one.
    const Platform::CultureInfo* CurrentCulture() override;
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() override;
    /// True when the culture was added.
    bool TryChangeCurrentCulture(const Platform::CultureInfo& culture) override;
    /// Whether the current culture's table holds the key.
    bool HasLocalizedString(std::string_view key) override;
    /// The current culture's text, else the default culture's, else none.
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) override;

    /// Adds a culture without a table; it becomes the default when asked or when it is the first.
    /// Throws DuplicateKeyException for a culture already added.
    void AddCulture(const Platform::CultureInfo& culture, bool isDefault);
    void AddCulture(std::string_view cultureName, bool isDefault);
    /// The culture's table for filling (created when the culture has none). Throws
    /// KeyNotFoundException for a culture not added.
    StringTable& GetLocalizedStrings(const Platform::CultureInfo& culture);
    StringTable& GetLocalizedStrings(std::string_view cultureName);
    /// Adds or replaces the culture's table; the first culture of the provider becomes the default.
    void SetLocalizedStrings(const Platform::CultureInfo& culture, StringTable strings);
    void SetLocalizedStrings(std::string_view cultureName, StringTable strings);

private:
    struct Entry {
        const Platform::CultureInfo* culture;
        std::unique_ptr<StringTable> table;
    };

    Entry* Find(const Platform::CultureInfo* culture);
    /// The culture's text, when it has a table that holds the key.
    const std::string* Lookup(const Platform::CultureInfo* culture, std::string_view key);

    const Platform::CultureInfo* _defaultCulture = nullptr;
    const Platform::CultureInfo* _currentCulture = nullptr;
    std::vector<Entry> _data;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::InMemoryLocalizationProvider, "Wendax.Localization.InMemoryLocalizationProvider")
