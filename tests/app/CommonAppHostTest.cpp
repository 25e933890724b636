/*
 * Runs complete hosts from the default builder and checks the order of their steps, then waiting,
 * failure, cancellation, logging, scene objects and scene loading. Most tests let the steps push
 * names into a local vector and compare it with the expected sequence. RunAsync carries on in the
 * caller until a step waits, so a host of plain steps is finished on return, while waiting ones
 * need frames to be run. The steps capture locals by reference, so these must outlive the run.
 */
#include "app/CommonAppHost.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "app/AppHostSceneObjectExtensions.h"
#include "app/EngineLoadSceneAction.h"
#include "platform/core/Console.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/scene/SceneManager.h"
#include "platform/runtime/Awaitables.h"

using namespace Vornis;
using namespace HostTests;
using Platform::Task;

namespace {

// Two implementations of one interface let a test see which registration won. The virtual
// destructor makes the type polymorphic, as the dynamic_cast on the result requires.
struct IMarker {
    virtual ~IMarker() = default;
};
struct MarkerA : IMarker {};
struct MarkerB : IMarker {};

}  // namespace

// Gives the host tests their own suite name; the setup comes from HostTest.
class CommonAppHostTest : public HostTest {};

TEST_F(CommonAppHostTest, LayersRunHighestFirstWithConfigureBeforeRun) {
    std::vector<std::string> trace;
    auto builder = AppHost::CreateDefault();
    // The modules are added out of layer order on purpose, so only the layer can explain the
    // sequence. Two of them share CommonServices to show the order within a layer.
    builder->AddModule(std::make_shared<TraceModule>("app", AppHostLayer::Application, &trace));
    builder->AddModule(std::make_shared<TraceModule>("services", AppHostLayer::CommonServices, &trace));
    builder->AddModule(std::make_shared<TraceModule>("core", AppHostLayer::Core, &trace));
    builder->AddModule(std::make_shared<TraceModule>("modules", AppHostLayer::CommonServiceModules, &trace));
    builder->AddModule(std::make_shared<TraceModule>("env", AppHostLayer::Environment, &trace));
    builder->AddModule(std::make_shared<TraceModule>("services2", AppHostLayer::CommonServices, &trace));
    auto host = builder->Build();
    auto run = AppHostExtensions::RunAsync(*host);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Within a layer all configure steps precede the run steps: services2.configure comes before
    // services.run. Across layers this does not hold: core.run comes before env.configure, so a
    // run step cannot count on the configuration of a lower layer.
    EXPECT_EQ(trace, (std::vector<std::string>{"core.configure", "core.run", "env.configure", "env.run",
                                               "modules.configure", "modules.run", "services.configure",
                                               "services2.configure", "services.run", "services2.run",
                                               "app.configure", "app.run"}));
}

TEST_F(CommonAppHostTest, FallbackStepsRunInReverseAfterTheMainSteps) {
    std::vector<std::string> trace;
    auto builder = AppHost::CreateDefault();
    // A is added first of all and still comes last in its layer: the backward queue runs after the
    // main one and in reverse order of adding, so B goes before A.
    builder->AddModule(std::make_shared<TraceModule>("A", AppHostLayer::CommonServices, &trace, AppHostQueue::Backward));
    builder->AddModule(std::make_shared<TraceModule>("main1", AppHostLayer::CommonServices, &trace));
    builder->AddModule(std::make_shared<TraceModule>("B", AppHostLayer::CommonServices, &trace, AppHostQueue::Backward));
    builder->AddModule(std::make_shared<TraceModule>("main2", AppHostLayer::CommonServices, &trace));
    builder->AddModule(std::make_shared<TraceModule>("lower", AppHostLayer::Application, &trace));
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The queues alternate by phase: the backward configures are done before the first main run. A
    // main run step can therefore already use what a fallback has registered. The Application
    // layer starts only after both queues are finished.
    EXPECT_EQ(trace, (std::vector<std::string>{"main1.configure", "main2.configure", "B.configure", "A.configure",
                                               "main1.run", "main2.run", "B.run", "A.run", "lower.configure",
                                               "lower.run"}));
}

