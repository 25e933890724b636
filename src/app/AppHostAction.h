#pragma once
// The two kinds of host action: a synchronous function of the host, or an asynchronous one.
#include <functional>
#include <string>

#include "app/IAppHost.h"
#include "platform/core/Type.h"

namespace Vornis {

/// A synchronous step; Execute returns a completed task (or a faulted one if the function throws).
class AppHostAction : public IAppHostAction {
public:
    using Function = std::function<void(IAppHost&)>;
    /// `functionName` is the display text: the defining type's full name, a dot, the function's name.
    AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Function action,
                  std::string functionName = {});
    AppHostAction(AppHostLayer layer, std::string serviceName, Function action, std::string functionName = {});
    AppHostAction(AppHostLayer layer, Function action, std::string functionName = {});

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) override;
    std::string ToString() const override { return _displayText; }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Function _action;
    std::string _displayText;
};

class AppHostActionAsync : public IAppHostAction {
public:
    using Function = std::function<Platform::Task<void>(IAppHost&, Platform::CancellationToken)>;
    AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Function action,
                       std::string functionName = {});
    AppHostActionAsync(AppHostLayer layer, std::string serviceName, Function action, std::string functionName = {});
    AppHostActionAsync(AppHostLayer layer, Function action, std::string functionName = {});

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) override;
    std::string ToString() const override { return _displayText; }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Function _action;
    std::string _displayText;
};

/// Display text of a function given by its defining type and name: "Full.Type.Name.Method".
template <class T>
std::string FunctionName(const char* method) {
    return Platform::TypeName<T>() + "." + method;
}

}  // namespace Vornis
