/*
 * Exercises the review service on its own and as registered in a host. Run takes a config with an
 * optional filter and an optional platform module: the module decides whether the service is
 * enabled, and the filter can only narrow that. Some tests build a service directly, while others
 * let RunHost carry the builder extensions through to the shared instance. The package id is set
 * before each test because the store links are built from it.
 */
#include "services/review/AppReviewService.h"

#include <gtest/gtest.h>

#include <memory>

#include "ReviewTestSupport.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/HostRun.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Console.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/mobile/AppStore.h"
#include "services/review/AppReviewServiceModuleExtensions.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Wendax;
using Platform::Mobile::AppStore;
using ReviewTests::RecordingReviewModule;

class AppReviewServiceTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Platform::ApplicationInfo::SetPackageId("com.example.mover"); }

    /// Builds and runs a host made by `arrange` to its end.
    std::shared_ptr<Vornis::IAppHost> RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange) {
        return TestSupport::RunHostToEnd(arrange);
    }

    std::shared_ptr<RecordingReviewModule> module = std::make_shared<RecordingReviewModule>();
};

TEST_F(AppReviewServiceTest, RequestsNeedAModuleAndTheFiltersConsent) {
    struct Case {
        const char* name;
        bool withModule;
        std::function<bool()> filter;
        bool enabled;
        bool allowed;
    };
    // A null filter counts as consent, while a filter that returns true cannot make up for a
    // missing module.
    const Case cases[] = {
        {"module, no filter", true, nullptr, true, true},
        {"module, filter allows", true, [] { return true; }, true, true},
        {"module, filter refuses", true, [] { return false; }, true, false},
        {"no module, no filter", false, nullptr, false, false},
        {"no module, filter allows", false, [] { return true; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts both counters at 0. In the rows without a module it
        // is not handed to the service, so its counts have to stay there.
        auto recording = std::make_shared<RecordingReviewModule>();
        AppReviewService service;
        service.Run({"123", c.filter}, c.withModule ? recording : nullptr);
        EXPECT_TRUE(service.IsReady());
        EXPECT_EQ(c.enabled, service.IsEnabled());
        EXPECT_EQ(c.allowed, service.IsReviewRequestAllowed());
        EXPECT_EQ(c.allowed, service.TryRequestReview());
        EXPECT_EQ(c.allowed ? 1 : 0, recording->requests) << "a refused request never reaches the platform";
        // SetReviewed does not ask the filter: in the refusing row it still reaches the module
        // once.
        service.SetReviewed();
        EXPECT_EQ(c.enabled ? 1 : 0, recording->reviewed);
    }
}

TEST_F(AppReviewServiceTest, PendingRequestsAreThePlatformsAnswerOnceRun) {
    module->hasRequests = true;
    AppReviewService service;
    EXPECT_FALSE(service.HasReviewRequests()) << "nothing is known before Run";
    EXPECT_FALSE(service.IsReady());
    service.Run({}, module);
    EXPECT_TRUE(service.HasReviewRequests());
    // The config given to Run is empty, so no filter intervenes and the refusal can only come from
    // the module.
    module->requestSucceeds = false;
    EXPECT_FALSE(service.TryRequestReview()) << "the platform's own refusal is passed on";
}

TEST_F(AppReviewServiceTest, TheStorePageFallsBackToTheWebPageAndLogsOnlyWhenBothFail) {
    struct Case {
        const char* name;
        bool storeApp;
        bool browser;
        std::vector<std::string> opened;
        std::size_t errors;
    };
    const std::string deepLink = "market://details?id=com.example.mover";
    const std::string webPage = "https://play.google.com/store/apps/details?id=com.example.mover";
    // The deep link is tried first and the web page only after that has failed, so at most one
    // link is opened. With neither scheme available the list stays empty and a single error is
    // logged.
    const Case cases[] = {
        {"store app installed", true, true, {deepLink}, 0},
        {"no store app", false, true, {webPage}, 0},
        {"nothing opens links", false, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scheme settings and opened links are static state in AppStore, so links from an earlier
        // row could show up in this one without the reset.
        AppStore::Reset();
        AppStore::SetSchemeAvailable("market", c.storeApp);
        AppStore::SetSchemeAvailable("https", c.browser);
        Platform::ConsoleCapture console;
        AppReviewService service;
        service.OpenApplicationPage();
        EXPECT_EQ(c.opened, AppStore::OpenedUrls());
        EXPECT_EQ(c.errors, console.Count("Failed to open app store page."));
        EXPECT_EQ(c.errors, console.Entries().size()) << "a failed deep link alone is not logged";
    }
}

TEST_F(AppReviewServiceTest, TheStoreLinksEscapeThePackageId) {
    Platform::ApplicationInfo::SetPackageId("a b&c");
    // A bare ampersand would end the id parameter early, so it becomes %26, and the space becomes
    // %20.
    EXPECT_EQ("market://details?id=a%20b%26c", AppReviewService::DeepLinkUrl());
}

TEST_F(AppReviewServiceTest, TheModuleRegistersTheSharedServiceWithThePlatformModuleOfTheContainer) {
    bool configured = false;
    auto host =
        RunHost([&](Vornis::IAppHostBuilder& builder) {
            // The recorder is bound before the fallback is added, and IsEnabled further down shows
            // that the fallback does not displace it.
            Vornis::AppHostActionExtensions::AddConfigureAction(builder, "PlatformReview", [&](Vornis::IAppHost& h) {
                Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<RecordingReviewModule>(
                    h.ServiceContainer(), module)
                    .BindTo<IAppReviewServiceModule>()
                    .AsSingleton();
            });
            AppReviewServiceModuleExtensions::AddAppReviewServiceFallback(builder);
            AppReviewServiceModuleExtensions::AddAppReviewService(builder, [&](AppReviewServiceConfig& config) {
                configured = true;
                config.ReviewRequestsFilter = [] { return false; };
            });
        });
    auto registered = Vornis::Ioc::ServiceProviderExtensions::GetService<IAppReviewService>(host->ServiceContainer());
    // The container hands out the same object as the static Instance, so callers of either share
    // one state.
    EXPECT_EQ(AppReviewService::Instance(), registered);
    EXPECT_TRUE(configured);
    EXPECT_TRUE(registered->IsEnabled());
    EXPECT_FALSE(registered->TryRequestReview()) << "the configured filter is in force";
    EXPECT_EQ(0, module->requests);

    AppReviewService other;
    other.Run({});
    EXPECT_TRUE(other.IsEnabled()) << "without a module given, the attached host's is taken";
}

TEST_F(AppReviewServiceTest, AFallbackWithoutPlatformModuleIsReadyButDisabled) {
    // AddAppReviewService is not called here. The fallback is enough to make the shared service
    // ready, and with no module bound it answers false about pending requests.
    RunHost([](Vornis::IAppHostBuilder& b) { AppReviewServiceModuleExtensions::AddAppReviewServiceFallback(b); });
    EXPECT_TRUE(AppReviewService::Instance()->IsReady());
    EXPECT_FALSE(AppReviewService::Instance()->IsEnabled());
    EXPECT_FALSE(AppReviewService::Instance()->HasReviewRequests());
}

}  // namespace
