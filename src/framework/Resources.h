#pragma once
// The assets the game can load by path, as if from a resources folder.
#include <functional>
#include <memory>
#include <string>

#include "framework/ScriptableAsset.h"

namespace Tovik {

/// Process-wide registry of assets by path (no extension, "/" between folders). Assets are
/// registered by code or produced on demand by a loader hook (the content layer). Main thread.
class Resources {
public:
    /// Produces the asset of a path, or null; what it returns is registered under that path.
    using Loader = std::function<std::shared_ptr<ScriptableAsset>(const std::string& path)>;

    /// Registers (or replaces) the asset of a path. ArgumentNullException "asset" for null.
    static void Register(const std::string& path, std::shared_ptr<ScriptableAsset> asset);
    /// Forgets the asset of a path without destroying it; false when nothing was registered.
    static bool Unregister(const std::string& path);
    static void SetLoader(Loader loader);

    /// The live asset at the path when it is a T, else null (no error is logged).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Find(path));
    }

    /// Destroys every registered asset (OnDestroy runs), then forgets them and the loader.
    static void UnloadAll();

private:
    static std::shared_ptr<ScriptableAsset> Find(const std::string& path);
};

}  // namespace Tovik
