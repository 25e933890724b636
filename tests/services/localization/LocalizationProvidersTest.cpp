/*
 * Checks the localization providers and the CSV reader, from raw text to looked-up strings.
 * InMemoryLocalizationProvider is tested on adding cultures, choosing the default and falling back
 * to it, and ZentrikCsvLocalizationProvider on the cultures and texts it takes from a spreadsheet.
 * A lookup returns the text together with the culture it came from, which lets the tests tell a
 * direct hit from a fallback.
 */
#include "services/localization/InMemoryLocalizationProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/CultureNotFoundException.h"
#include "services/localization/CsvReader.h"
#include "services/localization/ZentrikCsvLocalizationProvider.h"

using namespace Wendax::Localization;

namespace {

const Platform::CultureInfo& Culture(const char* name) { return Platform::CultureCatalog::GetCulture(name); }

// Keeps the order of the list, so comparing the names also checks the order of the cultures.
std::vector<std::string> Names(const std::vector<const Platform::CultureInfo*>& cultures) {
    std::vector<std::string> names;
    for (const auto* culture : cultures) names.push_back(culture->Name());
    return names;
}

// ReadRecord returns false once the input is used up. The fields vector is reused for each record,
// so its contents are copied into the result before the next call.
std::vector<std::vector<std::string>> ReadAll(const std::string& text) {
    std::istringstream input(text);
    CsvReader reader(input);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.ReadRecord(fields)) records.push_back(fields);
    return records;
}

// Header, a switch row enabling English and German, and three texts.
constexpr const char* SpreadsheetWithSwitches =
    "key,en,ru,de,fr,es,it,pt,ja,zh,ko,hi,ar\n"
    "_enable_lang,+,,+,,,,,,,,,\n"
    "menu_play,Play,Играть,Spielen,Jouer,Jugar,Gioca,Jogar,プレイ,开始,플레이,खेलें,العب\n"
    "menu_shop,Shop,,,,,,,,,,,\n"
    "\"greeting\",\"Hello, \"\"friend\"\"\",,\"Hallo,\nFreund\"\n";

}  // namespace

