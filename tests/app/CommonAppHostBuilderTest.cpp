/*
 * Tests what the default host builder accepts and refuses, how it replaces a bootstrap logger and
 * times named services, and how a host becomes the attached one. Hosts come from
 * AppHost::CreateDefault. A run whose steps never wait is finished when RunAsync returns, so only
 * the timing test has to drive the loop.
 */
#include "app/CommonAppHostBuilder.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "app/BootstrapTimeReport.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/runtime/Awaitables.h"

using namespace Vornis;
using namespace HostTests;

// Gives these tests a suite name of their own; the setup is that of HostTest.
class CommonAppHostBuilderTest : public HostTest {};

TEST_F(CommonAppHostBuilderTest, TheSameModuleObjectTwiceNeedsAllowMultiple) {
    std::vector<std::string> trace;
    auto builder = AppHost::CreateDefault();
    auto module = std::make_shared<TraceModule>("m", AppHostLayer::CommonServices, &trace);
    builder->AddModule(module);
    try {
        builder->AddModule(module);
        FAIL() << "expected an error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Module 'HostTests.TraceModule' already exists.");
    }
    // This adds the module's steps a second time, hence the two configures counted below. Had the
    // refused call left its steps behind, there would be three.
    builder->AddModule(module, AddModuleOptions::AllowMultiple);
    // A different object of the same class needs no option: duplicates are told by object, not by
    // type.
    builder->AddModule(std::make_shared<TraceModule>("other", AppHostLayer::CommonServices, &trace));
    // A null module is ignored, not an error.
    builder->AddModule(nullptr);
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "m.configure"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "other.configure"), 1);
}

TEST_F(CommonAppHostBuilderTest, RejectsUnknownQueuesAndActionsWithoutFunction) {
    auto builder = AppHost::CreateDefault();
    try {
        // The cast makes a queue value the builder does not know, to reach its check at run time.
        // The error comes when the action is added, before anything is built.
        builder->AddRunAction(std::make_shared<AppHostAction>(AppHostLayer::Core, static_cast<AppHostQueue>(7), "x",
                                                              [](IAppHost&) {}));
        FAIL() << "expected an error";
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Queue '7' not supported.");
    }
    try {
        // An empty function is refused by the action's own constructor, so no builder takes part.
        AppHostAction action(AppHostLayer::Core, AppHostAction::Function{});
        FAIL() << "expected an error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
    builder->AddRunAction(nullptr);  // ignored
}

TEST_F(CommonAppHostBuilderTest, ASecondBootstrapLoggerStopsTheFirst) {
    auto first = std::make_shared<RecordingBootstrapLogger>();
    auto second = std::make_shared<RecordingBootstrapLogger>();
    // Set before the hand-over, so that the builder finds this logger already started.
    second->running = true;
    auto builder = AppHost::CreateDefault();
    builder->SetBootstrapLogger(first);
    EXPECT_EQ(first->starts, 1);
    builder->SetBootstrapLogger(second);
    // The replaced logger is stopped exactly once, as canceled and not as a success.
    ASSERT_EQ(first->stops.size(), 1u);
    EXPECT_FALSE(first->stops[0].success);
    EXPECT_EQ(Platform::ErrorTypeName(first->stops[0].error), "System.OperationCanceledException");
    EXPECT_EQ(Platform::ErrorMessage(first->stops[0].error), "Logger canceled.");
    EXPECT_EQ(second->starts, 0);  // already running: not restarted
}

TEST_F(CommonAppHostBuilderTest, ActionsWithOneServiceNameAreTimedTogether) {
    auto logger = std::make_shared<RecordingBootstrapLogger>();
    auto builder = AppHost::CreateDefault();
    builder->SetBootstrapLogger(logger);
    using namespace AppHostActionAsyncExtensions;
    auto wait = [](double ms) {
        return [ms](IAppHost&, Platform::CancellationToken) -> Platform::Task<void> {
            co_await Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(ms));
        };
    };
    AddConfigureAction(*builder, AppHostLayer::Core, "Svc", wait(100));
    AddRunAction(*builder, AppHostLayer::CommonServices, "Svc", wait(200));
    AddRunAction(*builder, AppHostLayer::CommonServices, "Other", wait(50));
    AddRunAction(*builder, AppHostLayer::CommonServices, wait(1000));  // unnamed: not timed
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    // The waits follow one another: 100 + 200 + 50 + 1000 = 1350 ms. The rest of the 2000 ms
    // leaves room for rounding up to frames.
    Loop().RunFor(2000);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    auto report = BootstrapLoggerExtensions::GetReport<ApplicationHost::BootstrapTimeReport>(*logger);
    ASSERT_TRUE(report && report->Services());
    auto& services = *report->Services();
    // Svc has one entry for its two actions, although they sit on different layers.
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[0].first, "Svc");
    EXPECT_EQ(services[1].first, "Other");
    // Each wait ends on the first frame at or after its deadline (frames of 1/60 s).
    EXPECT_NEAR(services[0].second.TotalMilliseconds(), 300, 34);
    // A wait can overshoot by one frame, about 16.7 ms: hence 17 here, and 34 for the two waits of
    // Svc.
    EXPECT_NEAR(services[1].second.TotalMilliseconds(), 50, 17);
    // The total also covers the unnamed wait of 1000 ms, which no service entry shows.
    EXPECT_GE(report->TotalTime().TotalMilliseconds(), 1350);
}

TEST_F(CommonAppHostBuilderTest, AttachingTwiceIsSilentAndASecondHostFails) {
    auto first = AppHost::CreateDefault()->Build();
    auto second = AppHost::CreateDefault()->Build();
    AppHost::AttachAppHost(first);
    AppHost::AttachAppHost(first);
    EXPECT_EQ(AppHost::Instance(), first.get());
    // The attached host can also be resolved as a service from the container.
    auto resolved = Ioc::ServiceProviderExtensions::GetRequiredService<IAppHost>(AppHost::ServiceContainer());
    EXPECT_EQ(resolved.get(), first.get());
    try {
        AppHost::AttachAppHost(second);
        FAIL() << "expected an error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Another application host is already attached.");
    }
    // Running the second host reports the failure through the task instead of throwing here.
    auto run = AppHostExtensions::RunAsync(*second);
    EXPECT_TRUE(run.IsFaulted());
}

TEST_F(CommonAppHostBuilderTest, WithoutAHostTheContainerIsAnError) {
    // Holds only if no earlier test has left a host attached.
    EXPECT_EQ(AppHost::Instance(), nullptr);
    EXPECT_THROW(AppHost::ServiceContainer(), Platform::InvalidOperationException);
}
