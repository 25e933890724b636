/*
 * Checks the host module that registers a development console, captures log lines for it during
 * start-up and initialises it. One group of tests only records which steps the module adds; the
 * others build a real host, run it and look at the service container, the console and the log
 * cache. The cache is shared through a static current instance and counted by references: the
 * module holds one from its early step until the console is initialised, and a log page may hold
 * another. The last tests cover the shorthand that builds the module from a console type, a
 * configuration callback and a predicate.
 */
#include "devconsole/host/DevConsoleModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DevConsoleTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/MultipleTapTrigger.h"
#include "platform/core/Console.h"
#include "platform/input/Input.h"

namespace {

using ConsoleTests::RecordingConsole;
using Vornis::AppHostLayer;
using Vornis::AppHostQueue;
using Vornis::DevConsole::DevConsoleConfig;
using Vornis::DevConsole::DevConsoleModule;
using Vornis::DevConsole::IDevConsole;
namespace Extension = Vornis::DevConsole::DevConsoleModuleExtension;

/// Keeps the actions a module adds, without running anything.
class RecordingBuilder : public Vornis::ApplicationHost::CommonAppHostBuilder {
public:
    // The defaulted comparison covers all four members, so a step in the wrong layer or queue, or
    // under another name, fails the list check.
    struct Step {
        std::string kind;
        AppHostLayer layer;
        AppHostQueue queue;
        std::string name;
        friend bool operator==(const Step&, const Step&) = default;
    };
    // Only the description of the action is kept and the base class is not called, so nothing the
    // module adds can ever run here.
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
        // The predicate holds the fixture's pointer and its own copy of the flag. It is called
        // long after this method returns, so the flag could not be captured by reference, and the
        // module may only run while the fixture lives.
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
    // Gives null when the bound console is of another type, so a test can check both presence and
    // type with one comparison.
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
    // The same three steps are expected either way, because the module does not yet know at this
    // point whether it is enabled.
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
    // Resolving twice must give the same object, otherwise the initialised console would not be
    // the one others receive.
    EXPECT_EQ(console, ResolveConsole());
    // Three steps depend on the answer but the predicate runs once, so the steps cannot disagree
    // if its answer would change during start-up.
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

    // Asks the container itself, so the check does not rest on how resolving a missing service
    // behaves.
    EXPECT_FALSE(host->ServiceContainer().ContainsAbstraction(Platform::Type::Of<IDevConsole>()));
    EXPECT_EQ(nullptr, module->RecordCache());
    // No cache may become current when the console is off, or log lines would be collected with
    // nobody to read them.
    EXPECT_EQ(nullptr, Vornis::DevConsole::EngineLog::LogRecordsCache::Current());
    EXPECT_EQ(nullptr, Vornis::DevConsole::ConsoleUtils::ViewController()) << "no view was made";
    EXPECT_EQ(1, predicateCalls);
}

TEST_F(DevConsoleModuleTest, TheCacheCapturesFromTheCoreStepUntilTheConsoleIsUp) {
    using Vornis::DevConsole::EngineLog::LogRecordsCache;
    // Written before the module's Core step has started the capture, so this line must be missing
    // from the cache.
    Platform::Console::Log("logged before the host ran");
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(true);
    // The logging module is added first, yet its line is captured. The layers decide when steps
    // run, not the order in which modules are added.
    builder->AddModule(std::make_shared<LoggingModule>());
    builder->AddModule(module);
    // A log page's reference, taken while the console initialises, keeps the capture going.
    std::shared_ptr<LogRecordsCache> seen;
    // The hook runs inside the console's initialisation, while the module still holds its
    // reference. The count goes from 1 to 2 there and back to 1 when the module lets go.
    RecordingConsole::initHook = [&] {
        seen = LogRecordsCache::Current();
        if (seen) seen->IncReference();
    };
    auto run = RunHost(*builder);
    // The hook is static and refers to a local variable of this test, so it has to be cleared
    // before the test ends.
    RecordingConsole::initHook = nullptr;
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());
    ASSERT_NE(nullptr, seen);
    EXPECT_EQ(module->RecordCache(), seen);
    EXPECT_EQ(1, seen->ReferenceCount()) << "the module gave its own back";
    EXPECT_TRUE(seen->IsCapturing());
    std::vector<std::string> messages;
    Vornis::DevConsole::EngineLog::LogRecord record;
    while (seen->TryDequeue(record)) messages.push_back(record.Message);
    // The first line must be there and the second must not, which places the start of the capture
    // between them.
    EXPECT_NE(messages.end(), std::find(messages.begin(), messages.end(), "logged during start-up"));
    EXPECT_EQ(messages.end(), std::find(messages.begin(), messages.end(), "logged before the host ran"));
    // This was the last reference. Giving it back ends the capture, and the cache is no longer the
    // current one.
    seen->DecReference();
    EXPECT_EQ(nullptr, LogRecordsCache::Current());
}

