/*
 * Checks how the SDK joins the game's start-up and what it then supplies: localization, review
 * requests and a launch report. The host tests run start-up frame by frame, to see that the SDK's
 * module holds back the later layers until the SDK is initialized or the run is cancelled.
 * Provider tests feed a config document to RemoteConfigManager before they call Initialize, since
 * the supported cultures are worked out there. The launch tests carry counters from one simulated
 * launch to the next through PlayerPrefs and read them back from a native event.
 */
#include "sdk/ZentrikModule.h"

#include <gtest/gtest.h>

#include "app/BootstrapTimeReport.h"
#include "platform/culture/CultureCatalog.h"

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/BootstrapLogger.h"
#include "platform/core/Console.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikBootstrapLoggerExtension.h"
#include "services/sdk/ZentrikAppReviewServiceModule.h"
#include "services/sdk/ZentrikLocalizationProvider.h"
#include "services/sdk/ZentrikServices.h"

using namespace ZentrikSdk;
using Platform::CultureCatalog;

namespace {

/// A CommonServices step that notes whether the SDK was ready when it ran.
class ProbeModule final : public Vornis::IAppHostModule {
public:
    // The trace is borrowed, so the vector must outlive the host that runs this module.
    explicit ProbeModule(std::vector<std::string>* trace) : _trace(trace) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override {
        Vornis::AppHostActionExtensions::AddConfigureAction(
            builder, Vornis::AppHostLayer::CommonServices, "Probe",
            [this](Vornis::IAppHost&) {
                // The state is read when the action runs, not when it is attached, so the entry
                // tells the order reached at run time.
                _trace->push_back(Zentrik::isInitialized() ? "services: sdk ready" : "services: too early");
            },
            "Probe.Configure");
    }
    std::string TypeFullName() const override { return "SdkTests.ProbeModule"; }

private:
    std::vector<std::string>* _trace;
};

class ZentrikModuleTest : public SdkTests::SdkTest {
protected:
    static std::vector<std::string> Names(const std::vector<const Platform::CultureInfo*>& cultures) {
        std::vector<std::string> names;
        for (const auto* culture : cultures) names.push_back(culture->Name());
        return names;
    }
    /// A document whose "_enable_lang" record has these columns ("" for none at all).
    static void TakeDocument(const std::string& enableColumns, const std::string& moreMessages = "") {
        std::string messages;
        if (!enableColumns.empty()) messages = R"({"code":"_enable_lang",)" + enableColumns + "}";
        // The comma goes in only when both parts are present, so either may be left out and the
        // list is still valid JSON.
        if (!moreMessages.empty()) messages += (messages.empty() ? "" : ",") + moreMessages;
        RemoteConfigManager::Instance().ConfigInitialized(R"({"game_messages":[)" + messages + "]}");
    }
};

TEST_F(ZentrikModuleTest, TheHostWaitsForTheSdkBeforeTheCommonServices) {
    std::vector<std::string> trace;
    ZentrikApp::init();
    auto builder = Vornis::AppHost::CreateDefault();
    ZentrikModuleExtensions::AddZentrik(*builder, ZentrikServices::Adapters());
    builder->AddModule(std::make_shared<ProbeModule>(&trace));
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // No frame has been pumped yet, so the host is held at the SDK's step and the probe in the
    // later layer has left no entry.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(trace.empty());
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(trace, std::vector<std::string>{"services: sdk ready"});
    auto provider = Vornis::Ioc::ServiceProviderExtensions::GetService<Wendax::Localization::ILocalizationProvider>(
        host->ServiceContainer());
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->CurrentCulture()->Name(), "en-US");
    EXPECT_FALSE(provider->GetSupportedCultures().empty());
    EXPECT_NE(
        Vornis::Ioc::ServiceProviderExtensions::GetService<Wendax::IAppReviewServiceModule>(host->ServiceContainer()),
        nullptr);
}

