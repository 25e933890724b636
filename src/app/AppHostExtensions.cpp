#include "app/AppHostExtensions.h"

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"

namespace Vornis {

namespace {

/// Creates an action of kind A and hands it to the builder's configure or run collection.
template <class A>
IAppHostBuilder& Add(IAppHostBuilder& b, bool configure, AppHostLayer layer, AppHostQueue queue, std::string name,
                     typename A::Function f, std::string functionName) {
    auto action = std::make_shared<A>(layer, queue, std::move(name), std::move(f), std::move(functionName));
    return configure ? b.AddConfigureAction(std::move(action)) : b.AddRunAction(std::move(action));
}

constexpr auto Services = AppHostLayer::CommonServices;
constexpr auto Main = AppHostQueue::Main;

}  // namespace

namespace AppHostActionExtensions {
using A = AppHostAction;
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, true, Services, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Add<A>(b, true, layer, Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, true, layer, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, true, Services, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, Services, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Add<A>(b, false, layer, Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, layer, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, Services, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return Add<A>(b, false, Services, Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddServiceSteps(IAppHostBuilder& b, const std::string& serviceName, bool isFallback, Function configure,
                                 Function run, const std::string& typeName) {
    const auto queue = isFallback ? AppHostQueue::Backward : AppHostQueue::Main;
    const char* suffix = isFallback ? "Fallback" : "";
    AddConfigureAction(b, queue, serviceName, std::move(configure), typeName + ".Configure" + suffix);
    if (run) AddRunAction(b, queue, serviceName, std::move(run), typeName + ".Run" + suffix);
    return b;
}
}  // namespace AppHostActionExtensions

namespace AppHostActionAsyncExtensions {
using A = AppHostActionAsync;
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, true, layer, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, true, Services, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, Services, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Add<A>(b, false, layer, Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, layer, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return Add<A>(b, false, Services, Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Add<A>(b, false, Services, Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAndRunSteps(IAppHostBuilder& b, AppHostLayer layer, const std::string& serviceName,
                                         AppHostAction::Function configure, Function run, const std::string& typeName) {
    AppHostActionExtensions::AddConfigureAction(b, layer, serviceName, std::move(configure), typeName + ".Configure");
    return AddRunAction(b, layer, serviceName, std::move(run), typeName + ".RunAsync");
}
}  // namespace AppHostActionAsyncExtensions

namespace AppHostExtensions {
Platform::Task<void> RunAsync(IAppHost& host) { return host.RunAsync(Threading::EngineCancellationTokenSource::GlobalToken()); }
}  // namespace AppHostExtensions

namespace AppHostBuilderExtensions {
Platform::Task<void> Run(IAppHostBuilder& builder, std::function<void(IAppHost&)> launchAction) {
    auto host = builder.Build();
    auto run = AppHostExtensions::RunAsync(*host);
    if (launchAction)
        (void)Threading::TaskExtensions::ContinueInContextWith(
            run, [host, launchAction = std::move(launchAction)](const Platform::Task<void>&) { launchAction(*host); });
    (void)Threading::TaskExtensions::ApplyEngineExceptionLogger(run, false);
    return run;
}
}  // namespace AppHostBuilderExtensions

}  // namespace Vornis
