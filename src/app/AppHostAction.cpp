#include "app/AppHostAction.h"

#include "platform/core/Errors.h"

namespace Vornis {
namespace {

template <class F>
std::string DisplayText(const F& action, std::string functionName) {
    if (!action) return "null";
    if (!functionName.empty()) return functionName;
    return Platform::DottedName(action.target_type());
}

}  // namespace

AppHostAction::AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Function action,
                             std::string functionName)
    : _layer(layer), _queue(queue), _serviceName(std::move(serviceName)), _action(std::move(action)) {
    if (!_action) throw Platform::ArgumentNullException("action");
    _displayText = DisplayText(_action, std::move(functionName));
}

AppHostAction::AppHostAction(AppHostLayer layer, std::string serviceName, Function action, std::string functionName)
    : AppHostAction(layer, AppHostQueue::Main, std::move(serviceName), std::move(action), std::move(functionName)) {}

AppHostAction::AppHostAction(AppHostLayer layer, Function action, std::string functionName)
    : AppHostAction(layer, AppHostQueue::Main, {}, std::move(action), std::move(functionName)) {}

Platform::Task<void> AppHostAction::Execute(IAppHost& host, Platform::CancellationToken) {
    try {
        _action(host);
    } catch (...) {
        return Platform::Task<void>::FromException(std::current_exception());
    }
    return Platform::CompletedTask();
}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Function action,
                                       std::string functionName)
    : _layer(layer), _queue(queue), _serviceName(std::move(serviceName)), _action(std::move(action)) {
    if (!_action) throw Platform::ArgumentNullException("action");
    _displayText = DisplayText(_action, std::move(functionName));
}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, std::string serviceName, Function action,
                                       std::string functionName)
    : AppHostActionAsync(layer, AppHostQueue::Main, std::move(serviceName), std::move(action), std::move(functionName)) {}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, Function action, std::string functionName)
    : AppHostActionAsync(layer, AppHostQueue::Main, {}, std::move(action), std::move(functionName)) {}

Platform::Task<void> AppHostActionAsync::Execute(IAppHost& host, Platform::CancellationToken cancellationToken) {
    return _action(host, std::move(cancellationToken));
}

}  // namespace Vornis