TEST_F(ZentrikModuleTest, TheReviewModuleAsksTheSdkOnceUntilTheNextRequest) {
    // The module keeps the SDK's answer: two queries cost one getRateAppStatus call. A new request
    // discards that answer, so the next query raises the count to 2.
    ZentrikAppReviewServiceModule review;
    EXPECT_FALSE(review.HasReviewRequests());
    EXPECT_FALSE(review.HasReviewRequests());
    EXPECT_EQ(Native().Count("getRateAppStatus"), 1u);

    EXPECT_TRUE(review.TryRequestReview());
    EXPECT_EQ(Native().Count("showRateAppPopup"), 1u);
    EXPECT_TRUE(review.HasReviewRequests());  // asked again: the SDK showed its popup
    EXPECT_EQ(Native().Count("getRateAppStatus"), 2u);

    ZentrikAppReviewServiceModule other;
    other.SetReviewed();
    EXPECT_EQ(Native().Calls("showCustomRateAppPopup").at(0).Int(0), 0);
    // SetReviewed leaves a positive answer in this module, so the query needs no native call and
    // the count stays at the 2 reached by the first module.
    EXPECT_TRUE(other.HasReviewRequests());
    EXPECT_EQ(Native().Count("getRateAppStatus"), 2u);
}

TEST_F(ZentrikModuleTest, ACancelledStartUpEndsTheWaitWithoutInitialisingTheProvider) {
    auto module = std::make_shared<ZentrikModule>(ZentrikServices::Adapters());
    auto builder = Vornis::AppHost::CreateDefault();
    builder->AddModule(module);
    auto host = builder->Build();
    Platform::CancellationTokenSource cancel;
    auto run = host->RunAsync(cancel.Token());
    // This test makes no ZentrikApp::init call, and after three frames the run is still waiting,
    // so it is the token that ends it.
    RunFrames(3);
    EXPECT_FALSE(run.IsCompleted());
    cancel.Cancel();
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    // Cancellation may surface as a cancelled task or as an error that carries it; both are
    // accepted.
    EXPECT_TRUE(run.IsCanceled() || Platform::IsCancellation(run.Error()));
    auto provider = Vornis::Ioc::ServiceProviderExtensions::GetService<Wendax::Localization::ILocalizationProvider>(
        host->ServiceContainer());
    ASSERT_NE(provider, nullptr);
    // The provider is registered even though the wait was cut short, so it can be resolved, but
    // its list is empty because Initialize was not reached.
    EXPECT_TRUE(provider->GetSupportedCultures().empty());
}

