/*
 * Drives the localization service through its life, from the calls it refuses before Run, through
 * running disabled, to looking up, formatting and switching texts. The fixture tests share one
 * process-wide service and the process default culture, so a test that needs another default sets
 * it before Run, and a second Run in the same test follows a reset. Event handlers stay registered
 * as long as the returned subscription object lives, which is why tests keep it in a local. The
 * tests without the fixture exercise the configuration, its asset form, the settings collection
 * and font overrides directly, with no service running.
 */
#include "services/localization/LocalizationService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "LocalizationTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/culture/CultureNotFoundException.h"
#include "services/localization/LocalizationServiceConfigAsset.h"

using namespace Wendax::Localization;
using namespace LocalizationTests;
using Platform::FormatArgument;

namespace {

// The name is not checked here, so blank names can be built and the refusal seen where a
// collection takes them in.
std::shared_ptr<LanguageSettings> Settings(const char* language) { return std::make_shared<LanguageSettings>(language); }

}  // namespace

class LocalizationServiceTest : public LocalizationTest {};

TEST_F(LocalizationServiceTest, BeforeRunEveryQueryFailsAndTheCultureIsTheProcessDefault) {
    // fr-FR differs from the en-US of the fixture, so the name returned below can't be a built-in
    // en-US.
    Platform::CultureCatalog::SetDefaultCulture(&Culture("fr-FR"));
    auto& service = Service();
    EXPECT_FALSE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(service.CurrentCultureName(), "fr-FR");
    EXPECT_EQ(service.DefaultCulture(), nullptr);
    EXPECT_EQ(service.DefaultCultureName(), std::nullopt);

    // Wrapping the calls in callables lets one loop check both the error type and its exact
    // message for all of them.
    const std::pair<const char*, std::function<void()>> queries[] = {
        {"GetLanguageSettings(culture)", [&] { service.GetLanguageSettings(Culture("en-US")); }},
        {"GetLanguageSettings(name)", [&] { service.GetLanguageSettings("en-US"); }},
        {"GetSupportedCultures", [&] { service.GetSupportedCultures(); }},
        {"SetCurrentCulture(culture)", [&] { service.SetCurrentCulture(Culture("en-US")); }},
        {"SetCurrentCulture(name)", [&] { service.SetCurrentCulture("en-US"); }},
        {"HasLocalizedString", [&] { service.HasLocalizedString("hello"); }},
        {"GetLocalizedString", [&] { service.GetLocalizedString("hello"); }},
        {"GetLocalizedString(arg0)", [&] { service.GetLocalizedString("hello", FormatArgument(1)); }},
        {"GetLocalizedStringEntity", [&] { service.GetLocalizedStringEntity("hello"); }},
    };
    for (const auto& [name, query] : queries) {
        SCOPED_TRACE(name);
        try {
            query();
            // Reached when the query returns normally. An exception of another type is not caught
            // here and ends the test as a failure, with the remaining queries left unchecked.
            ADD_FAILURE() << "no error";
        } catch (const Platform::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "LocalizationService is not yet ready.");
        }
    }
}

TEST_F(LocalizationServiceTest, WithoutAProviderItRunsDisabledOnTheStub) {
    Platform::CultureCatalog::SetDefaultCulture(&Culture("fr-FR"));
    auto config = MakeConfig(nullptr);
    // These settings would match fr-FR by language, yet the lookup below gives null: a disabled
    // service does not answer from the configured settings.
    config->LanguageSettings()->Add(Settings("fr"));
    Service().Run(nullptr, config);

    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().IsEnabled());
    ASSERT_NE(Service().DefaultCulture(), nullptr);
    EXPECT_EQ(Service().DefaultCultureName(), "fr-FR");
    EXPECT_EQ(Service().CurrentCultureName(), "fr-FR");
    EXPECT_EQ(Service().GetLocalizedString("menu_play"), "menu_play");
    // The key was returned as a text just above although it does not exist, so a returned text is
    // no proof that a key is known.
    EXPECT_FALSE(Service().HasLocalizedString("menu_play"));
    EXPECT_TRUE(Service().GetSupportedCultures().empty());
    EXPECT_EQ(Service().GetLanguageSettings("fr-FR"), nullptr);
    // Once the service is ready, an impossible switch is reported by the return value; before Run
    // the same call throws.
    EXPECT_FALSE(Service().SetCurrentCulture("de-DE"));
}

