/*
 * Turns the many ways of adding a host step into one path: each shorthand fills an
 * AppHostStepOptions, AddStep picks the action class from the callback's type, and AddAction
 * builds the action and hands it to the builder as a configure or run action. The last two
 * functions start a host: one supplies the global engine token, the other builds the host, runs it
 * and attaches a launch callback and an exception logger to the run.
 */
#include "app/AppHostExtensions.h"

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"

namespace Vornis {

namespace {

// A has to be named by the caller, since typename A::Function cannot be deduced. The options come
// by value so that their strings can be moved into the action. An empty f throws
// ArgumentNullException from the action's constructor, before the builder is touched.
template <class A>
IAppHostBuilder& AddAction(IAppHostBuilder& b, AppHostStepOptions o, typename A::Function f) {
    auto action =
        std::make_shared<A>(o.Layer, o.Queue, std::move(o.ServiceName), std::move(f), std::move(o.FunctionName));
    // Any step other than Configure is added as a run action.
    return o.Step == AppHostStep::Configure ? b.AddConfigureAction(std::move(action))
                                            : b.AddRunAction(std::move(action));
}

constexpr auto Configure = AppHostStep::Configure;
constexpr auto Run = AppHostStep::Run;
// Defaults for the shorthands that leave out the layer or the queue.
constexpr auto Services = AppHostLayer::CommonServices;
constexpr auto Main = AppHostQueue::Main;

}  // namespace

IAppHostBuilder& AddStep(IAppHostBuilder& b, AppHostStepOptions options, AppHostAction::Function f) {
    return AddAction<AppHostAction>(b, std::move(options), std::move(f));
}
IAppHostBuilder& AddStep(IAppHostBuilder& b, AppHostStepOptions options, AppHostActionAsync::Function f) {
    return AddAction<AppHostActionAsync>(b, std::move(options), std::move(f));
}

// The shorthands, as options of the one call: {step, layer, queue, service name, display text}.
namespace AppHostActionExtensions {
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Configure, Services, queue, std::move(serviceName), std::move(fn)}, std::move(f));
}
// Without a service name the action gets an empty one: a call with (b, layer, f, fn) becomes the
// options {Configure, layer, Main, {}, fn}.
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return AddStep(b, {Configure, layer, Main, {}, std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Configure, layer, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Configure, Services, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, Services, queue, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return AddStep(b, {Run, layer, Main, {}, std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, layer, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, Services, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
// The shortest form: a run step in CommonServices on the Main queue with an empty service name.
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return AddStep(b, {Run, Services, Main, {}, std::move(fn)}, std::move(f));
}
}  // namespace AppHostActionExtensions

namespace AppHostActionAsyncExtensions {
// The forms here build their options as the synchronous ones do; the type of f selects the AddStep
// overload that makes an AppHostActionAsync.
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Configure, layer, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Configure, Services, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, Services, queue, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return AddStep(b, {Run, layer, Main, {}, std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, layer, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return AddStep(b, {Run, Services, Main, {}, std::move(fn)}, std::move(f));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return AddStep(b, {Run, Services, Main, std::move(serviceName), std::move(fn)}, std::move(f));
}
}  // namespace AppHostActionAsyncExtensions

namespace AppHostExtensions {
Platform::Task<void> RunAsync(IAppHost& host) { return host.RunAsync(Threading::EngineCancellationTokenSource::GlobalToken()); }
}  // namespace AppHostExtensions

namespace AppHostBuilderExtensions {
// The returned task is the run itself, not the continuation, so its completion does not tell
// whether launchAction has been called or has finished.
Platform::Task<void> Run(IAppHostBuilder& builder, std::function<void(IAppHost&)> launchAction) {
    auto host = builder.Build();
    auto run = AppHostExtensions::RunAsync(*host);
    // An empty launchAction is skipped, since calling an empty std::function would throw. The
    // lambda captures host by value, as it may run after this function has returned, and it does
    // not look at how the run ended.
    if (launchAction)
        (void)Threading::TaskExtensions::ContinueInContextWith(
            run, [host, launchAction = std::move(launchAction)](const Platform::Task<void>&) { launchAction(*host); });
    (void)Threading::TaskExtensions::ApplyEngineExceptionLogger(run, false);
    return run;
}
}  // namespace AppHostBuilderExtensions

}  // namespace Vornis
