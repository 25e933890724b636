#pragma once
// Builder shorthands for actions, and running a host.
#include <functional>
#include <memory>
#include <string>

#include "app/AppHostAction.h"
#include "app/IAppHost.h"

namespace Vornis {

/// Which of the builder's collections a step goes to.
enum class AppHostStep { Configure, Run };

/// Where a step runs and how it is shown. Steps with one service name share a start-up timer;
/// an empty name is not timed. An empty function name shows the callable's type name.
struct AppHostStepOptions {
    AppHostStep Step = AppHostStep::Configure;
    AppHostLayer Layer = AppHostLayer::CommonServices;
    AppHostQueue Queue = AppHostQueue::Main;
    std::string ServiceName;
    /// The display text: the defining type's full name, a dot, the function's name.
    std::string FunctionName;
};

/// Adds a synchronous (function of the host) or an asynchronous (function of the host and the
/// token) step; every shorthand below comes down to this. Returns the builder. Throws
/// ArgumentNullException("action") for an empty function.
IAppHostBuilder& AddStep(IAppHostBuilder& b, AppHostStepOptions options, AppHostAction::Function f);
IAppHostBuilder& AddStep(IAppHostBuilder& b, AppHostStepOptions options, AppHostActionAsync::Function f);

/// Shorthands for synchronous actions; `functionName` is the action's display text. Without a
/// layer: CommonServices; without a queue: Main; without a service name: not timed.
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
}  // namespace AppHostActionExtensions

/// Shorthands for asynchronous actions, with the same defaults.
namespace AppHostActionAsyncExtensions {
using Function = AppHostActionAsync::Function;
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostQueue queue, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, AppHostLayer layer, std::string serviceName, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, Function f, std::string functionName = {});
IAppHostBuilder& AddRunAction(IAppHostBuilder& b, std::string serviceName, Function f, std::string functionName = {});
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