TEST_F(LocalizationServiceTest, WithoutAConfigurationItRunsDisabledAndReturnsKeys) {
    // A null configuration is accepted like one without a provider: the service becomes ready,
    // stays disabled and echoes keys.
    Service().Run(nullptr, nullptr);
    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(Service().GetLocalizedString("k"), "k");
}

TEST_F(LocalizationServiceTest, AProviderWithoutDefaultCultureGivesEnUs) {
    Platform::CultureCatalog::SetDefaultCulture(&Culture("fr-FR"));
    Service().Run(nullptr, MakeConfig(std::make_shared<InMemoryLocalizationProvider>()));
    EXPECT_TRUE(Service().IsEnabled());
    // The process default is fr-FR at this point, so en-US is the service's own choice when the
    // provider names no default culture.
    EXPECT_EQ(Service().DefaultCultureName(), "en-US");
    // The empty provider refuses every culture and has none of its own: the process default stays.
    EXPECT_EQ(Service().CurrentCultureName(), "fr-FR");
}

TEST_F(LocalizationServiceTest, ARefusedStartCultureLeavesTheProvidersCulture) {
    auto config = MakeConfig(MakeProvider());
    // The provider has en-US and de-DE only. With no start culture configured the same provider
    // starts in en-US; after this refused one the service ends in de-DE, the provider's default.
    config->SetCurrentCultureName("fr-FR");
    Service().Run(nullptr, config);
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");
    EXPECT_EQ(Platform::CultureCatalog::CurrentCulture().Name(), "de-DE");
}

TEST_F(LocalizationServiceTest, RunStartsInTheConfiguredCultureAndMakesItTheProcessDefault) {
    auto config = MakeConfig(MakeProvider());
    config->SetCurrentCulture(&Culture("de-DE"));
    // Both a language and a full culture entry match de-DE, so the check on the current settings
    // proves that the full name wins over the language.
    config->LanguageSettings()->Add(Settings("de"));
    config->LanguageSettings()->Add(Settings("de-DE"));
    int readyCalls = 0;
    // Subscribing must come before Run, because the event is raised inside it: the count is
    // already 1 when Run returns, without a frame in between. The service is ready by the time the
    // handler runs, so a handler may query it.
    auto ready = Service().Ready().Subscribe([&] {
        ++readyCalls;
        EXPECT_TRUE(Service().IsReady());
    });
    Service().Run(nullptr, config);

    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");
    EXPECT_EQ(Platform::CultureCatalog::CurrentCulture().Name(), "de-DE");
    ASSERT_NE(Service().CurrentLanguageSettings(), nullptr);
    EXPECT_EQ(Service().CurrentLanguageSettings()->Language(), "de-DE");
    // Current and default culture are both de-DE here, and both lookups give the same shared
    // object.
    EXPECT_EQ(Service().DefaultLanguageSettings(), Service().CurrentLanguageSettings());
    EXPECT_EQ(Service().GetLocalizedString("hello"), "Hallo");
}

