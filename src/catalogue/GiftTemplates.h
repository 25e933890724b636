#pragma once
// Gift templates shipped as resources by path.
#include <string>

namespace Platform {
class GameObject;
}

namespace Game::GiftTemplates {

/// The template at the path, or null with a warning naming the path when it is missing or not
/// readable.
Platform::GameObject* Load(const std::string& path);
/// Puts the object and everything below it on `layer`.
void SetLayerRecursively(Platform::GameObject& root, int layer);

}  // namespace Game::GiftTemplates