TEST(InMemoryLocalizationProvider, TheDefaultCultureServesKeysTheCurrentOneLacks) {
    InMemoryLocalizationProvider provider;
    provider.AddCulture("en-US", false);
    // The first culture added, en-US, became the default even though it passed false; the true
    // here moves the default to de-DE.
    provider.AddCulture("de-DE", true);
    EXPECT_EQ(provider.DefaultCulture()->Name(), "de-DE");
    // The returned table is the provider's own, so entries written through it are visible to the
    // lookups below.
    provider.GetLocalizedStrings("de-DE")["only_de"] = "Nur Deutsch";
    provider.GetLocalizedStrings(Culture("en-US"))["both"] = "Both";
    provider.GetLocalizedStrings("de-DE")["both"] = "Beide";
    ASSERT_TRUE(provider.TryChangeCurrentCulture(Culture("en-US")));

    const auto onlyDe = provider.GetLocalizedString("only_de");
    ASSERT_TRUE(onlyDe);
    EXPECT_EQ(onlyDe->Value, "Nur Deutsch");
    EXPECT_EQ(onlyDe->Culture->Name(), "de-DE");
    // Unlike GetLocalizedString, this asks only the current culture, en-US, and does not fall back
    // to de-DE.
    EXPECT_FALSE(provider.HasLocalizedString("only_de"));
    const auto both = provider.GetLocalizedString("both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Value, "Both");
    EXPECT_EQ(both->Culture->Name(), "en-US");
    EXPECT_FALSE(provider.GetLocalizedString("missing"));
    EXPECT_EQ(Names(provider.GetSupportedCultures()), (std::vector<std::string>{"en-US", "de-DE"}));
}

TEST(InMemoryLocalizationProvider, CulturesMustBeAddedBeforeUse) {
    InMemoryLocalizationProvider provider;
    // Before any culture is added, these queries answer with null, nothing or false and do not
    // throw.
    EXPECT_EQ(provider.CurrentCulture(), nullptr);
    EXPECT_FALSE(provider.GetLocalizedString("x"));
    EXPECT_FALSE(provider.HasLocalizedString("x"));
    // Naming a culture that was not added throws here and in GetLocalizedStrings, while
    // TryChangeCurrentCulture just returns false.
    try {
        provider.SetDefaultCulture(Culture("fr-FR"));
        ADD_FAILURE() << "no error";
    } catch (const Platform::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Culture 'fr-FR' not found.");
    }
    EXPECT_THROW(provider.GetLocalizedStrings("fr-FR"), Platform::KeyNotFoundException);
    EXPECT_FALSE(provider.TryChangeCurrentCulture(Culture("fr-FR")));
    // This name is unknown to the culture catalogue, whereas fr-FR is known but not added yet. The
    // failed call must leave nothing behind, as fr-FR still becomes the first culture below.
    EXPECT_THROW(provider.AddCulture("xx-NOPE", false), Platform::CultureNotFoundException);

    provider.AddCulture("fr-FR", false);  // the first culture becomes the default
    EXPECT_EQ(provider.DefaultCulture()->Name(), "fr-FR");
    EXPECT_EQ(provider.CurrentCulture()->Name(), "fr-FR");
    EXPECT_THROW(provider.AddCulture(Culture("fr-FR"), true), Platform::DuplicateKeyException);
    EXPECT_FALSE(provider.GetLocalizedString("x"));  // a culture without a table knows no key
}

TEST(InMemoryLocalizationProvider, SettingTablesAddsOrReplacesThem) {
    InMemoryLocalizationProvider provider;
    // Setting a table for a new culture also adds that culture. The first one becomes the default,
    // and adding ko-KR later does not change it.
    provider.SetLocalizedStrings("ja-JP", {{"a", "1"}});
    EXPECT_EQ(provider.DefaultCulture()->Name(), "ja-JP");
    provider.SetLocalizedStrings("ko-KR", {{"a", "2"}});
    EXPECT_EQ(provider.DefaultCulture()->Name(), "ja-JP");
    // The new table replaces the old one and is not merged with it, so a is gone. The culture
    // keeps its place at the front of the list.
    provider.SetLocalizedStrings(Culture("ja-JP"), {{"b", "3"}});
    EXPECT_FALSE(provider.HasLocalizedString("a"));
    EXPECT_TRUE(provider.HasLocalizedString("b"));
    EXPECT_EQ(Names(provider.GetSupportedCultures()), (std::vector<std::string>{"ja-JP", "ko-KR"}));
}

TEST(CsvReader, ReadsRecordsWithQuotedFields) {
    // A delimiter at the start or end of a line yields an empty field, so ",a,," has four. Blank
    // lines yield no record at all. Text after a closing quote is joined to the field, and an
    // unterminated quote runs to the end of the input.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::vector<std::string>> records;
    } cases[] = {
        {"plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"crlf and no final break", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"empty fields", ",a,,\n", {{"", "a", "", ""}}},
        {"quoted delimiter and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}},
        {"line break inside quotes", "\"one\ntwo\",x\r\n", {{"one\ntwo", "x"}}},
        {"empty lines are skipped", "\n\na\r\n\r\nb\n\n", {{"a"}, {"b"}}},
        {"text after a closing quote", "\"ab\"c,d\n", {{"abc", "d"}}},
        {"unterminated quote", "\"abc", {{"abc"}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text), c.records);
    }
}

TEST(ZentrikCsvLocalizationProvider, TheSwitchRowChoosesTheLanguages) {
    std::istringstream input(SpreadsheetWithSwitches);
    ZentrikCsvLocalizationProvider provider(input);
    // The plus signs stand in the en and de columns, so the other ten languages of the header are
    // left out.
    EXPECT_EQ(Names(provider.GetSupportedCultures()), (std::vector<std::string>{"en-US", "de-DE"}));
    EXPECT_EQ(provider.CurrentCulture()->Name(), "en-US");
    EXPECT_EQ(provider.DefaultCulture()->Name(), "en-US");
    // The greeting row ends after its German cell, and its texts contain doubled quotes and a line
    // break; the short row and the quoting must both come through to the lookup.
    EXPECT_EQ(provider.GetLocalizedString("greeting")->Value, "Hello, \"friend\"");

    // Russian has a text for menu_play, but its switch cell is empty, so it cannot be chosen.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(Culture("ru-RU")));
    EXPECT_TRUE(provider.TryChangeCurrentCulture(Culture("de-DE")));
    EXPECT_EQ(provider.CurrentCulture()->Name(), "de-DE");
    const auto play = provider.GetLocalizedString("menu_play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->Value, "Spielen");
    EXPECT_EQ(play->Culture->Name(), "de-DE");
    EXPECT_EQ(provider.GetLocalizedString("greeting")->Value, "Hallo,\nFreund");

    // An empty cell falls back to the English text in the default culture.
    const auto shop = provider.GetLocalizedString("menu_shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Value, "Shop");
    EXPECT_EQ(shop->Culture->Name(), "en-US");

    // The empty German cell does not make the key unknown, while menu_quit has no row at all.
    EXPECT_TRUE(provider.HasLocalizedString("menu_shop"));
    EXPECT_FALSE(provider.HasLocalizedString("menu_quit"));
    EXPECT_FALSE(provider.GetLocalizedString("menu_quit"));
    // Changing to the culture that is already current succeeds as well.
    EXPECT_TRUE(provider.TryChangeCurrentCulture(Culture("de-DE")));
}

TEST(ZentrikCsvLocalizationProvider, WithoutASwitchRowEveryLanguageIsAvailable) {
    std::istringstream input("key,en,ru,de,fr,es,it,pt,ja,zh,ko,hi,ar\nmenu_play,Play,,,,,,,,,,,العب\n");
    ZentrikCsvLocalizationProvider provider(input);
    auto names = Names(provider.GetSupportedCultures());
    ASSERT_EQ(names.size(), 12u);
    // Simplified Chinese of China, whichever form of the name the catalogue lists.
    EXPECT_TRUE(names[8] == "zh-CN" || names[8] == "zh-Hans-CN") << names[8];
    // Position 8 is the zh column. Replacing the one name that may vary lets the whole list be
    // compared at once.
    names[8] = "zh-CN";
    // The order follows the header columns. Most of the short codes gain a region, such as en-US
    // for en, while hi and ar stay as they are.
    EXPECT_EQ(names, (std::vector<std::string>{"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-PT", "ja-JP",
                                               "zh-CN", "ko-KR", "hi", "ar"}));
    // Arabic is the last column and the only one besides English with a text, so a miscounted
    // column would show up here.
    ASSERT_TRUE(provider.TryChangeCurrentCulture(Culture("ar")));
    EXPECT_EQ(provider.GetLocalizedString("menu_play")->Value, "العب");
    EXPECT_EQ(provider.GetLocalizedString("menu_play")->Culture->Name(), "ar");
}

TEST(ZentrikCsvLocalizationProvider, ARepeatedKeyOrAMissingFileFails) {
    // The key a stands in the first and third rows. The constructor reads the rows itself, so the
    // error comes from there and not from a later lookup.
    std::istringstream repeated("key,en\na,1\nb,2\na,3\n");
    EXPECT_THROW(ZentrikCsvLocalizationProvider provider(repeated), Platform::DuplicateKeyException);
    EXPECT_THROW(ZentrikCsvLocalizationProvider::CreateFromFile("/nonexistent/strings.csv"), Platform::IOException);

    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const auto path =
        std::filesystem::temp_directory_path() / ("l10n_provider_test_" + std::to_string(::getpid()) + ".csv");
    {
        // Binary mode writes the line breaks unchanged, and the inner scope closes the stream so
        // that the text is on disk before the provider opens it.
        std::ofstream file(path, std::ios::binary);
        file << SpreadsheetWithSwitches;
    }
    const auto provider = ZentrikCsvLocalizationProvider::CreateFromFile(path.string());
    // Deleted before the lookup, so a failing check leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(provider->GetLocalizedString("menu_play")->Value, "Play");
}