TEST_F(LocalizationServiceTest, AKeyFoundOnlyInTheDefaultCultureFollowsFallbackAndKeyReturn) {
    // Fallback is tried before key return: "only_de" is missing from en-US, so with fallback on
    // the de-DE text is found and the key return flag makes no difference. With fallback off, that
    // flag decides between the key itself, reported under en-US, and the error.
    const struct {
        const char* name;
        bool fallback;
        bool keyReturn;
        const char* expectedValue;  // null: the key-not-found error
        const char* expectedCulture;
    } cases[] = {
        {"fallback", true, true, "Nur Deutsch", "de-DE"},
        {"fallback without key return", true, false, "Nur Deutsch", "de-DE"},
        {"key return", false, true, "only_de", "en-US"},
        {"neither", false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a service that has not run yet. Service() is called afresh afterwards
        // instead of keeping a reference across the reset.
        LocalizationService::ResetForTests();
        auto config = MakeConfig(MakeProvider(), c.fallback, c.keyReturn);
        // "de" matches de-DE through its language and leaves en-US without settings, which is how
        // the last check tells a fallback text from a returned key.
        config->LanguageSettings()->Add(Settings("de"));
        Service().Run(nullptr, config);
        ASSERT_EQ(Service().CurrentCultureName(), "en-US");
        if (!c.expectedValue) {
            try {
                Service().GetLocalizedStringEntity("only_de");
                ADD_FAILURE() << "no error";
            } catch (const Platform::KeyNotFoundException& error) {
                EXPECT_STREQ(error.what(), "Failed to resolve localization key 'only_de'.");
            }
            continue;
        }
        const auto entity = Service().GetLocalizedStringEntity("only_de");
        EXPECT_EQ(entity.Value, c.expectedValue);
        EXPECT_EQ(entity.Culture->Name(), c.expectedCulture);
        // The fallback text brings the settings of its own culture; the key the current ones (none).
        EXPECT_EQ(entity.LanguageSettings != nullptr, c.fallback);
    }
}

TEST_F(LocalizationServiceTest, AnUnknownKeyComesBackAsItselfOrFails) {
    Service().Run(nullptr, MakeConfig(MakeProvider()));
    EXPECT_EQ(Service().GetLocalizedString("missing"), "missing");
    LocalizationService::ResetForTests();
    // Fallback is on and key return off. "missing" is in neither table, so fallback finds nothing
    // and the lookup throws.
    Service().Run(nullptr, MakeConfig(MakeProvider(), true, false));
    EXPECT_THROW(Service().GetLocalizedString("missing"), Platform::KeyNotFoundException);
}

TEST_F(LocalizationServiceTest, FormattedTextsFollowTheCultureOfTheTextShown) {
    Service().Run(nullptr, MakeConfig(MakeProvider()));
    ASSERT_EQ(Service().CurrentCultureName(), "en-US");
    // "price" exists only in de-DE: the number takes the German decimal comma.
    EXPECT_EQ(Service().GetLocalizedString("price", FormatArgument(1234.5)), "1234,5");
    EXPECT_EQ(Service().GetLocalizedString("price", FormatArgument(1.5)), "1,5");
    const std::vector<FormatArgument> score{3, 10};
    EXPECT_EQ(Service().GetLocalizedString("score", score), "3 of 10");
    // The text comes from en-US, so the same number looks different: N2 asks for grouping and two
    // decimals, giving 1,234.50, while the plain {0} above gives 1234,5 with no grouping.
    EXPECT_EQ(Service().GetLocalizedString("coins", FormatArgument(1234.5)), "1,234.50 coins");
}

TEST_F(LocalizationServiceTest, LanguageSettingsAreFoundByCultureThenLanguage) {
    auto provider = std::make_shared<InMemoryLocalizationProvider>();
    provider->AddCulture("en-US", true);
    auto config = MakeConfig(provider);
    auto ar = Settings("ar");
    auto arSa = Settings("ar-SA");
    config->LanguageSettings()->Add(ar);
    config->LanguageSettings()->Add(arSa);
    Service().Run(nullptr, config);

    // A full match is tried first, then the language part: ar-EG has no entry and gets "ar", while
    // "ar" gets its own entry and not the narrower ar-SA. en-US matches neither step and gives
    // null.
    const struct {
        const char* name;
        std::shared_ptr<const ILanguageSettings> byCulture;
        std::shared_ptr<const ILanguageSettings> byName;
    } cases[] = {
        {"ar-SA", arSa, arSa},
        {"ar-EG", ar, ar},
        {"ar", ar, ar},
        {"en-US", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Service().GetLanguageSettings(Culture(c.name)), c.byCulture);
        EXPECT_EQ(Service().GetLanguageSettings(c.name), c.byName);
    }
    // Case is ignored in both steps: AR-sa matches ar-SA in full, and AR-xx falls back to "ar"
    // through its language part.
    EXPECT_EQ(Service().GetLanguageSettings("AR-sa"), arSa);
    EXPECT_EQ(Service().GetLanguageSettings("AR-xx"), ar);
}

TEST_F(LocalizationServiceTest, SwitchingCulturesRaisesTheEventOnlyOnAChange) {
    auto config = MakeConfig(MakeProvider());
    config->LanguageSettings()->Add(Settings("de"));
    Service().Run(nullptr, config);
    std::vector<std::string> seen;  // the process culture each raise saw
    // The handler records the process culture instead of counting, which proves that the switch is
    // complete before the event is raised.
    auto changed = Service().ChangedCurrentCulture().Subscribe(
        [&] { seen.push_back(Platform::CultureCatalog::CurrentCulture().Name()); });

    // True means that the service is in the requested culture, not that something changed: en-US
    // is current already, so no event follows.
    EXPECT_TRUE(Service().SetCurrentCulture("en-US"));
    EXPECT_TRUE(seen.empty());

    EXPECT_TRUE(Service().SetCurrentCulture(Culture("de-DE")));
    EXPECT_EQ(seen, std::vector<std::string>{"de-DE"});
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");
    ASSERT_NE(Service().CurrentLanguageSettings(), nullptr);
    EXPECT_EQ(Service().CurrentLanguageSettings()->Language(), "de");

    // ja-JP is a valid culture that the provider lacks. The call returns false, raises nothing and
    // leaves de-DE in place.
    EXPECT_FALSE(Service().SetCurrentCulture("ja-JP"));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");

    // A name that is no culture at all throws instead of returning false, so callers passing free
    // text need to handle both outcomes.
    EXPECT_THROW(Service().SetCurrentCulture("xx-NOPE"), Platform::CultureNotFoundException);
}

TEST_F(LocalizationServiceTest, RemovedHandlersAreNotCalled) {
    Service().Run(nullptr, MakeConfig(MakeProvider()));
    int calls = 0;
    auto subscription = Service().ChangedCurrentCulture().Subscribe([&] { ++calls; });
    // An empty callable is not an error; it yields a subscription that is inactive from the start.
    EXPECT_FALSE(Service().ChangedCurrentCulture().Subscribe({}).IsActive());
    Service().SetCurrentCulture("de-DE");
    subscription.Reset();
    // This is a real change from de-DE back to en-US, so a handler still registered would bring
    // the count to 2.
    Service().SetCurrentCulture("en-US");
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationServiceTest, SupportedCulturesComeFromTheProvider) {
    Service().Run(nullptr, MakeConfig(MakeProvider()));
    const auto cultures = Service().GetSupportedCultures();
    // ASSERT stops the test before the indexing below could read past the end. The order expected
    // is the one in which the provider was filled.
    ASSERT_EQ(cultures.size(), 2u);
    EXPECT_EQ(cultures[0]->Name(), "en-US");
    EXPECT_EQ(cultures[1]->Name(), "de-DE");
    EXPECT_TRUE(Service().HasLocalizedString("hello"));
    // Fallback is on, so GetLocalizedString would still resolve this key from de-DE; a false
    // answer here does not mean that no text can be shown.
    EXPECT_FALSE(Service().HasLocalizedString("only_de"));  // not in the current culture's table
}

TEST(LocalizationServiceConfig, KeepsTheCultureByNameAndResolvesItOnRead) {
    LocalizationServiceConfig config;
    EXPECT_EQ(config.CurrentCulture(), nullptr);
    EXPECT_TRUE(config.AllowCultureFallback());
    EXPECT_TRUE(config.AllowKeyReturn());
    EXPECT_EQ(config.LocalizationProvider(), nullptr);

    config.SetCurrentCultureName("de-DE");
    ASSERT_NE(config.CurrentCulture(), nullptr);
    EXPECT_EQ(config.CurrentCulture()->Name(), "de-DE");

    config.SetCurrentCulture(&Culture("ar-SA"));
    EXPECT_EQ(config.CurrentCultureName(), "ar-SA");
    // Null clears the stored name to an empty string, and an empty name reads back as null rather
    // than as an error.
    config.SetCurrentCulture(nullptr);
    EXPECT_EQ(config.CurrentCultureName(), "");
    EXPECT_EQ(config.CurrentCulture(), nullptr);

    // The setter accepts an unknown name without complaint. The error appears at the first read of
    // the culture, which may be far from the place that set it.
    config.SetCurrentCultureName("xx-NOPE");
    EXPECT_THROW(config.CurrentCulture(), Platform::CultureNotFoundException);

    const auto settings = config.LanguageSettings();
    EXPECT_EQ(config.LanguageSettings(), settings);  // created once and kept
}

TEST(LocalizationServiceConfigAsset, BuildsItsCollectionFromTheAuthoredListOnce) {
    auto asset = Tovik::ScriptableAsset::CreateInstance<LocalizationServiceConfigAsset>();
    EXPECT_EQ(asset->LanguageSettings()->Count(), 0u);

    // A new asset is needed because the first read of the collection fixes its content for that
    // asset.
    auto fresh = Tovik::ScriptableAsset::CreateInstance<LocalizationServiceConfigAsset>();
    fresh->SetStoredLanguageSettings({Settings("ar"), Settings("de")});
    const auto collection = fresh->LanguageSettings();
    EXPECT_EQ(collection->Count(), 2u);
    // Too late to have an effect: the collection was built by the read above, so the same object
    // comes back and still holds "ar".
    fresh->SetStoredLanguageSettings({Settings("fr")});
    EXPECT_EQ(fresh->LanguageSettings(), collection);
    EXPECT_NE(collection->Find("AR"), nullptr);

    auto invalid = Tovik::ScriptableAsset::CreateInstance<LocalizationServiceConfigAsset>();
    // Storing a blank language succeeds; the list is checked when the collection is built from it,
    // so the read throws.
    invalid->SetStoredLanguageSettings({Settings(" ")});
    EXPECT_THROW(invalid->LanguageSettings(), Platform::ArgumentException);
}

TEST(LanguageSettingsCollection, RejectsInvalidAndRepeatedNames) {
    LanguageSettingsCollection collection;
    for (const char* bad : {"", "   ", "\t"}) {
        SCOPED_TRACE(std::string("'") + bad + "'");
        try {
            collection.Add(Settings(bad));
            ADD_FAILURE() << "accepted";
        } catch (const Platform::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "LanguageSettings has invalid value of property Language.");
        }
    }
    EXPECT_THROW(collection.Add(nullptr), Platform::ArgumentNullException);
    collection.Add(Settings("ar"));
    // Names are compared without case, so "AR" repeats "ar". The refused entry leaves the
    // collection as it was, with a count of 1.
    EXPECT_THROW(collection.Add(Settings("AR")), Platform::DuplicateKeyException);
    EXPECT_EQ(collection.Count(), 1u);
    // The constructor applies the same duplicate rule as Add.
    EXPECT_THROW(LanguageSettingsCollection({Settings("de"), Settings("DE")}), Platform::DuplicateKeyException);
}

