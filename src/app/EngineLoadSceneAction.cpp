/*
 * Loads a named scene next to those already open, as a configure step that waits frame by frame
 * until the load ends. LoadScene decides whether to add that step from a process-wide answer,
 * which its first call stores and later calls reuse until the registered process-state reset
 * clears it.
 */
#include "app/EngineLoadSceneAction.h"

#include <optional>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"

namespace Vornis {

Platform::Task<void> EngineLoadSceneAction::Execute(IAppHost&, Platform::CancellationToken cancellationToken) {
    if (auto* scene = Platform::SceneManager::GetSceneByName(_sceneName); scene && scene->IsLoaded()) {
        Platform::Console::LogWarning("Scene '" + _sceneName + "' is already loaded.");
        co_return;
    }
    auto load = Platform::SceneManager::LoadSceneAsync(_sceneName, Platform::LoadSceneMode::Additive);
    while (!load.IsCompleted()) {
        if (cancellationToken.IsCancellationRequested()) throw Platform::OperationCanceledException();
        co_await Platform::NextFrame();
    }
    load.Result();  // a failed load fails the step
}

namespace EngineLoadSceneActionExtensions {
namespace {
std::optional<bool> g_loadingAllowed;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::App, [] { g_loadingAllowed.reset(); });
}  // namespace

IAppHostBuilder& LoadScene(IAppHostBuilder& builder, const std::string& sceneName, bool force) {
    // With one scene loaded at the first call, later calls still get true after more scenes load;
    // with two, unforced calls add nothing.
    if (!g_loadingAllowed) g_loadingAllowed = Platform::SceneManager::GetLoadedScenes().size() == 1;
    if (force || *g_loadingAllowed) builder.AddConfigureAction(std::make_shared<EngineLoadSceneAction>(sceneName));
    return builder;
}

}  // namespace EngineLoadSceneActionExtensions

}  // namespace Vornis
