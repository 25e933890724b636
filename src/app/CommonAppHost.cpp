#include "app/CommonAppHost.h"

#include <algorithm>

#include "app/AppHost.h"
#include "app/CommonAppHostSceneObject.h"
#include "app/IBootstrapLogger.h"
#include "app/ioc/ServiceContainer.h"
#include "platform/core/Errors.h"

namespace Vornis::ApplicationHost {

CommonAppHost::CommonAppHost(Parts parts)
    : _splash(std::move(parts.splash)),
      _layers(std::move(parts.layers)),
      _mainConfigure(std::move(parts.mainConfigure)),
      _mainRun(std::move(parts.mainRun)),
      _backwardConfigure(std::move(parts.backwardConfigure)),
      _backwardRun(std::move(parts.backwardRun)),
      _serviceContainer(std::move(parts.serviceContainer)),
      _sceneObject(&CommonAppHostSceneObject::Create()),
      _bootstrapLogger(std::move(parts.bootstrapLogger)),
      _modules(std::move(parts.modules)) {}

CommonAppHost::~CommonAppHost() = default;

Ioc::IServiceContainer& CommonAppHost::ServiceContainer() { return *_serviceContainer; }

IAppHostSceneObject& CommonAppHost::SceneObject() {
    auto* sceneObject = _sceneObject.Get();
    if (!sceneObject) throw Platform::InvalidOperationException("The host's scene object is gone.");
    return *sceneObject;
}

void CommonAppHost::Log(const std::string& message) {
    if (_bootstrapLogger) BootstrapLoggerExtensions::Log(*_bootstrapLogger, message);
}

Platform::Task<void> CommonAppHost::RunAsync(Platform::CancellationToken cancellationToken) {
    auto self = shared_from_this();  // the run keeps the host alive
    std::exception_ptr error;
    try {
        AppHost::AttachAppHost(self);
        Log("= AppHost Running Started");
        _timeReport = std::make_shared<BootstrapTimeReport>();
        _timeReport->Start();
        co_await RunLayersAsync(cancellationToken);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        if (_timeReport) _timeReport->Stop();
        if (_bootstrapLogger) _bootstrapLogger->Stop(false, error);
        std::rethrow_exception(error);
    }
    Log("= AppHost Running Complete");
    if (_bootstrapLogger) {
        if (_timeReport) BootstrapLoggerExtensions::AddReport(*_bootstrapLogger, _timeReport);
        if (_bootstrapLogger->EnableAutostop()) _bootstrapLogger->Stop(true, nullptr);
    }
}

Platform::Task<void> CommonAppHost::RunLayersAsync(Platform::CancellationToken token) {
    if (_splash) {
        Log("== Show splash");
        co_await _splash->ShowAsync(token);
    }
    // A copy: an action may add layers (a lazily registered service never does, but stay safe).
    auto layers = _layers->Layers();
    for (auto layer : layers) {
        co_await ExecuteAsync(_mainConfigure->GetActions(layer), false, token);
        co_await ExecuteAsync(_backwardConfigure->GetActions(layer), true, token);
        co_await ExecuteAsync(_mainRun->GetActions(layer), false, token);
        co_await ExecuteAsync(_backwardRun->GetActions(layer), true, token);
    }
    if (_splash) {
        Log("== Hide splash");
        co_await _splash->HideAsync(token);
    }
    _splash.reset();
    _layers->Clear();
    _mainConfigure->Clear();
    _mainRun->Clear();
    _backwardConfigure->Clear();
    _backwardRun->Clear();
    _modules.clear();
    _timeReport->Stop();
}

Platform::Task<void> CommonAppHost::ExecuteAsync(const AppHostActionsCollection::List* actions, bool reverse,
                                                 Platform::CancellationToken token) {
    if (!actions) co_return;
    auto list = *actions;  // actions may add actions while they run
    if (reverse) std::reverse(list.begin(), list.end());
    for (auto& action : list) {
        if (_bootstrapLogger) {
            auto text = "== Execute action " + action->ToString() + " [Layer: " + ToString(action->Layer()) +
                        ", Queue: " + ToString(action->Queue());
            if (!action->ServiceName().empty()) text += ", Service = " + action->ServiceName();
            Log(text + "]");
        }
        auto* timer = _timeReport->GetServiceTimer(action->ServiceName());
        if (timer) timer->Start();
        co_await action->Execute(*this, token);
        if (timer) timer->Stop();
        token.ThrowIfCancellationRequested();
    }
}

}  // namespace Vornis::ApplicationHost
