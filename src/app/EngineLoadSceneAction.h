#pragma once
// A configure step that loads a scene additively (kept for hosts that start from an empty scene;
// the game adds none).
#include <string>

#include "app/IAppHost.h"

namespace Vornis {

class EngineLoadSceneAction : public IAppHostAction {
public:
    explicit EngineLoadSceneAction(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    AppHostLayer Layer() const override { return AppHostLayer::Application; }
    AppHostQueue Queue() const override { return AppHostQueue::Main; }
    const std::string& ServiceName() const override { return _serviceName; }
    /// Warns "Scene '{0}' is already loaded." and completes when it is; otherwise loads it
    /// additively and completes once loaded, checking cancellation every frame.
    Platform::Task<void> Execute(IAppHost& host, Platform::CancellationToken cancellationToken) override;
    std::string ToString() const override { return "Vornis.EngineLoadSceneAction.Execute"; }
    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
    std::string _serviceName;
};

namespace EngineLoadSceneActionExtensions {
/// On its first call records whether scene loading is allowed (exactly one scene loaded); adds
/// the action when `force` or allowed.
IAppHostBuilder& LoadScene(IAppHostBuilder& builder, const std::string& sceneName, bool force = false);
}  // namespace EngineLoadSceneActionExtensions

}  // namespace Vornis
