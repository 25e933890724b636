#pragma once
// A localization provider over a spreadsheet export of twelve fixed languages.
#include <array>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Type.h"
#include "services/localization/ILocalizationProvider.h"

namespace Wendax::Localization {

/// Comma-separated records: a header (skipped), then a key and one text per language column:
/// en-US, ru-RU, de-DE, fr-FR, es-ES, it-IT, pt-PT, ja-JP, zh-CN, ko-KR, hi, ar. The row keyed
/// "_enable_lang" switches languages on with "+"; without it every language is available.
/// Missing trailing cells read as empty. An empty text falls back to the English one.
class ZentrikCsvLocalizationProvider : public ILocalizationProvider {
public:
    static constexpr std::size_t LanguageCount = 12;
    static constexpr std::string_view SwitchRowKey = "_enable_lang";

    /// Throws Platform::IOException when the file cannot be opened, and what construction throws.
    static std::shared_ptr<ZentrikCsvLocalizationProvider> CreateFromFile(const std::string& path);
    /// Reads the whole table; throws DuplicateKeyException for a repeated key. Starts in "en-US"
    /// with the English column, also when the switch row disables English.
    explicit ZentrikCsvLocalizationProvider(std::istream& reader);

    const Platform::CultureInfo* DefaultCulture() override { return _defaultCulture; }
    void SetDefaultCulture(const Platform::CultureInfo* culture) { _defaultCulture = culture; }
    const Platform::CultureInfo* CurrentCulture() override { return _currentCulture; }
    void SetCurrentCulture(const Platform::CultureInfo* culture) { _currentCulture = culture; }
    /// The available cultures in column order.
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() override { return _availableCultures; }
    /// True for the current culture or an available one (whose column becomes current).
    bool TryChangeCurrentCulture(const Platform::CultureInfo& culture) override;
    bool HasLocalizedString(std::string_view key) override;
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) override;

    /// The culture of a text column (1 to 12); "zh-CN" is the catalogue's "zh-Hans-CN" where the
    /// catalogue lists Chinese of China only with its script.
    static const Platform::CultureInfo& ColumnCulture(std::size_t column);

private:
    using Row = std::array<std::string, LanguageCount>;

    void ReadTable(std::istream& reader);
    void ReadAvailableCultures();

    std::vector<const Platform::CultureInfo*> _availableCultures;
    std::map<std::string, Row, std::less<>> _table;
    std::size_t _currentColumn = 1;
    const Platform::CultureInfo* _defaultCulture = nullptr;
    const Platform::CultureInfo* _currentCulture = nullptr;
};

}  // namespace Wendax::Localization

PLATFORM_TYPE_NAME(Wendax::Localization::ZentrikCsvLocalizationProvider, "Wendax.Localization.ZentrikCsvLocalizationProvider")