TEST_F(DevConsoleModuleTest, WithoutALogPageTheCacheStopsAndEmptiesAtTheEndOfInitialisation) {
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(true);
    builder->AddModule(std::make_shared<LoggingModule>());
    builder->AddModule(module);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());
    ASSERT_NE(nullptr, module->RecordCache());
    // The module's reference was the only one, so the count fell to zero after initialisation. The
    // captured start-up line is dropped with it and does not stay in memory.
    EXPECT_FALSE(module->RecordCache()->IsCapturing());
    EXPECT_EQ(0u, module->RecordCache()->Count());
    EXPECT_EQ(nullptr, Vornis::DevConsole::EngineLog::LogRecordsCache::Current());
}

TEST_F(DevConsoleModuleTest, ModuleGivesBackItsOwnReferenceAlsoWhenTheConsoleFailsToInitialise) {
    using Vornis::DevConsole::EngineLog::LogRecordsCache;
    // Another cache is current first: the module's cache must not be the one released for it.
    auto other = std::make_shared<LogRecordsCache>();
    // Only one cache can be current. As this one holds the place, the module's own cache exists
    // without being current, and a release that went through Current() would hit the wrong object.
    ASSERT_TRUE(other->TrySetAsCurrent());
    other->IncReference();
    RecordingConsole::failInit = true;
    auto builder = Vornis::AppHost::CreateDefault();
    auto module = MakeModule(true);
    builder->AddModule(module);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsFaulted()) << "the initialisation's error propagates";
    ASSERT_NE(nullptr, module->RecordCache());
    // The module has to release its reference on the error path too, or a failed start would leave
    // a reference that nobody gives back.
    EXPECT_EQ(0, module->RecordCache()->ReferenceCount());
    EXPECT_FALSE(module->RecordCache()->IsCapturing());
    // Still the one reference taken above, so the release went to the module's cache and not to
    // the current one.
    EXPECT_EQ(1, other->ReferenceCount());
    EXPECT_TRUE(other->IsCapturing());
    EXPECT_EQ(other, LogRecordsCache::Current());
    // Takes this cache out of the static current place again, so that the next test starts without
    // one.
    other->DecReference();
}

TEST_F(DevConsoleModuleTest, ShorthandAppliesTheConfigurationAndBindsItsTriggers) {
    auto tap = std::make_shared<Vornis::DevConsole::ThreeFingersTapTrigger>();
    int predicateAsked = 0;
    auto builder = Vornis::AppHost::CreateDefault();
    Extension::AddDevConsole<RecordingConsole>(
        *builder, [tap](DevConsoleConfig& config) { config.consoleTriggers.push_back(tap); },
        [&predicateAsked] { return ++predicateAsked > 0; });
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());

    auto console = ResolveConsole();
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(1, predicateAsked);
    // The callback listed one trigger, so the console has exactly that one.
    ASSERT_EQ(1u, console->Triggers().size()) << "a listed trigger keeps the defaults out";
    // The trigger gets its action when it is bound during start-up. Without an enabled action the
    // tap below would do nothing.
    ASSERT_NE(nullptr, tap->Action());
    EXPECT_TRUE(tap->Action()->Enabled());
    EXPECT_FALSE(console->IsOpen());
    // Three touches with different ids appear at once, and the trigger sees them in the frame that
    // runs next.
    Platform::Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}});
    RunFrames(1);
    EXPECT_TRUE(console->IsOpen()) << "the three-finger tap toggles it";
}

TEST_F(DevConsoleModuleTest, ShorthandWithoutPredicateIsEnabled) {
    auto builder = Vornis::AppHost::CreateDefault();
    // Neither a configuration callback nor a predicate is given, so a missing predicate has to
    // count as yes.
    Extension::AddDevConsole<RecordingConsole>(*builder);
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted() && !run.IsFaulted());
    EXPECT_NE(nullptr, ResolveConsole());
}

}  // namespace