TEST_F(ZentrikModuleTest, SupportedCulturesFollowTheEnableRecord) {
    struct Case {
        const char* name;
        std::string columns;
        std::vector<std::string> expected;
    };
    // English is supported even without a record. Another language is enabled only when its column
    // holds exactly a plus sign: a leading space or the word yes does not count, so the last row
    // adds only fr-FR. The order is the provider's own, since hi comes before ru in the record but
    // after ru-RU in the result.
    std::vector<Case> cases = {
        {"no record", "", {"en-US"}},
        {"two enabled", R"("text_en":"","text_hi":"+","text_ru":"+")", {"en-US", "ru-RU", "hi"}},
        {"only exact plus", R"("text_ru":" +","text_de":"yes","text_fr":"+")", {"en-US", "fr-FR"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is a singleton, so the document of the previous row is cleared before the
        // next is taken.
        RemoteConfigManager::Instance().ResetForTests();
        TakeDocument(c.columns);
        ZentrikLocalizationProvider provider;
        EXPECT_TRUE(provider.GetSupportedCultures().empty());
        provider.Initialize();
        EXPECT_EQ(Names(provider.GetSupportedCultures()), c.expected);
    }
}

TEST_F(ZentrikModuleTest, AnUnsupportedSdkLanguageFallsBackToEnglishAndTellsTheSdk) {
    TakeDocument("");
    // The SDK starts in Russian, but the document does not enable it. Initialize settles on en-US
    // and writes English back, which keeps the SDK and the game in the same language.
    ZTManager::Instance().CurrentLanguage = ZentrikLanguage::Russian;
    ZTManager::Instance().UpdateInitState(7, 1);
    ZentrikLocalizationProvider provider;
    provider.Initialize();
    EXPECT_EQ(provider.CurrentCulture()->Name(), "en-US");
    EXPECT_EQ(Zentrik::getCurrentLanguage(), ZentrikLanguage::English);
    EXPECT_EQ(Native().Calls("overrideSystemLanguage").at(0).Int(0), 10);
}

TEST_F(ZentrikModuleTest, ChangingCulturesTellsTheSdkAndFallbackTextsCarryTheDefaultCulture) {
    TakeDocument(R"("text_ru":"+")",
                 R"({"code":"title","text_en":"Home","text_ru":""},{"code":"ok","text_en":"OK","text_ru":"Da"})");
    ZTManager::Instance().UpdateInitState(7, 1);
    ZentrikLocalizationProvider provider;
    provider.Initialize();
    const auto& russian = CultureCatalog::GetCulture("ru-RU");
    // German is in the catalog but not enabled by the document, so the change is refused and the
    // SDK is not told.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(CultureCatalog::GetCulture("de-DE")));
    EXPECT_TRUE(provider.TryChangeCurrentCulture(russian));
    EXPECT_EQ(provider.CurrentCulture(), &russian);
    EXPECT_EQ(Zentrik::getCurrentLanguage(), ZentrikLanguage::Russian);
    // Choosing the current culture again succeeds without another native call, so the count stays
    // at 1.
    EXPECT_TRUE(provider.TryChangeCurrentCulture(russian));
    EXPECT_EQ(Native().Count("overrideSystemLanguage"), 1u);

    // The text falls back to English and its culture says en-US although ru-RU is current, so a
    // caller can tell which language it received. An unknown code gives nullopt instead of a
    // placeholder text.
    auto title = provider.GetLocalizedString("title");
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->Value, "Home");
    EXPECT_EQ(title->Culture->Name(), "en-US");
    EXPECT_EQ(provider.GetLocalizedString("ok")->Culture, &russian);
    EXPECT_EQ(provider.GetLocalizedString("missing"), std::nullopt);
    EXPECT_TRUE(provider.HasLocalizedString("ok"));
}

TEST_F(ZentrikModuleTest, LanguagesAndCulturesMapBothWays) {
    EXPECT_EQ(ZentrikLocalizationProvider::GetCultureInfo(ZentrikLanguage::ChineseTraditional)->Name(), "zh-CN");
    EXPECT_EQ(ZentrikLocalizationProvider::GetZentrikLanguage(CultureCatalog::GetCulture("pt-BR")),
              ZentrikLanguage::Portuguese);
    Platform::ConsoleCapture console;
    // A language without a mapping gives nullptr in this direction and nullopt in the other, and
    // both are logged, so callers must test the result before they use it. The message names only
    // the language part of a culture: el-GR is logged as el.
    EXPECT_EQ(ZentrikLocalizationProvider::GetCultureInfo(ZentrikLanguage::Greek), nullptr);
    EXPECT_EQ(console.Count("Language 'Greek' not implemented in localization provider."), 1u);
    EXPECT_EQ(ZentrikLocalizationProvider::GetZentrikLanguage(CultureCatalog::GetCulture("el-GR")), std::nullopt);
    EXPECT_EQ(console.Count("Language 'el' not supported or not implemented in localization provider."), 1u);
}

class BootstrapExtensionTest : public SdkTests::SdkTest {
protected:
    /// One launch: a started logger with a time report, stopped as the host's run would.
    std::vector<Platform::NativeSdk::NativeCall> Launch(const std::string& version) {
        Platform::ApplicationInfo::SetVersion(version);
        // Reloading imitates a new process: the counters have to come back from stored
        // preferences, not from memory.
        Platform::PlayerPrefs::Reload();
        RestartNative({});
        Wendax::Loggers::BootstrapLogger::ResetForTests();
        auto logger = Wendax::Loggers::BootstrapLogger::GetInstanceOrNull();
        logger->AddExtension(std::make_shared<ZentrikBootstrapLoggerExtension>());
        auto report = std::make_shared<Vornis::ApplicationHost::BootstrapTimeReport>();
        report->Start();
        report->GetServiceTimer("Storage")->Start();
        report->GetServiceTimer("Storage")->Stop();
        report->Stop();
        Vornis::BootstrapLoggerExtensions::AddReport(*logger, report);
        // The extension and the finished report are both attached by now, because the
        // services_time event read below has to be out once Stop returns.
        logger->Stop(true, nullptr);
        return Events("services_time");
    }
};

TEST_F(BootstrapExtensionTest, LaunchCountersFollowInstallsAndUpdates) {
    // Makes the SDK count as ready; without this step no launch is counted, as the next test
    // shows.
    ZTManager::Instance().UpdateInitState(7, 1);
    struct Case {
        const char* version;
        int app, versionLaunches, kind;
    };
    for (auto c : std::vector<Case>{{"1.0.0", 1, 1, 1}, {"1.0.0", 2, 2, 0}, {"1.1", 3, 1, 2}, {"1.1.0.7", 4, 2, 0}}) {
        SCOPED_TRACE(c.version);
        auto events = Launch(c.version);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Int(1), c.app);
        EXPECT_EQ(events[0].Int(2), c.versionLaunches);
        EXPECT_EQ(events[0].Int(3), c.kind);
        // With position 0, rfind matches only at the very start, so this checks the prefix and
        // leaves out the measured time, which differs from run to run.
        EXPECT_EQ(events[0].Text(5).rfind(R"({"Storage":)", 0), 0u) << events[0].Text(5);
    }
}

