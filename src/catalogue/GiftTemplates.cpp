/*
 * Loads gift templates by resource path, turning a failed load into a warning and a null result,
 * and moves whole object trees to one layer.
 */
#include "catalogue/GiftTemplates.h"

#include <exception>

#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Game::GiftTemplates {

Platform::GameObject* Load(const std::string& path) {
    try {
        return &Platform::Assets::SceneObjectResources::Load(path);
    } catch (const std::exception& error) {
        Platform::Console::LogWarning("Gift template '" + path + "' not found: " + error.what());
        // Callers must check for null before using the template.
        return nullptr;
    }
}

void SetLayerRecursively(Platform::GameObject& root, int layer) {
    root.SetLayer(layer);
    for (auto* child : root.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace Game::GiftTemplates
