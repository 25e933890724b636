#include "services/localization/InMemoryLocalizationProvider.h"

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"

namespace Wendax::Localization {

void InMemoryLocalizationProvider::SetDefaultCulture(const Platform::CultureInfo& culture) {
    if (!Find(&culture)) throw Platform::KeyNotFoundException("Culture '" + culture.Name() + "' not found.");
    _defaultCulture = &culture;
}

const Platform::CultureInfo* InMemoryLocalizationProvider::CurrentCulture() {
    if (!_currentCulture) _currentCulture = _defaultCulture;
    return _currentCulture;
}

std::vector<const Platform::CultureInfo*> InMemoryLocalizationProvider::GetSupportedCultures() {
    std::vector<const Platform::CultureInfo*> cultures;
    cultures.reserve(_data.size());
    for (const auto& entry : _data) cultures.push_back(entry.culture);
    return cultures;
}

bool InMemoryLocalizationProvider::TryChangeCurrentCulture(const Platform::CultureInfo& culture) {
    if (!Find(&culture)) return false;
    _currentCulture = &culture;
    return true;
}

bool InMemoryLocalizationProvider::HasLocalizedString(std::string_view key) {
    return Lookup(CurrentCulture(), key) != nullptr;
}

std::optional<LocalizedStringResult> InMemoryLocalizationProvider::GetLocalizedString(std::string_view key) {
    const Platform::CultureInfo* current = CurrentCulture();
    if (const auto* text = Lookup(current, key)) return LocalizedStringResult{*text, current};
    if (const auto* text = Lookup(_defaultCulture, key)) return LocalizedStringResult{*text, _defaultCulture};
    return std::nullopt;
}

void InMemoryLocalizationProvider::AddCulture(const Platform::CultureInfo& culture, bool isDefault) {
    if (Find(&culture)) throw Platform::DuplicateKeyException(culture.Name());
    _data.push_back({&culture, nullptr});
    if (isDefault || _data.size() == 1) _defaultCulture = &culture;
}

void InMemoryLocalizationProvider::AddCulture(std::string_view cultureName, bool isDefault) {
    AddCulture(Platform::CultureCatalog::GetCulture(cultureName), isDefault);
}

InMemoryLocalizationProvider::StringTable& InMemoryLocalizationProvider::GetLocalizedStrings(
    const Platform::CultureInfo& culture) {
    Entry* entry = Find(&culture);
    if (!entry) throw Platform::KeyNotFoundException::ForKey(culture.Name());
    if (!entry->table) entry->table = std::make_unique<StringTable>();
    return *entry->table;
}

InMemoryLocalizationProvider::StringTable& InMemoryLocalizationProvider::GetLocalizedStrings(std::string_view cultureName) {
    return GetLocalizedStrings(Platform::CultureCatalog::GetCulture(cultureName));
}

void InMemoryLocalizationProvider::SetLocalizedStrings(const Platform::CultureInfo& culture, StringTable strings) {
    auto table = std::make_unique<StringTable>(std::move(strings));
    if (Entry* entry = Find(&culture)) {
        entry->table = std::move(table);
        return;
    }
    _data.push_back({&culture, std::move(table)});
    if (_data.size() == 1) _defaultCulture = &culture;
}

void InMemoryLocalizationProvider::SetLocalizedStrings(std::string_view cultureName, StringTable strings) {
    SetLocalizedStrings(Platform::CultureCatalog::GetCulture(cultureName), std::move(strings));
}

InMemoryLocalizationProvider::Entry* InMemoryLocalizationProvider::Find(const Platform::CultureInfo* culture) {
    if (!culture) return nullptr;
    for (auto& entry : _data)
        if (*entry.culture == *culture) return &entry;
    return nullptr;
}

const std::string* InMemoryLocalizationProvider::Lookup(const Platform::CultureInfo* culture, std::string_view key) {
    const Entry* entry = Find(culture);
    if (!entry || !entry->table) return nullptr;
    const auto it = entry->table->find(key);
    return it == entry->table->end() ? nullptr : &it->second;
}

}  // namespace Wendax::Localization
