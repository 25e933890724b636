/*
 * Keeps the settings one module's steps share and builds each step's options from them; OnLayer
 * and OnQueue change a copy, so the original stays as it was.
 */
#include "app/HostModuleSteps.h"

namespace Vornis::HostModuleSteps {

ModuleSteps::ModuleSteps(IAppHostBuilder& builder, ModuleOptions options)
    : _builder(&builder),
      _serviceName(std::move(options.ServiceName)),
      _typeName(std::move(options.TypeName)),
      _suffix(options.IsFallback ? "Fallback" : ""),
      _layer(options.Layer),
      _queue(options.IsFallback ? AppHostQueue::Backward : AppHostQueue::Main) {}

ModuleSteps ModuleSteps::OnLayer(AppHostLayer layer) const {
    auto steps = *this;
    steps._layer = layer;
    return steps;
}

// The suffix was fixed at construction, so a fallback moved to Main still ends in "Fallback".
ModuleSteps ModuleSteps::OnQueue(AppHostQueue queue) const {
    auto steps = *this;
    steps._queue = queue;
    return steps;
}

AppHostStepOptions ModuleSteps::Options(AppHostStep step, std::string_view function) const {
    return {step, _layer, _queue, _serviceName, _typeName + "." + std::string(function) + _suffix};
}

}  // namespace Vornis::HostModuleSteps
