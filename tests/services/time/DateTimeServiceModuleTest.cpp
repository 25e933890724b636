/*
 * Tests how the clock is added to an application host: which implementation is registered, how the
 * configuration action is applied and when start-up fails. Each test builds a host, drives its run
 * by frames where it has to wait, and then inspects the registered service or the configuration.
 * The counter `configured` and the provider's call count tell whether a given action ran and how
 * many synchronisations reached the provider.
 */
#include "services/time/DateTimeServiceModule.h"

#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/records/WenGameSettings.h"
#include "services/time/DateTimeService.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/DateTimeService_Stub.h"
#include "services/time/DateTimeServiceModuleExtensions.h"

namespace {

using ClockTests::Answer;
using ClockTests::FakeProvider;
using Wendax::Timing::DateTimeService;
using Wendax::Timing::DateTimeServiceConfig;
using Wendax::Timing::DateTimeServiceModule;
using Wendax::Timing::IDateTimeService;

class DateTimeServiceModuleTest : public ClockTests::ClockTest {
protected:
    // Each run of the returned action raises the counter and adds the same shared provider, so the
    // counts add up across the hosts of one test.
    std::function<void(DateTimeServiceConfig&)> WithProvider() {
        return [this](DateTimeServiceConfig& c) {
            ++configured;
            c.Providers.push_back(provider);
        };
    }
    // Stops after 100 frames without failing, so callers have to check how the run ended.
    void RunToEnd(Platform::Task<void>& run) {
        for (int frame = 0; frame < 100 && !run.IsCompleted(); ++frame) RunFrames(1);
    }
    // Reads the container of the current `host`, so a host must have been built first.
    IDateTimeService& Registered() {
        return *Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<IDateTimeService>(host->ServiceContainer());
    }

    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>(std::vector<Answer>{Answer::AtSeconds(0)});
    int configured = 0;
};

TEST_F(DateTimeServiceModuleTest, DisabledServiceIsTheStub) {
    auto run = StartHost([](DateTimeServiceConfig& c) { c.Enabled = false; });
    // No frames are run before this check: a disabled service has nothing to wait for.
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    auto& service = Registered();
    ASSERT_NE(nullptr, dynamic_cast<Wendax::Timing::DateTimeService_Stub*>(&service));
    EXPECT_FALSE(service.IsEnabled());
    // The stub counts as ready though it is neither enabled nor synchronised, so code that waits
    // for readiness can go on.
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsSynchronized());
    EXPECT_EQ(DeviceNow(), service.UtcNow());
    EXPECT_TRUE(service.SynchronizeAsync().IsCompletedSuccessfully());
    auto verified = service.GetVerifiedDateTimeAsync(true);
    ASSERT_TRUE(verified.IsCompletedSuccessfully());
    // Even a forced request yields an empty result, because the stub has no verified time to give.
    EXPECT_FALSE(verified.Result().has_value());
}

TEST_F(DateTimeServiceModuleTest, BuildKindChoosesTheImplementation) {
    using Wendax::BuildConfiguration;
    for (auto build : {BuildConfiguration::Release, BuildConfiguration::Staging, BuildConfiguration::Development}) {
        SCOPED_TRACE(static_cast<int>(build));
        // Staging gets the development clock as well; only Release goes without it.
        bool development = build != BuildConfiguration::Release;
        Vornis::AppHost::ResetForTests();
        Wendax::WenGameSettings<>::Instance()->SetBuildConfiguration(build);
        auto run = StartHost(WithProvider());
        RunToEnd(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
        auto& service = Registered();
        // This cast succeeds for all three builds, since the development service is also a runtime
        // service. The next check tells them apart.
        EXPECT_NE(nullptr, dynamic_cast<Wendax::Timing::DateTimeService_Runtime*>(&service));
        EXPECT_EQ(development, dynamic_cast<Wendax::Timing::DateTimeService_Dev*>(&service) != nullptr);
        EXPECT_EQ(&service, DateTimeService::Instance());
        EXPECT_TRUE(service.IsReady());
        EXPECT_TRUE(service.IsSynchronized());
    }
}

TEST_F(DateTimeServiceModuleTest, MissingProvidersFailStartUp) {
    // The action leaves the provider list empty, and the error arrives through the faulted run
    // rather than as an exception from StartHost.
    auto run = StartHost([](DateTimeServiceConfig&) {});
    RunToEnd(run);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ("Providers required.", Platform::ErrorMessage(run.Error()));
}

TEST_F(DateTimeServiceModuleTest, GivenConfigurationIsEditedByTheAction) {
    auto given = std::make_shared<DateTimeServiceConfig>();
    // With a zero timeout start-up does not wait for an answer, so the run can be checked below
    // without any frames.
    given->SyncOnStartTimeout = Platform::TimeSpan::Zero();
    auto builder = Vornis::AppHost::CreateDefault();
    Wendax::Timing::DateTimeServiceModuleExtensions::AddDateTimeService(*builder, given, WithProvider());
    host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The provider shows up in `given` itself, so the action edits the caller's object and not a
    // copy.
    EXPECT_EQ(1u, given->Providers.size());
    EXPECT_EQ(1, configured);
}

TEST_F(DateTimeServiceModuleTest, FallbackActsOnlyWithoutAnotherClock) {
    // Shared because the action holding it is stored in a host that belongs to the fixture and
    // outlives this test's locals.
    auto fallbackCalls = std::make_shared<int>(0);
    auto fallback = [this, fallbackCalls](bool withMain) {
        auto builder = Vornis::AppHost::CreateDefault();
        builder->AddModule(std::make_shared<DateTimeServiceModule>(
            nullptr,
            [this, fallbackCalls](DateTimeServiceConfig& c) {
                ++*fallbackCalls;
                c.Providers.push_back(provider);
            },
            true));
        // The main clock is added after the fallback, so the fallback has to give way regardless
        // of the order of registration.
        if (withMain) Wendax::Timing::DateTimeServiceModuleExtensions::AddDateTimeService(*builder, WithProvider());
        host = builder->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        RunToEnd(run);
        return run.IsCompletedSuccessfully();
    };
    EXPECT_TRUE(fallback(true));
    EXPECT_EQ(0, *fallbackCalls);
    EXPECT_EQ(1, configured);
    // Both actions would use this same provider, so a single call shows that just one clock
    // synchronised.
    EXPECT_EQ(1, provider->Calls());

    Vornis::AppHost::ResetForTests();
    EXPECT_TRUE(fallback(false));
    EXPECT_EQ(1, *fallbackCalls);
    EXPECT_TRUE(Registered().IsSynchronized());
}

}  // namespace
