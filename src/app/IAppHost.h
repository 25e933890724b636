#pragma once
// Contracts of the application host: the host, its builder, modules, actions, splash and the
// host's persistent scene object.
#include <functional>
#include <memory>
#include <string>

#include "app/AppHostLayer.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform {
class GameObject;
}

namespace Vornis {

namespace Ioc {
class IServiceContainer;
}

class IBootstrapLogger;
class IAppHostSceneObject;

/// A per-frame routine of the host object: called once per frame until it returns false.
using AppHostRoutine = std::function<bool()>;

class IAppHost {
public:
    virtual ~IAppHost() = default;
    virtual Ioc::IServiceContainer& ServiceContainer() = 0;
    virtual IAppHostSceneObject& SceneObject() = 0;
    virtual Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) = 0;
};

/// One named step of start-up: a configure or run step on a layer and queue.
class IAppHostAction {
public:
    virtual ~IAppHostAction() = default;
    virtual AppHostLayer Layer() const = 0;
    virtual AppHostQueue Queue() const = 0;
    /// May be empty; actions with the same name are timed together.
    virtual const std::string& ServiceName() const = 0;
    virtual Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) = 0;
    /// Display text in log lines.
    virtual std::string ToString() const = 0;
};

/// Covers the screen while the host runs.
class IAppSplash {
public:
    virtual ~IAppSplash() = default;
    virtual Platform::Task<void> ShowAsync(Platform::CancellationToken cancellationToken) = 0;
    virtual Platform::Task<void> HideAsync(Platform::CancellationToken cancellationToken) = 0;
};

class IAppHostBuilder;

/// Contributes actions (and further modules) to a builder when added.
class IAppHostModule {
public:
    virtual ~IAppHostModule() = default;
    virtual void AttachToAppHostBuilder(IAppHostBuilder& builder) = 0;
    /// Full type name, used in the "already exists" error.
    virtual std::string TypeFullName() const;
    /// Display text in the "Add module" line; by default the full type name.
    virtual std::string ToString() const { return TypeFullName(); }
};

class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;
    virtual IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) = 0;
    virtual IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) = 0;
    virtual IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) = 0;
    virtual IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) = 0;
    virtual IAppHostBuilder& AddModule(std::shared_ptr<IAppHostModule> module,
                                       AddModuleOptions options = AddModuleOptions::None) = 0;
    virtual std::shared_ptr<IAppHost> Build() = 0;
    virtual Ioc::IServiceContainer& ServiceContainer() = 0;
};

/// The host's persistent scene object: per-frame routines and a parent for service objects.
class IAppHostSceneObject {
public:
    virtual ~IAppHostSceneObject() = default;
    virtual int StartRoutine(AppHostRoutine routine) = 0;
    virtual void StopRoutine(int handle) = 0;
    virtual void AddChild(Platform::GameObject* sceneObject, SceneObjectOptions options) = 0;
};

}  // namespace Vornis
