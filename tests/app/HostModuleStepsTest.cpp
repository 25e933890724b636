// Where a module's steps land and how the host shows them: the service name, layer, queue and
// display text each helper call gives its step.
#include "app/HostModuleSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CapturingHostBuilder.h"

namespace {

using namespace Vornis;
using HostModuleSteps::ModuleSteps;

// Stubs in the two callback shapes that Configure and Run accept. Their bodies are empty because
// the tests read only what the builder captured about a step, not what the step does.
void Sync(IAppHost&) {}
Platform::Task<void> Async(IAppHost&, Platform::CancellationToken) { return Platform::CompletedTask(); }

// Each case adds one step through the helper to a capturing builder, then compares the captured
// action with the case's row. The service name is "Svc" throughout, so it is checked as a literal
// and has no column.
TEST(HostModuleSteps, EachStepCarriesTheModulesNameLayerAndQueue) {
    const HostModuleSteps::ModuleOptions regular{.ServiceName = "Svc", .TypeName = "Ns.SvcModule"};
    const HostModuleSteps::ModuleOptions fallback{.ServiceName = "Svc", .TypeName = "Ns.SvcModule", .IsFallback = true};
    struct Case {
        const char* name;
        std::function<void(IAppHostBuilder&)> add;
        // Picks which of the builder's two lists must receive the step: true for configureActions,
        // false for runActions.
        bool configure;
        AppHostLayer layer;
        AppHostQueue queue;
        // The type name, a dot and the step's name. Without a name in the call the step is called
        // Configure or Run, and a fallback module adds "Fallback" to that: Run(Sync) on a fallback
        // module shows "Ns.SvcModule.RunFallback".
        const char* display;
    };
    const std::vector<Case> cases = {
        {"configure", [&](auto& b) { ModuleSteps(b, regular).Configure(Sync); }, true, AppHostLayer::CommonServices,
         AppHostQueue::Main, "Ns.SvcModule.Configure"},
        {"asynchronous run, own name", [&](auto& b) { ModuleSteps(b, regular).Run(Async, "RunAsync"); }, false,
         AppHostLayer::CommonServices, AppHostQueue::Main, "Ns.SvcModule.RunAsync"},
        {"module layer",
         [&](auto& b) {
             // A layer set in the options replaces CommonServices for the module's steps; OnLayer,
             // tried further down, sets it at the call instead.
             ModuleSteps(b, {.ServiceName = "Svc", .TypeName = "Ns.SvcModule", .Layer = AppHostLayer::Environment})
                 .Run(Sync);
         },
         false, AppHostLayer::Environment, AppHostQueue::Main, "Ns.SvcModule.Run"},
        {"fallback configure", [&](auto& b) { ModuleSteps(b, fallback).Configure(Async); }, true,
         AppHostLayer::CommonServices, AppHostQueue::Backward, "Ns.SvcModule.ConfigureFallback"},
        {"fallback run", [&](auto& b) { ModuleSteps(b, fallback).Run(Sync); }, false, AppHostLayer::CommonServices,
         AppHostQueue::Backward, "Ns.SvcModule.RunFallback"},
        {"one step on another layer",
         [&](auto& b) { ModuleSteps(b, regular).OnLayer(AppHostLayer::Core).Configure(Sync, "StartCache"); }, true,
         AppHostLayer::Core, AppHostQueue::Main, "Ns.SvcModule.StartCache"},
        {"one step on the backward queue keeps its name",
         [&](auto& b) { ModuleSteps(b, regular).OnQueue(AppHostQueue::Backward).Run(Sync, "PostRun"); }, false,
         AppHostLayer::CommonServices, AppHostQueue::Backward, "Ns.SvcModule.PostRun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh builder for each case, otherwise steps from earlier cases would break the count
        // of one below.
        TestSupport::CapturingHostBuilder builder;
        c.add(builder);
        const auto& added = c.configure ? builder.configureActions : builder.runActions;
        const auto& other = c.configure ? builder.runActions : builder.configureActions;
        // ASSERT rather than EXPECT, because added[0] is read next and must exist.
        ASSERT_EQ(added.size(), 1u);
        EXPECT_TRUE(other.empty());
        EXPECT_EQ(added[0]->ServiceName(), "Svc");
        EXPECT_EQ(added[0]->Layer(), c.layer);
        EXPECT_EQ(added[0]->Queue(), c.queue);
        EXPECT_EQ(added[0]->ToString(), c.display);
    }
}

// Configure and Run hand back something further steps can be added to. The configure step goes to
// its own list, so PreRun, added second, is still runActions[0] and RunAsync is runActions[1].
TEST(HostModuleSteps, StepsChainInTheOrderTheyAreAdded) {
    TestSupport::CapturingHostBuilder builder;
    ModuleSteps steps(builder, {.ServiceName = "Svc", .TypeName = "Ns.SvcModule"});
    steps.Configure(Sync).Run(Sync, "PreRun").Run(Async, "RunAsync");
    ASSERT_EQ(builder.runActions.size(), 2u);
    EXPECT_EQ(builder.runActions[0]->ToString(), "Ns.SvcModule.PreRun");
    EXPECT_EQ(builder.runActions[1]->ToString(), "Ns.SvcModule.RunAsync");
}

}  // namespace
