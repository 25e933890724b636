/*
 * Gives the level UI one place to reach the catalogue panel and to create furniture previews.
 * Awake fetches the decoration controller, which GetRedecorObjectsCatalog then consults on each
 * call to choose between the two panel references; hiding and locking go through that choice.
 * Create works separately, cloning the preview template under the given parent.
 */
#include "catalogue/RedecorUIController.h"

#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Game {

void RedecorUIController::Awake() {
    auto* game = GameManager::Instance();
    // Without a game manager the controller stays null, and the classic panel is chosen.
    _redecorController = game ? &game->DecorObjectsController() : nullptr;
}

RedecorObjectsCatalog* RedecorUIController::GetRedecorObjectsCatalog() const {
    // The settings are asked only once the controller is initialized; until then the classic panel
    // is the answer, so the result can change between calls.
    const bool isNew = _redecorController && _redecorController->IsInitialized() && _redecorController->IsNewIngameRedecorObjectsCatalog();
    if (isNew) return _redecorObjectsCatalogNew.Get();
    return _redecorObjectsCatalog.Get();
}

void RedecorUIController::HideRedecorObjectsCatalog() {
    if (auto* catalog = GetRedecorObjectsCatalog()) catalog->Hide();
}

void RedecorUIController::SetHideCatalogWithTouch(bool hideWithTouch) {
    // The flag is inverted: closing by touch allowed means the panel is not locked.
    if (auto* catalog = GetRedecorObjectsCatalog()) catalog->SetIsLocked(!hideWithTouch);
}

void RedecorUIController::ResetTempData() {
    _cachedCollectionsStates.clear();
    _cachedRandomObjects.clear();
}

RedecorObjectContent* RedecorUIController::Create(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::RectTransform& parent) {
    return Create(std::move(redecorObject), parent, {0, 0, 0}, true, true, RedecorObjectContent::DefaultShadowColor);
}

RedecorObjectContent* RedecorUIController::Create(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::RectTransform& parent,
                                                  Platform::Vector3 rotation, bool autoload, bool withShadow, Platform::Color shadowColor) {
    auto* original = _redecorObjectContent.Get();
    if (!original) {
        Platform::Console::LogError("The catalogue UI controller '" + Name() + "' has no preview template; no preview is made.");
        return nullptr;
    }
    auto& content = Platform::Object::Instantiate(*original, &parent.GetTransform(), false);
    // Anchors at the parent's corners with a zero size delta give the preview its parent's size:
    // under a 300 by 200 parent it is 300 by 200, whatever size the template had.
    if (auto* rect = content.GetGameObject().GetComponent<Platform::RectTransform>()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    content.Initialize(std::move(redecorObject), autoload, withShadow, false, true, 2, false, rotation, shadowColor, nullptr);
    return &content;
}

void RedecorUIController::ObjectsCatalog_OnObjectPurchased(const std::string& objectId) {
    if (_objectPurchased.ListenerCount() > 0) _objectPurchased.Raise(objectId);
}

float RedecorUIController::CanvasScaleFactor() const {
    auto* canvas = _canvas.Get();
    // A factor of 1 leaves sizes unchanged when scaled by it.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void RedecorUIController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_redecorObjectContent);
    remap.Remap(_vfxRoot);
    remap.Remap(_redecorObjectsCatalog);
    remap.Remap(_redecorObjectsCatalogNew);
    remap.Remap(_canvas);
}

}  // namespace Game
