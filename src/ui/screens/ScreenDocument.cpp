/*
 * Registers scene builders that turn a content document into live objects, and offers helpers for
 * working on the resulting trees. When the scene manager runs a builder, it loads the document,
 * creates each root tree in the scene, and lets the screen's callback add its components while
 * that root is switched off. The two registrations differ in where the document comes from and in
 * how a failed load ends.
 */
#include "ui/screens/ScreenDocument.h"

#include <cstdint>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::ScreenDocument {

void RegisterScene(const std::string& sceneName, std::string documentPath, Build build) {
    // The names and the callback are captured by value because the builder runs after this call
    // has returned.
    Platform::SceneManager::RegisterSceneBuilder(sceneName, [sceneName, documentPath, build](Platform::Scene& scene) {
        const auto text = Platform::Resources::LoadText(documentPath);
        if (!text) {
            Platform::Console::LogError(sceneName + ": there is no scene document '" + documentPath + "'.");
            return;
        }
        const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
        for (const auto& tree : asset.Roots()) {
            auto& root = tree.Create(&scene, nullptr);
            // Read before the root is switched off, since afterwards the authored state would be
            // lost. A root authored inactive therefore stays inactive after the build.
            const bool active = root.ActiveSelf();
            root.SetActive(false);
            build(root);
            root.SetActive(active);
        }
    });
}

void RegisterBundledScene(const std::string& sceneName, Build build) {
    if (Platform::SceneManager::HasSceneBuilder(sceneName)) return;
    Platform::SceneManager::RegisterSceneBuilder(sceneName, [sceneName, build](Platform::Scene& scene) {
        // The cast gives null both for a null asset and for an asset of another type, so the check
        // below covers both.
        const auto asset = std::dynamic_pointer_cast<Platform::Assets::SceneAsset>(Platform::Assets::Detail::LoadAssetNow(sceneName));
        if (!asset) throw Platform::Assets::InvalidKeyException("The asset '" + sceneName + "' is no scene.");
        for (const auto& tree : asset->Roots()) {
            auto& root = tree.Create(&scene, nullptr);
            const bool active = root.ActiveSelf();
            root.SetActive(false);
            build(root);
            root.SetActive(active);
        }
    });
}

Platform::RectTransform& Rect(Platform::GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    return rect ? *rect : object.AddComponent<Platform::RectTransform>();
}

void AddRectTransforms(Platform::GameObject& root) {
    Rect(root);
    // Walks depth first, so a parent has its rectangle before its children get theirs.
    for (auto* child : root.Children()) AddRectTransforms(*child);
}

Platform::GameObject* Part(Platform::GameObject& root, const std::string& path, const std::string& owner) {
    auto* found = root.Find(path);
    if (!found) Platform::Console::LogError(owner + ": the scene has no object '" + path + "'.");
    return found;
}

}  // namespace Wendax::ScreenDocument