TEST(LanguageSettingsCollection, FindsRemovesAndEnumeratesInOrder) {
    auto ar = Settings("ar");
    auto de = Settings("de-DE");
    LanguageSettingsCollection collection({ar, de});
    EXPECT_EQ(collection.Find("AR"), ar);
    EXPECT_EQ(collection.Find("de-de"), de);
    // Find compares whole names, ignoring case, and does not relate "de" to de-DE. Going from a
    // culture to its language is left to the service lookup.
    EXPECT_EQ(collection.Find("de"), nullptr);
    std::vector<std::shared_ptr<LanguageSettings>> order(collection.begin(), collection.end());
    EXPECT_EQ(order, (std::vector<std::shared_ptr<LanguageSettings>>{ar, de}));

    // Remove matches by language name, not by object: a temporary with another letter case removes
    // the stored entry. The second call finds nothing left and returns false.
    EXPECT_TRUE(collection.Remove(LanguageSettings("AR")));
    EXPECT_FALSE(collection.Remove(LanguageSettings("ar")));
    EXPECT_EQ(collection.Count(), 1u);
    collection.Clear();
    EXPECT_EQ(collection.Count(), 0u);
}

TEST(LanguageSettings, FindsTheFirstOverrideOfTheSameFontAsset) {
    auto regular = std::make_shared<Font>("Regular");
    auto other = std::make_shared<Font>("Other");
    auto arabic = std::make_shared<Font>("Arabic");
    auto arabicBold = std::make_shared<Font>("ArabicBold");
    // Two overrides share the same source font. The first in the list wins, and its multiplier of
    // 1.25 shows which one was found.
    LanguageSettings settings("ar", {FontOverride(regular, arabic, 1.25f), FontOverride(regular, arabicBold)});
    ASSERT_EQ(settings.FontOverrides().size(), 2u);

    const auto* found = settings.GetFontOverride(regular.get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->OverridingFont(), arabic);
    EXPECT_FLOAT_EQ(found->SizeMultiplier(), 1.25f);
    EXPECT_EQ(settings.GetFontOverride(other.get()), nullptr);
    // While the source fonts are alive, a null font matches no override.
    EXPECT_EQ(settings.GetFontOverride(nullptr), nullptr);

    // A destroyed asset counts as none, on either side.
    Tovik::ScriptableAsset::Destroy(regular.get());
    // The local shared_ptr still holds the destroyed font, so its pointer can be passed. Both the
    // asset asked for and the one in the override now count as none, so they match and the first
    // override is found even for null.
    EXPECT_EQ(settings.GetFontOverride(regular.get()), settings.GetFontOverride(nullptr));
    EXPECT_NE(settings.GetFontOverride(nullptr), nullptr);

    // An entity without language settings answers null instead of failing.
    LocalizedStringEntity entity{&Culture("ar"), nullptr, "x"};
    EXPECT_EQ(entity.GetFontOverride(other.get()), nullptr);
}

TEST_F(LocalizationServiceTest, HandlersCanBeAddedAndRemovedFromManyThreads) {
    Service().Run(nullptr, MakeConfig(MakeProvider()));
    auto& changed = Service().ChangedCurrentCulture();
    std::atomic<int> calls{0};
    // The outer vector has its final size before any thread starts, so references to its elements
    // stay valid, and each thread pushes into its own element without a lock. It is declared after
    // the counter and so destroyed before it, which keeps handlers from outliving what they
    // capture.
    std::vector<std::vector<Platform::Subscription>> kept(4);
    std::vector<std::thread> threads;
    for (auto& mine : kept) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                mine.push_back(changed.Subscribe([&] { ++calls; }));
                // Leaves scope at the end of the iteration and unsubscribes at once. A single
                // leftover would add 1000 to the sum and be noticed.
                auto dropped = changed.Subscribe([&] { calls += 1000; });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // 4 threads x 200 kept handlers = 800. The single culture change below then calls each of them
    // once.
    EXPECT_EQ(changed.ListenerCount(), 800u);
    Service().SetCurrentCulture("de-DE");
    EXPECT_EQ(calls.load(), 800);
}
