#pragma once
// Contract of the screen loader: screens' scenes by name, loaded additively and unloaded again.
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Platform {
class Scene;
}

namespace Wendax {

/// A loaded screen scene. Each manager has its own kind and accepts only its own.
class IUIScreenHandle {
public:
    virtual ~IUIScreenHandle() = default;
    /// The loaded scene; null once it is gone (or for a load that gave no scene).
    virtual Platform::Scene* Scene() const = 0;
};

/// Loads and unloads the scenes screens live in. Both calls return at once and complete later on
/// the main thread. A failure ends the operation with its error, which reaches the engine's
/// report of uncaught errors; the completion callback is then not called.
class IUIScreenManager {
public:
    using LoadCallback = std::function<void(std::shared_ptr<IUIScreenHandle>)>;
    /// Told of a failed load just before its error is raised, so a caller can undo what it
    /// prepared for the screen.
    using LoadFailedCallback = std::function<void(const std::exception_ptr&)>;

    virtual ~IUIScreenManager() = default;
    /// Loads the scene `name` additively and calls `callback` (when given) with its handle.
    virtual void Load(const std::string& name, LoadCallback callback, LoadFailedCallback failed) = 0;
    void Load(const std::string& name, LoadCallback callback) { Load(name, std::move(callback), nullptr); }
    /// Unloads the handle's scene, then calls `callback` (when given).
    virtual void Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) = 0;
};

}  // namespace Wendax
