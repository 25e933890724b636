/*
 * Supplies the see-through variant of a material by copying one fallback material and giving the
 * copy the source's main texture. Copies are cached by source and shared, so a change to one shows
 * on every item that uses it.
 */
#include "gameplay/unpacking/items/StuffMaterials.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneFields.h"

namespace Game {

StuffMaterials& StuffMaterials::Instance() {
    static StuffMaterials* instance = new StuffMaterials;
    // The reset assigns a fresh value into the same object, so references obtained from Instance()
    // earlier stay usable.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { *instance = StuffMaterials(); });
    return *instance;
}

void StuffMaterials::SetFallbackMaterial(std::shared_ptr<Platform::Material> fallback) {
    _fallbackMat = std::move(fallback);
    // Marking it as read keeps Fallback() from replacing the given material with the resource,
    // even when the given one is null.
    _fallbackRead = true;
    _materialsCache.clear();
}

const std::shared_ptr<Platform::Material>& StuffMaterials::Fallback() {
    if (!_fallbackRead) {
        _fallbackRead = true;
        _fallbackMat = std::static_pointer_cast<Platform::Material>(Platform::SceneResources::Find("Material", FallbackMaterialName));
        if (!_fallbackMat)
            Platform::Console::LogError(std::string("StuffMaterials: no material '") + FallbackMaterialName +
                                        "'; floating items keep their own materials.");
    }
    return _fallbackMat;
}

std::shared_ptr<Platform::Material> StuffMaterials::GetTransparentMaterial(const std::shared_ptr<Platform::Material>& material) {
    if (!material) return nullptr;
    if (material->RenderQueue() >= Platform::Material::TransparentQueue) return material;
    if (auto cached = _materialsCache.find(material->GetHashCode()); cached != _materialsCache.end()) return cached->second;
    const auto& fallback = Fallback();
    // Nothing is cached on this path, so a fallback set later takes effect on the next request.
    if (!fallback) return nullptr;
    auto copy = std::make_shared<Platform::Material>(*fallback);
    copy->SetName(fallback->Name() + "(transparent)");
    copy->SetMainTexture(material->MainTexture());
    _materialsCache.emplace(material->GetHashCode(), copy);
    return copy;
}

}  // namespace Game