TEST_F(CommonAppHostTest, FallbackConfigureFindsTheMainRegistration) {
    auto builder = AppHost::CreateDefault();
    using namespace AppHostActionExtensions;
    bool fallbackRegistered = false;
    // The fallback is added before the main action, so finding the marker cannot be due to the
    // order of adding, only to the queue.
    AddConfigureAction(*builder, AppHostQueue::Backward, "Marker", [&](IAppHost& host) {
        if (host.ServiceContainer().ContainsAbstraction(Platform::Type::Of<IMarker>())) return;
        Ioc::ServiceFluentDescriptorExtensions::CreateService<MarkerB>(host.ServiceContainer())
            .ExclusivelyBindTo<IMarker>()
            .AsSingleton();
        // Reached only when the check above found no registration, so the flag staying false
        // proves that the fallback stepped aside.
        fallbackRegistered = true;
    });
    AddConfigureAction(*builder, "Marker", [](IAppHost& host) {
        Ioc::ServiceFluentDescriptorExtensions::CreateService<MarkerA>(host.ServiceContainer())
            .ExclusivelyBindTo<IMarker>()
            .AsSingleton();
    });
    auto host = builder->Build();
    auto run = AppHostExtensions::RunAsync(*host);
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    EXPECT_FALSE(fallbackRegistered);
    auto marker = Ioc::ServiceProviderExtensions::GetService<IMarker>(host->ServiceContainer());
    // The cast tells the two implementations apart; a result that is merely not null would not
    // show which one was bound.
    EXPECT_NE(dynamic_cast<MarkerA*>(marker.get()), nullptr);
}

TEST_F(CommonAppHostTest, AsyncStepsAreAwaitedInOrder) {
    std::vector<std::string> trace;
    auto builder = AppHost::CreateDefault();
    using namespace AppHostActionAsyncExtensions;
    // After a wait the coroutine still reaches trace through the closure, not through its own
    // frame, so the stored function must live until the step has ended.
    AddRunAction(*builder, "slow", [&](IAppHost&, Platform::CancellationToken) -> Task<void> {
        trace.push_back("slow.start");
        co_await Platform::NextFrame();
        co_await Platform::NextFrame();
        trace.push_back("slow.end");
    });
    AppHostActionExtensions::AddRunAction(*builder, [&](IAppHost&) { trace.push_back("next"); });
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    // Only the part before the first wait has run; the next step has not been started.
    EXPECT_EQ(trace, (std::vector<std::string>{"slow.start"}));
    // One frame for each NextFrame. The following step needs no frame of its own: it runs as soon
    // as the slow one ends.
    RunFrames(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"slow.start", "slow.end", "next"}));
}

TEST_F(CommonAppHostTest, AFailingStepStopsTheRunAndTheLogger) {
    std::vector<std::string> trace;
    auto logger = std::make_shared<RecordingBootstrapLogger>();
    auto builder = AppHost::CreateDefault();
    builder->SetBootstrapLogger(logger);
    using namespace AppHostActionExtensions;
    AddConfigureAction(*builder, AppHostLayer::Core, "first", [&](IAppHost&) { trace.push_back("first"); });
    AddRunAction(*builder, AppHostLayer::Core, "boom", [](IAppHost&) { throw Platform::InvalidOperationException("boom"); });
    // One step after the failure on the same layer and one on a lower layer: neither may run.
    AddRunAction(*builder, AppHostLayer::Core, "after", [&](IAppHost&) { trace.push_back("after"); });
    AddRunAction(*builder, AppHostLayer::Application, "later", [&](IAppHost&) { trace.push_back("later"); });
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    // The exception of the step ends up in the task and does not escape from RunAsync.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(Platform::ErrorMessage(run.Error()), "boom");
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    ASSERT_EQ(logger->stops.size(), 1u);
    EXPECT_FALSE(logger->stops[0].success);
    // The logger is stopped with the same error that the task carries.
    EXPECT_EQ(logger->stops[0].error, run.Error());
    EXPECT_EQ(logger->reports, nullptr);  // no time report after a failure
    EXPECT_EQ(std::count(logger->lines.begin(), logger->lines.end(), "= AppHost Running Complete"), 0);
}

TEST_F(CommonAppHostTest, CancellationIsCheckedAfterEachAction) {
    Platform::CancellationTokenSource source;
    std::vector<std::string> trace;
    auto builder = AppHost::CreateDefault();
    using namespace AppHostActionExtensions;
    // The action cancels from inside the run, so the token is still clear at the start. The action
    // itself finishes normally; its successor is not started.
    AddRunAction(*builder, [&](IAppHost&) { trace.push_back("cancels"); source.Cancel(); });
    AddRunAction(*builder, [&](IAppHost&) { trace.push_back("never"); });
    auto run = builder->Build()->RunAsync(source.Token());
    // Cancellation ends the task as canceled, which is distinct from faulted.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(trace, (std::vector<std::string>{"cancels"}));
}

