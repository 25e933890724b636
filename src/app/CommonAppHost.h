#pragma once
// The application host: runs the collected actions layer by layer under the splash, times them
// and logs start-up to the bootstrap logger. Main thread only.
#include <memory>
#include <vector>

#include "app/AppHostCollections.h"
#include "app/BootstrapTimeReport.h"
#include "app/IAppHost.h"
#include "app/CommonAppHostSceneObject.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::Ioc {
class ServiceContainer;
}

namespace Vornis::ApplicationHost {


class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    struct Parts {
        std::shared_ptr<IAppSplash> splash;
        std::shared_ptr<AppHostLayersCollection> layers;
        std::shared_ptr<AppHostActionsCollection> mainConfigure, mainRun, backwardConfigure, backwardRun;
        std::shared_ptr<Ioc::ServiceContainer> serviceContainer;
        std::shared_ptr<IBootstrapLogger> bootstrapLogger;
        std::vector<std::shared_ptr<IAppHostModule>> modules;
    };
    explicit CommonAppHost(Parts parts);
    ~CommonAppHost() override;

    Ioc::IServiceContainer& ServiceContainer() override;
    IAppHostSceneObject& SceneObject() override;
    const std::shared_ptr<IBootstrapLogger>& BootstrapLogger() const { return _bootstrapLogger; }
    /// Attaches the host, then runs every layer; on failure stops the logger with the error and
    /// fails with it, leaving the splash shown and the actions in place.
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) override;

private:
    Platform::Task<void> RunLayersAsync(Platform::CancellationToken token);
    Platform::Task<void> ExecuteAsync(const AppHostActionsCollection::List* actions, bool reverse,
                                      Platform::CancellationToken token);
    void Log(const std::string& message);

    std::shared_ptr<IAppSplash> _splash;
    std::shared_ptr<AppHostLayersCollection> _layers;
    std::shared_ptr<AppHostActionsCollection> _mainConfigure, _mainRun, _backwardConfigure, _backwardRun;
    std::shared_ptr<BootstrapTimeReport> _timeReport;
    std::shared_ptr<Ioc::ServiceContainer> _serviceContainer;
    Platform::ObjectRef<CommonAppHostSceneObject> _sceneObject;
    std::shared_ptr<IBootstrapLogger> _bootstrapLogger;
    std::vector<std::shared_ptr<IAppHostModule>> _modules;
};

}  // namespace Vornis::ApplicationHost
