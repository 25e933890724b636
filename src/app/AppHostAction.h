#pragma once
// The two kinds of host action: a synchronous function of the host, or an asynchronous one.
#include <functional>
#include <string>

#include "app/IAppHost.h"
#include "platform/core/Errors.h"
#include "platform/core/Type.h"

namespace Vornis {

namespace Detail {

/// Layer, queue, service name and display text shared by both kinds of action.
template <class F>
class AppHostActionBase : public IAppHostAction {
public:
    using Function = F;
    /// `functionName` is the display text: the defining type's full name, a dot, the function's
    /// name; without one, the callable's type name. Throws ArgumentNullException("action").
    AppHostActionBase(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Function action,
                      std::string functionName = {})
        : _layer(layer), _queue(queue), _serviceName(std::move(serviceName)), _action(std::move(action)) {
        if (!_action) throw Platform::ArgumentNullException("action");
        _displayText = functionName.empty() ? Platform::DottedName(_action.target_type()) : std::move(functionName);
    }
    AppHostActionBase(AppHostLayer layer, std::string serviceName, Function action, std::string functionName = {})
        : AppHostActionBase(layer, AppHostQueue::Main, std::move(serviceName), std::move(action), std::move(functionName)) {}
    AppHostActionBase(AppHostLayer layer, Function action, std::string functionName = {})
        : AppHostActionBase(layer, AppHostQueue::Main, {}, std::move(action), std::move(functionName)) {}

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    std::string ToString() const override { return _displayText; }

protected:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Function _action;
    std::string _displayText;
};

}  // namespace Detail

/// A synchronous step; Execute returns a completed task (or a faulted one if the function throws).
class AppHostAction : public Detail::AppHostActionBase<std::function<void(IAppHost&)>> {
public:
    using AppHostActionBase::AppHostActionBase;
    Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) override;
};

/// An asynchronous step; Execute returns the function's task.
class AppHostActionAsync
    : public Detail::AppHostActionBase<std::function<Platform::Task<void>(IAppHost&, Platform::CancellationToken)>> {
public:
    using AppHostActionBase::AppHostActionBase;
    Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) override;
};

/// Display text of a function given by its defining type and name: "Full.Type.Name.Method".
template <class T>
std::string FunctionName(const char* method) {
    return Platform::TypeName<T>() + "." + method;
}

}  // namespace Vornis
