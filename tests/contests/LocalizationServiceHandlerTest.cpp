// The player's saved language overrides the localization service's own choice at start-up, only
// where the settings allow switching.
#include "contests/LocalizationServiceHandler.h"

#include <gtest/gtest.h>

#include "platform/culture/CultureCatalog.h"
#include "platform/data/RecordSerializer.h"
#include "services/localization/LocalizationServiceConfig.h"

namespace {

// A localization service fixed to "en" that accepts any culture without storing it and lists none
// as supported. The tests build a handler from it, the settings and the saved data, let the
// handler modify a configuration, and read the culture back. Since no saved name in the cases is
// "en", a culture taken from the service would be told apart from the saved one.
class FixedService final : public Game::ILocalizationServiceWrapper {
public:
    const Platform::CultureInfo* DefaultCulture() const override { return &Platform::CultureCatalog::GetCulture("en"); }
    const Platform::CultureInfo& CurrentCulture() const override { return Platform::CultureCatalog::GetCulture("en"); }
    bool SetCurrentCulture(std::string_view) override { return true; }
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() const override { return {}; }
};

TEST(LocalizationServiceHandlerTest, SavedCultureBecomesTheConfigurationsWhenSwitchingIsAllowed) {
    struct Case {
        bool switchAvailable;
        std::optional<std::string> saved;
        const char* expected;  // the configuration's culture afterwards ("" for none)
    };
    for (const Case& c : {Case{true, "de-DE", "de-DE"}, Case{false, "de-DE", ""}, Case{true, std::nullopt, ""},
                          Case{true, "", ""}, Case{true, "xx-not-a-culture", ""}}) {
        SCOPED_TRACE(std::string(c.switchAvailable ? "switch on, " : "switch off, ") + c.saved.value_or("<none>"));
        Game::LocalizationServiceSettings settings;
        settings._isCurrentCultureSwitchAvailable = c.switchAvailable;
        Game::LocalizationServiceData data;
        data.CurrentCultureName = c.saved;
        Game::LocalizationServiceHandler handler(std::make_shared<FixedService>(), settings, data);
        // Built anew for each case, so a culture set by an earlier one cannot carry over.
        Wendax::Localization::LocalizationServiceConfig config;
        handler.ModifyLocalizationServiceConfigIfNeeded(config);
        // The configuration holds a null culture until one is set, so null is turned into "" to
        // match the table. A switched-off setting, no name, an empty name and an unknown name all
        // end that way, and none of them throws.
        const auto* culture = config.CurrentCulture();
        EXPECT_EQ(culture ? culture->Name() : std::string(), c.expected);
    }
}

TEST(LocalizationServiceHandlerTest, RequiresAServiceWrapper) {
    Game::LocalizationServiceSettings settings;
    Game::LocalizationServiceData data;
    // The null wrapper is refused in the constructor itself, before any configuration is touched.
    EXPECT_THROW(Game::LocalizationServiceHandler(nullptr, settings, data), Platform::ArgumentNullException);
}

TEST(LocalizationServiceHandlerTest, SavedCultureNameIsWrittenOnlyOnceChosen) {
    Game::LocalizationServiceData data;
    // An unset name leaves its key out altogether instead of writing null.
    EXPECT_EQ(Platform::RecordSerializer::ToJson(data), "{}");
    data.CurrentCultureName = "fr-FR";
    EXPECT_EQ(Platform::RecordSerializer::ToJson(data), R"({"CurrentCultureName":"fr-FR"})");
    // The extra key "x" belongs to no field; the read skips it and still succeeds.
    auto read = Platform::RecordSerializer::FromJson<Game::LocalizationServiceData>(R"({"CurrentCultureName":"es-ES","x":1})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CurrentCultureName, "es-ES");
}

}  // namespace
