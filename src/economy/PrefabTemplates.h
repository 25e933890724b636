#pragma once
// The scene's template objects (boxes, hints, outlines), kept as hidden children and cloned by name.
#include <string>
#include <unordered_map>

#include "framework/Singleton.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Game {

/// One per game layer, found in the loaded scenes on first access. Main thread.
class PrefabTemplates final : public Wendax::Singleton<PrefabTemplates> {
public:
    /// Registers each direct child under its name and deactivates it. A repeated name is logged
    /// and the first child of that name kept; the repeat is deactivated too and the later children
    /// are still registered. Runs when the component wakes.
    void RebuildPrefabsDictionary();
    /// An active clone of the template under `parent` (keeping the template's local position,
    /// rotation and scale), or null for a name no template bears (not logged).
    Platform::GameObject* InstantiatePrefab(const std::string& name, Platform::Transform* parent) const;
    /// The template itself, or null.
    Platform::GameObject* FindTemplate(const std::string& name) const;

protected:
    void Awake() override { RebuildPrefabsDictionary(); }

private:
    std::unordered_map<std::string, Platform::ObjectRef<Platform::GameObject>> _prefabs;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::PrefabTemplates, "Game.PrefabTemplates")