TEST_F(BootstrapExtensionTest, NothingIsCountedBeforeTheSdkIsReady) {
    EXPECT_TRUE(Launch("1.0.0").empty());
    // No key is stored, so a launch without a ready SDK does not use up the first count of an
    // install.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(ZentrikBootstrapLoggerExtension::PreferenceKey));
}

TEST_F(BootstrapExtensionTest, UnreadableCountersStartAgain) {
    ZTManager::Instance().UpdateInitState(7, 1);
    Platform::PlayerPrefs::SetString(ZentrikBootstrapLoggerExtension::PreferenceKey, "{broken");
    // Launch reloads the preferences, so the broken text is saved first; otherwise it could be
    // lost and the test would see an ordinary first launch.
    Platform::PlayerPrefs::Save();
    auto events = Launch("1.0.0");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Int(1), 1);
}

TEST_F(BootstrapExtensionTest, TheServicesReportIsCompactJsonInServiceOrder) {
    Platform::Clock::UseManualTime();
    Vornis::ApplicationHost::BootstrapTimeReport report;
    report.Start();
    auto time = [&](const char* name, double seconds) {
        report.GetServiceTimer(name)->Start();
        Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(seconds));
        report.GetServiceTimer(name)->Stop();
    };
    time("A", 0.5);
    time("B", 1.25);
    // This quarter second belongs to no service but still counts in the total: 0.5 + 1.25 + 0.25 =
    // 2. Manual time keeps the figures exact enough to compare as text.
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(0.25));
    report.Stop();
    ZentrikBootstrapLoggerExtension extension;
    EXPECT_EQ(extension.GetServicesTimeReport(report), R"({"A":0.5,"B":1.25,"TotalTime":2})");
    // A report that was not started gives no JSON at all.
    EXPECT_EQ(extension.GetServicesTimeReport(Vornis::ApplicationHost::BootstrapTimeReport()), std::nullopt);
}

TEST(ZentrikBootstrapLoggerExtension, VersionsHaveThreeComponents) {
    // Absent parts are filled with 0 and a fourth one is cut off, so 1.4 and 1.4.0 come out as the
    // same version.
    for (auto [given, expected] : std::vector<std::pair<std::string, std::string>>{
             {"1.4.2", "1.4.2"}, {"1.4", "1.4.0"}, {"2", "2.0.0"}, {"1.4.2.9", "1.4.2"}, {"", "0.0.0"}}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(ZentrikBootstrapLoggerExtension::ThreeComponentVersion(given), expected);
    }
}

}  // namespace
