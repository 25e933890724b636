#include "framework/Resources.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Tovik {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<ScriptableAsset>> assets;
    Resources::Loader loader;
};

Registry& State() {
    static Registry registry;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { Resources::UnloadAll(); });
    return registry;
}

}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<ScriptableAsset> asset) {
    if (!asset) throw Platform::ArgumentNullException("asset");
    State().assets[path] = std::move(asset);
}

bool Resources::Unregister(const std::string& path) { return State().assets.erase(path) > 0; }

void Resources::SetLoader(Loader loader) { State().loader = std::move(loader); }

std::shared_ptr<ScriptableAsset> Resources::Find(const std::string& path) {
    auto& state = State();
    if (auto found = state.assets.find(path); found != state.assets.end())
        return ScriptableAsset::IsAlive(found->second.get()) ? found->second : nullptr;
    if (!state.loader) return nullptr;
    auto loaded = state.loader(path);
    if (!ScriptableAsset::IsAlive(loaded.get())) return nullptr;
    state.assets[path] = loaded;
    return loaded;
}

void Resources::UnloadAll() {
    auto& state = State();
    // Taken out first: an OnDestroy that registers or loads must not change the map being walked.
    auto assets = std::exchange(state.assets, {});
    state.loader = nullptr;
    for (auto& [path, asset] : assets) ScriptableAsset::Destroy(asset.get());
}

}  // namespace Tovik
