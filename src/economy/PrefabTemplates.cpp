/*
 * Turns the direct children of one scene object into hidden templates looked up by name, from
 * which visible copies are made for callers.
 */
#include "economy/PrefabTemplates.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Game {

void PrefabTemplates::RebuildPrefabsDictionary() {
    // Starting empty lets the method run again: templates renamed or removed since the last run
    // are forgotten.
    _prefabs.clear();
    for (Platform::GameObject* child : GetGameObject().Children()) {
        if (!_prefabs.try_emplace(child->Name(), Platform::ObjectRef<Platform::GameObject>(child)).second)
            Platform::Console::LogError("PrefabTemplates: the template name '" + child->Name() +
                                        "' is used twice; the first template is kept.");
        child->SetActive(false);
    }
}

Platform::GameObject* PrefabTemplates::FindTemplate(const std::string& name) const {
    auto found = _prefabs.find(name);
    return found == _prefabs.end() ? nullptr : found->second.Get();
}

Platform::GameObject* PrefabTemplates::InstantiatePrefab(const std::string& name, Platform::Transform* parent) const {
    const Platform::GameObject* prefab = FindTemplate(name);
    if (!prefab) return nullptr;
    Platform::GameObject& clone = Platform::Object::Instantiate(*prefab, parent, false);
    // The template was deactivated when it was registered, so without this line its copy would
    // stay hidden.
    clone.SetActive(true);
    return &clone;
}

}  // namespace Game
