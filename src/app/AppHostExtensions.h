#pragma once
// Builder shorthands for actions, and running a host.
#include <functional>
#include <memory>
#include <string>

#include "app/AppHostAction.h"
#include "app/IAppHost.h"

namespace Vornis {

/// Shorthands for synchronous actions; `functionName` is the action's display text.
namespace AppHostActionExtensions {
using Function = AppHostAction::Function;
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string functionName = {});
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string functionName = {});
/// A service module's steps on the CommonServices layer: a configure step and, when `run` is
/// given, a run step, both named `serviceName`, shown as "<typeName>.Configure" / ".Run". A
/// fallback's steps go on the Backward queue with the suffix "Fallback", after every main step of
/// the layer, so a regular module registering the same service always wins.
IAppHostBuilder& AddServiceSteps(IAppHostBuilder& b, const std::string& serviceName, bool isFallback, Function configure,
                                 Function run, const std::string& typeName);
}  // namespace AppHostActionExtensions

/// Shorthands for asynchronous actions.
namespace AppHostActionAsyncExtensions {
using Function = AppHostActionAsync::Function;
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});

/// The usual pair of a service module: a configure step and an asynchronous run step, both named
/// `serviceName` on `layer` (Main queue), shown as "<typeName>.Configure" and "<typeName>.RunAsync".
IAppHostBuilder& AddConfigureAndRunSteps(IAppHostBuilder& b, AppHostLayer layer, const std::string& serviceName,
                                         AppHostAction::Function configure, Function run, const std::string& typeName);
}  // namespace AppHostActionAsyncExtensions

namespace AppHostExtensions {
/// Runs the host with the process-wide token.
Platform::Task<void> RunAsync(IAppHost& host);
}  // namespace AppHostExtensions

namespace AppHostBuilderExtensions {
/// Builds the host and starts its run without awaiting it. A failed run is written to the engine
/// console (cancellation is not); `launchAction`, when given, is called with the host on the main
/// thread after the run finished, whatever its outcome. Returns the run task for callers that
/// want to watch it.
Platform::Task<void> Run(IAppHostBuilder& builder, std::function<void(IAppHost&)> launchAction = {});
}  // namespace AppHostBuilderExtensions

}  // namespace Vornis
