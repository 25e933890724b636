/*
 * Ties a scene name to a layout document: Register stores a builder that calls Build, which loads
 * the text and creates the document's root objects in the scene.
 */
#include "map/scene/MapSceneContent.h"

#include <cstdint>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"

namespace Game::MapSceneContent {

void Register(const std::string& sceneName, const std::string& documentPath) {
    // The path is captured by value because the builder runs later, when the caller's string may
    // be gone.
    Platform::SceneManager::RegisterSceneBuilder(sceneName, [documentPath](Platform::Scene& scene) { Build(scene, documentPath); });
}

void Build(Platform::Scene& scene, const std::string& documentPath) {
    const auto text = Platform::Resources::LoadText(documentPath);
    if (!text) throw Platform::Assets::AssetFormatException("There is no map layout document '" + documentPath + "'.");
    const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
    asset.CreateRoots(scene);
}

}  // namespace Game::MapSceneContent
