/*
 * Makes a template object per path on first use and clones it on request. Load looks for a live
 * template, then builds one from the content's tree, the registered builder or both, and stores
 * it; Instantiate clones what Load returns. Builders, templates and their holder share one state,
 * whose object references are checked before use because the objects can be destroyed elsewhere.
 */
#include "platform/assets/SceneObjectResources.h"

#include <map>

#include "platform/assets/Asset.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/storage/StorageErrors.h"

namespace Platform::Assets {
namespace {

struct State {
    std::map<std::string, SceneObjectResources::Builder> builders;
    std::map<std::string, ObjectRef<GameObject>> templates;
    ObjectRef<GameObject> holder;
};

State& TheState() {
    static State state;
    // Registered once, on the first call; the reset drops builders as well as templates.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state = State(); });
    return state;
}

GameObject& Holder() {
    auto& state = TheState();
    if (auto* holder = state.holder.Get()) return *holder;
    auto& holder = GameObject::Create("[Resources]", SceneManager::PersistentScene());
    // Inactive before it gets any child, so templates created below it do not wake.
    holder.SetActive(false);
    state.holder = &holder;
    return holder;
}

std::string LastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void SceneObjectResources::RegisterBuilder(const std::string& path, Builder builder) {
    TheState().builders[path] = std::move(builder);
}

GameObject& SceneObjectResources::Load(const std::string& path) {
    auto& state = TheState();
    // A template that has since been destroyed gives null here and is made again.
    if (auto found = state.templates.find(path); found != state.templates.end())
        if (auto* made = found->second.Get()) return *made;

    const auto builder = state.builders.find(path);
    const auto text = Resources::LoadText(path);
    if (!text && builder == state.builders.end())
        throw FileNotFoundException("There is no scene object resource at '" + path + "'.", path);
    GameObject* root = nullptr;
    if (text) {
        const std::vector<std::uint8_t> bytes(text->begin(), text->end());
        const PrefabAsset tree(path, bytes);
        root = &tree.Create(nullptr, &Holder());
    } else {
        root = &Holder().CreateChild(LastPart(path));
    }
    // When both exist, the builder runs on the tree's finished root and can rely on its children
    // and components.
    if (builder != state.builders.end()) {
        try {
            builder->second(*root);
        } catch (...) {
            // The template is not stored yet, so a failed builder leaves nothing behind and the
            // next Load starts afresh.
            Object::Destroy(root);
            throw;
        }
    }
    state.templates[path] = root;
    return *root;
}

GameObject& SceneObjectResources::Instantiate(const std::string& path, Transform* parent) {
    return Object::Instantiate(Load(path), parent);
}

void SceneObjectResources::UnloadAll() {
    auto& state = TheState();
    for (auto& [path, made] : state.templates)
        if (auto* object = made.Get()) Object::Destroy(object);
    state.templates.clear();
}

}  // namespace Platform::Assets
