#pragma once
// Base of settings and library assets: data objects that live outside scenes.
#include <memory>
#include <string>
#include <utility>

namespace Tovik {

/// A data asset. Held by shared_ptr (the resources registry, caches, users). Destroying an asset
/// makes it count as absent at once for every holder, runs OnDestroy once, and leaves the memory
/// to the last holder. Main thread only.
class ScriptableAsset : public std::enable_shared_from_this<ScriptableAsset> {
public:
    ScriptableAsset(const ScriptableAsset&) = delete;
    ScriptableAsset& operator=(const ScriptableAsset&) = delete;
    virtual ~ScriptableAsset() = default;

    /// A new in-memory asset (not registered with the resources).
    template <class T, class... Args>
    static std::shared_ptr<T> CreateInstance(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    /// Marks the asset destroyed and runs its OnDestroy (once); null is ignored.
    static void Destroy(ScriptableAsset* asset);
    /// Present and not destroyed.
    static bool IsAlive(const ScriptableAsset* asset) { return asset && !asset->_destroyed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDestroyed() const { return _destroyed; }

protected:
    ScriptableAsset() = default;
    /// Runs when the asset is destroyed; overrides must call the base's.
    virtual void OnDestroy() {}

private:
    std::string _name;
    bool _destroyed = false;
};

}  // namespace Tovik
