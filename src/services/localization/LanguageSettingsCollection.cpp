#include "services/localization/LanguageSettingsCollection.h"

#include <algorithm>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"

namespace Wendax::Localization {
namespace {

bool IsNullOrWhiteSpace(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

LanguageSettingsCollection::LanguageSettingsCollection(std::size_t capacity) {
    _names.reserve(capacity);
    _settings.reserve(capacity);
}

LanguageSettingsCollection::LanguageSettingsCollection(const std::vector<SettingsPtr>& settings)
    : LanguageSettingsCollection(settings.size()) {
    for (const auto& entry : settings) Add(entry);
}

void LanguageSettingsCollection::Add(SettingsPtr settings) {
    if (!settings) throw Platform::ArgumentNullException("settings");
    const std::string& name = settings->Language();
    if (IsNullOrWhiteSpace(name))
        throw Platform::ArgumentException("LanguageSettings has invalid value of property Language.");
    if (IndexOf(name) != _names.size()) throw Platform::DuplicateKeyException(name);
    _names.push_back(name);
    _settings.push_back(std::move(settings));
}

LanguageSettingsCollection::SettingsPtr LanguageSettingsCollection::Find(std::string_view cultureName) const {
    const std::size_t index = IndexOf(cultureName);
    return index == _names.size() ? nullptr : _settings[index];
}

bool LanguageSettingsCollection::Remove(const LanguageSettings& settings) {
    const std::size_t index = IndexOf(settings.Language());
    if (index == _names.size()) return false;
    _names.erase(_names.begin() + static_cast<std::ptrdiff_t>(index));
    _settings.erase(_settings.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void LanguageSettingsCollection::Clear() {
    _names.clear();
    _settings.clear();
}

// A handful of languages per game: a scan is cheaper than a hashed map here.
std::size_t LanguageSettingsCollection::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (Platform::AsciiText::EqualsIgnoreCase(_names[i], name)) return i;
    return _names.size();
}

}  // namespace Wendax::Localization
