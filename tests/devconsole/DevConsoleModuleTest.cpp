#include "devconsole/DevConsoleModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DevConsoleTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "devconsole/OverlayButtonTrigger.h"
#include "platform/core/Console.h"

namespace {

using ConsoleTests::RecordingConsole;
using Vornis::AppHostLayer;
using Vornis::AppHostQueue;
using Vornis::DevConsole::DevConsoleConfig;
using Vornis::DevConsole::DevConsoleModule;
using Vornis::DevConsole::IDevConsole;
using Vornis::DevConsole::OverlayButtonTrigger;
namespace Extension = Vornis::DevConsole::DevConsoleModuleExtension;

/// Keeps the actions a module adds, without running anything.
class RecordingBuilder : public Vornis::ApplicationHost::CommonAppHostBuilder {
public:
    struct Step {
        std::string kind;
        AppHostLayer layer;
        AppHostQueue queue;
        std::string name;
        friend bool operator==(const Step&, const Step&) = default;
    };
    Vornis::IAppHostBuilder& AddConfigureAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        steps.push_back({"configure", action->Layer(), action->Queue(), action->ServiceName()});
        return *this;
    }
    Vornis::IAppHostBuilder& AddRunAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        steps.push_back({"run", action->Layer(), action->Queue(), action->ServiceName()});
        return *this;
    }
    std::vector<Step> steps;
};

/// Logs a line from a step of a layer between Core and CommonServices.
class LoggingModule : public Vornis::IAppHostModule {
public:
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override {
        Vornis::AppHostActionExtensions::AddConfigureAction(
            builder, AppHostLayer::Environment, [](Vornis::IAppHost&) { Platform::Console::Log("logged during start-up"); },
            "Tests.LoggingModule.Configure");
    }
};

class DevConsoleModuleTest : public ConsoleTests::ConsoleTest {
protected:
    /// A module for RecordingConsole whose predicate answers `enabled` and counts its calls.
    std::shared_ptr<DevConsoleModule> MakeModule(bool enabled) {
        return std::make_shared<DevConsoleModule>(
            std::make_shared<DevConsoleConfig>(),
            [](Vornis::Ioc::IServiceContainer& container) {
                Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<RecordingConsole>(container)
                    .ExclusivelyBindTo<IDevConsole>()
                    .AsSingleton();
            },
            [this, enabled] {
                ++predicateCalls;
                return enabled;
            });
    }
    std::shared_ptr<RecordingConsole> ResolveConsole() {
        return std::dynamic_pointer_cast<RecordingConsole>(
            Vornis::Ioc::ServiceProviderExtensions::GetService<IDevConsole>(host->ServiceContainer()));
    }

    int predicateCalls = 0;
};

TEST_F(DevConsoleModuleTest, AddsThreeNamedStepsWhetherEnabledOrNot) {
    const std::vector<RecordingBuilder::Step> expected = {
        {"configure", AppHostLayer::Core, AppHostQueue::Main, "Dev Console"},
        {"configure", AppHostLayer::CommonServices, AppHostQueue::Main, "Dev Console"},
        {"run", AppHostLayer::CommonServices, AppHostQueue::Main, "Dev Console"},
    };
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        RecordingBuilder builder;
        builder.AddModule(MakeModule(enabled));
        EXPECT_EQ(expected, builder.steps);
    }
    EXPECT_EQ(0, predicateCalls) << "the predicate is asked when the steps run, not when they are added";
}

TEST_F(DevConsoleModuleTest, EnabledConsoleIsRegisteredAsSingletonAndInitialised) {
    auto builder = Vornis::AppHost::CreateDefault();
    builder->AddModule(MakeModule(true));
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());

    auto console = ResolveConsole();
    ASSERT_NE(nullptr, console);
    EXPECT_TRUE(console->IsInitialized());
    EXPECT_EQ(console, ResolveConsole());
    EXPECT_EQ(1, predicateCalls);
}

TEST_F(DevConsoleModuleTest, DisabledConsoleRegistersAndCapturesNothing) {
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(false);
    builder->AddModule(module);
    builder->AddModule(std::make_shared<LoggingModule>());
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());

    EXPECT_FALSE(host->ServiceContainer().ContainsAbstraction(Platform::Type::Of<IDevConsole>()));
    EXPECT_FALSE(module->RecordCache().IsCapturing());
    EXPECT_EQ(1, predicateCalls);
}

TEST_F(DevConsoleModuleTest, ConsoleGetsLinesLoggedSinceStartUpAndTheCacheIsReleased) {
    Platform::Console::Log("logged before the host ran");
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(true);
    builder->AddModule(std::make_shared<LoggingModule>());
    builder->AddModule(module);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());

    auto console = ResolveConsole();
    ASSERT_NE(nullptr, console);
    const auto& seen = console->recordsAtInit;
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), "logged during start-up"));
    EXPECT_EQ(seen.end(), std::find(seen.begin(), seen.end(), "logged before the host ran"));

    EXPECT_FALSE(module->RecordCache().IsCapturing());
    EXPECT_TRUE(module->RecordCache().Entries().empty());

    Platform::Console::Log("logged after start-up");
    auto records = console->Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ("logged after start-up", records.back().Message) << "the console keeps its own log from then on";
}

TEST_F(DevConsoleModuleTest, CacheIsReleasedWhenTheConsoleFailsToInitialise) {
    RecordingConsole::failInit = true;
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(true);
    builder->AddModule(module);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_FALSE(module->RecordCache().IsCapturing());
}

TEST_F(DevConsoleModuleTest, ShorthandAppliesTheConfigurationAndTheConsolePollsItsTriggers) {
    auto button = std::make_shared<OverlayButtonTrigger>();
    int predicateAsked = 0;
    auto builder = Vornis::AppHost::CreateDefault();
    Extension::AddDevConsole<RecordingConsole>(
        *builder, [button](DevConsoleConfig& config) { config.consoleTriggers.push_back(button); },
        [&predicateAsked] { return ++predicateAsked > 0; });
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());

    auto console = ResolveConsole();
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(1, predicateAsked);
    EXPECT_FALSE(console->IsOpen());
    button->Press();
    RunFrames(1);
    EXPECT_TRUE(console->IsOpen()) << "the host object polls the triggers every frame";
}

TEST_F(DevConsoleModuleTest, ShorthandWithoutPredicateIsEnabled) {
    auto builder = Vornis::AppHost::CreateDefault();
    Extension::AddDevConsole<RecordingConsole>(*builder);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());
    EXPECT_NE(nullptr, ResolveConsole());
}

}  // namespace
