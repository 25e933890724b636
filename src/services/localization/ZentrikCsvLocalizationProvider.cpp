/*
 * Loads a comma-separated table into a map from key to a row of texts and serves lookups from the
 * selected language's column. Construction must read the table before working out the available
 * cultures, because the switch row is an ordinary row of that table. A successful change of
 * culture moves the culture and the column together, and lookups then read that column. Columns
 * count from 1 because field 0 is the key, so row arrays are indexed one lower.
 */
#include "services/localization/ZentrikCsvLocalizationProvider.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "services/localization/CsvReader.h"

namespace Wendax::Localization {
namespace {

constexpr std::array<std::string_view, ZentrikCsvLocalizationProvider::LanguageCount> ColumnCultureNames = {
    "en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-PT", "ja-JP", "zh-CN", "ko-KR", "hi", "ar"};

// ICU lists simplified Chinese of China only with its script.
const Platform::CultureInfo& ResolveColumnCulture(std::string_view name) {
    if (const auto* culture = Platform::CultureCatalog::TryGetCulture(name)) return *culture;
    if (name == "zh-CN") return Platform::CultureCatalog::GetCulture("zh-Hans-CN");
    return Platform::CultureCatalog::GetCulture(name);
}

}  // namespace

const Platform::CultureInfo& ZentrikCsvLocalizationProvider::ColumnCulture(std::size_t column) {
    if (column < 1 || column > LanguageCount) throw Platform::ArgumentOutOfRangeException("column");
    // Resolved once, on the first call, and shared by all providers. Only pointers are kept, so
    // the returned references are the catalogue's own entries.
    static const auto cultures = [] {
        std::array<const Platform::CultureInfo*, LanguageCount> resolved{};
        for (std::size_t i = 0; i < LanguageCount; ++i) resolved[i] = &ResolveColumnCulture(ColumnCultureNames[i]);
        return resolved;
    }();
    return *cultures[column - 1];
}

std::shared_ptr<ZentrikCsvLocalizationProvider> ZentrikCsvLocalizationProvider::CreateFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Platform::IOException("Could not open file '" + path + "'.");
    return std::make_shared<ZentrikCsvLocalizationProvider>(file);
}

ZentrikCsvLocalizationProvider::ZentrikCsvLocalizationProvider(std::istream& reader) {
    ReadTable(reader);
    ReadAvailableCultures();
    _defaultCulture = _currentCulture = &ColumnCulture(1);
}

void ZentrikCsvLocalizationProvider::ReadTable(std::istream& reader) {
    CsvReader csv(reader, ',');
    std::vector<std::string> fields;
    // An input without even a header leaves the table empty, which makes every language available.
    if (!csv.ReadRecord(fields)) return;  // the header
    while (csv.ReadRecord(fields)) {
        Row row;
        // Cells beyond the last language are ignored, and a short record leaves its remaining
        // texts empty. Field 0 is not moved from, as the key is still needed for the insert and
        // the error.
        for (std::size_t column = 1; column <= LanguageCount && column < fields.size(); ++column)
            row[column - 1] = std::move(fields[column]);
        if (!_table.emplace(fields[0], std::move(row)).second) throw Platform::DuplicateKeyException(fields[0]);
    }
}

void ZentrikCsvLocalizationProvider::ReadAvailableCultures() {
    _availableCultures.reserve(LanguageCount);
    const auto switches = _table.find(SwitchRowKey);
    // The cell must be exactly "+"; anything else, including an empty cell, leaves that language
    // out.
    for (std::size_t column = 1; column <= LanguageCount; ++column)
        if (switches == _table.end() || switches->second[column - 1] == "+")
            _availableCultures.push_back(&ColumnCulture(column));
}

bool ZentrikCsvLocalizationProvider::TryChangeCurrentCulture(const Platform::CultureInfo& culture) {
    // Tested before availability, so asking for the current culture succeeds even when its column
    // is switched off.
    if (_currentCulture && culture == *_currentCulture) return true;
    const bool available =
        std::ranges::any_of(_availableCultures, [&](const Platform::CultureInfo* entry) { return *entry == culture; });
    if (!available) return false;
    for (std::size_t column = 1; column <= LanguageCount; ++column) {
        if (!(ColumnCulture(column) == culture)) continue;
        // The catalogue's own object is stored rather than the argument's address, so the caller's
        // culture need not outlive the call.
        _currentCulture = &ColumnCulture(column);
        _currentColumn = column;
        return true;
    }
    return false;
}

bool ZentrikCsvLocalizationProvider::HasLocalizedString(std::string_view key) { return _table.find(key) != _table.end(); }

std::optional<LocalizedStringResult> ZentrikCsvLocalizationProvider::GetLocalizedString(std::string_view key) {
    const auto it = _table.find(key);
    if (it == _table.end()) return std::nullopt;
    const std::string& text = it->second[_currentColumn - 1];
    if (!text.empty()) return LocalizedStringResult{text, _currentCulture};
    // Column 1 supplies the text, paired with the default culture so the caller can tell which
    // language it got. If that cell is empty too, the result is an empty text; nullopt means only
    // that the key is unknown.
    return LocalizedStringResult{it->second[0], _defaultCulture};
}

}  // namespace Wendax::Localization