TEST_F(CommonAppHostTest, LogsEveryStepAndAddsTheTimeReport) {
    auto logger = std::make_shared<RecordingBootstrapLogger>();
    auto builder = AppHost::CreateDefault();
    builder->SetBootstrapLogger(logger);
    std::vector<std::string> trace;
    builder->AddModule(std::make_shared<TraceModule>("svc", AppHostLayer::CommonServices, &trace));
    using namespace AppHostActionExtensions;
    // The last argument only names the action for the log. It is no service name, so the execute
    // line below has no Service part.
    AddRunAction(*builder, AppHostLayer::Core, [](IAppHost&) {}, "Tests.Anonymous.Run");
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The first four lines are written while the host is put together, the others while it runs.
    // The module's line precedes those of its steps, because they are added when it attaches. The
    // anonymous action is added last but executed first, since Core comes before CommonServices.
    std::vector<std::string> expected{
        "Add module HostTests.TraceModule",
        "Add configure action Trace.svc.Configure",
        "Add run action Trace.svc.Run",
        "Add run action Tests.Anonymous.Run",
        "= AppHost Running Started",
        "== Execute action Tests.Anonymous.Run [Layer: Core, Queue: Main]",
        "== Execute action Trace.svc.Configure [Layer: CommonServices, Queue: Main, Service = svc]",
        "== Execute action Trace.svc.Run [Layer: CommonServices, Queue: Main, Service = svc]",
        "= AppHost Running Complete",
    };
    EXPECT_EQ(logger->lines, expected);
    ASSERT_EQ(logger->stops.size(), 1u);
    EXPECT_TRUE(logger->stops[0].success);
    auto report = BootstrapLoggerExtensions::GetReport<ApplicationHost::BootstrapTimeReport>(*logger);
    ASSERT_NE(report, nullptr);
    // The report is filed under the full name of its type, namespaces included.
    EXPECT_EQ(logger->reports->front().first, "Vornis.ApplicationHost.BootstrapTimeReport");
}

namespace {
// An empty component will do: only its type name and the life of its object matter.
struct ServiceBehaviour : Platform::Component {};
}  // namespace

TEST_F(CommonAppHostTest, SceneObjectsSurviveSceneLoadsAndRunRoutines) {
    auto host = AppHost::CreateDefault()->Build();
    auto& sceneObject = host->SceneObject();
    // Without a name the object is called after the component type, without namespace. The option
    // decides the parent: the default one here, a separate one for AlwaysAlive.
    auto& plain = AppHostSceneObjectExtensions::CreateChild<ServiceBehaviour>(sceneObject);
    auto& alive = AppHostSceneObjectExtensions::CreateChild<ServiceBehaviour>(sceneObject, "Keeper", SceneObjectOptions::AlwaysAlive);
    EXPECT_EQ(plain.GetGameObject().Name(), "ServiceBehaviour");
    ASSERT_NE(plain.GetGameObject().Parent(), nullptr);
    EXPECT_EQ(plain.GetGameObject().Parent()->Name(), "Vornis.AppHost");
    EXPECT_EQ(alive.GetGameObject().Parent()->Name(), "Vornis.AppHost.AlwaysAlive");

    int ticks = 0;
    // The routine is called once a frame and asks to go on while it returns true. It would end by
    // itself at tick 100, far beyond the few frames run here, so only StopRoutine can end it.
    int handle = sceneObject.StartRoutine([&] { return ++ticks < 100; });
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    // A Single load replaces the loaded scenes, which is what the host's objects must survive.
    Platform::SceneManager::LoadScene("Next", Platform::LoadSceneMode::Single);
    RunFrames(3);
    // Three frames give three ticks, so the scene load did not interrupt the routine.
    EXPECT_EQ(ticks, 3);
    sceneObject.StopRoutine(handle);
    RunFrames(2);
    EXPECT_EQ(ticks, 3);
    // The check is made on the child without AlwaysAlive: it outlives the Single load as well.
    Platform::ObjectRef<ServiceBehaviour> ref(&plain);
    EXPECT_TRUE(ref.IsAlive());
}

TEST_F(CommonAppHostTest, LoadSceneStepLoadsAdditivelyOrWarnsWhenLoaded) {
    Platform::SceneManager::RegisterSceneBuilder("Extra", [](Platform::Scene&) {});
    // Main is there so that an additive load can be told from one that replaces what is loaded.
    Platform::SceneManager::CreateScene("Main");
    auto builder = AppHost::CreateDefault();
    EngineLoadSceneActionExtensions::LoadScene(*builder, "Extra");  // one scene loaded: allowed
    // This step meets the scene that the step before it has loaded, so it warns and the run still
    // succeeds.
    EngineLoadSceneActionExtensions::LoadScene(*builder, "Extra");
    // Capturing has to begin before the run, or the warning would be missed.
    Platform::ConsoleCapture capture;
    auto run = AppHostExtensions::RunAsync(*builder->Build());
    RunFrames(3);
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    EXPECT_NE(Platform::SceneManager::GetSceneByName("Main"), nullptr);
    EXPECT_NE(Platform::SceneManager::GetSceneByName("Extra"), nullptr);
    // Exactly one warning: the first step found the scene not yet loaded and gave none.
    EXPECT_EQ(capture.Count("Scene 'Extra' is already loaded."), 1u);
}
