#include "app/AppHostExtensions.h"

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"

namespace Vornis {

namespace AppHostActionExtensions {
namespace {
IAppHostBuilder& Configure(IAppHostBuilder& b, AppHostLayer layer, AppHostQueue queue, std::string name, Function f,
                           std::string functionName) {
    return b.AddConfigureAction(std::make_shared<AppHostAction>(layer, queue, std::move(name), std::move(f), std::move(functionName)));
}
IAppHostBuilder& Run(IAppHostBuilder& b, AppHostLayer layer, AppHostQueue queue, std::string name, Function f,
                     std::string functionName) {
    return b.AddRunAction(std::make_shared<AppHostAction>(layer, queue, std::move(name), std::move(f), std::move(functionName)));
}
}  // namespace

IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Configure(b, AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Configure(b, layer, AppHostQueue::Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Configure(b, layer, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Configure(b, AppHostLayer::CommonServices, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Run(b, layer, AppHostQueue::Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Run(b, layer, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, AppHostQueue::Main, {}, std::move(f), std::move(fn));
}
}  // namespace AppHostActionExtensions

namespace AppHostActionAsyncExtensions {
namespace {
IAppHostBuilder& Configure(IAppHostBuilder& b, AppHostLayer layer, AppHostQueue queue, std::string name, Function f,
                           std::string functionName) {
    return b.AddConfigureAction(std::make_shared<AppHostActionAsync>(layer, queue, std::move(name), std::move(f), std::move(functionName)));
}
IAppHostBuilder& Run(IAppHostBuilder& b, AppHostLayer layer, AppHostQueue queue, std::string name, Function f,
                     std::string functionName) {
    return b.AddRunAction(std::make_shared<AppHostActionAsync>(layer, queue, std::move(name), std::move(f), std::move(functionName)));
}
}  // namespace

IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Configure(b, layer, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Configure(b, AppHostLayer::CommonServices, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string fn) {
    return Run(b, layer, AppHostQueue::Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string fn) {
    return Run(b, layer, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, AppHostQueue::Main, {}, std::move(f), std::move(fn));
}
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string fn) {
    return Run(b, AppHostLayer::CommonServices, AppHostQueue::Main, std::move(serviceName), std::move(f), std::move(fn));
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
