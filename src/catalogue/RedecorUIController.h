#pragma once
// The level UI's access point to the in-level catalogue: picks the panel layout the decoration
// settings ask for, hides or locks it, and makes furniture previews stretched over a parent.
// Dormant apart from its creation, which takes the game's decoration controller. Main thread.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "catalogue/RedecorObjectContent.h"
#include "catalogue/RedecorObjectsCatalog.h"
#include "decor/RedecorController.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class RedecorUIController : public Platform::Component {
public:
    RedecorUIController() = default;
    RedecorUIController(const RedecorUIController& other)
        : Component(other),
          _redecorObjectContent(other._redecorObjectContent),
          _vfxRoot(other._vfxRoot),
          _redecorObjectsCatalog(other._redecorObjectsCatalog),
          _redecorObjectsCatalogNew(other._redecorObjectsCatalogNew),
          _canvas(other._canvas) {}

    /// The new layout when the decoration settings ask for it, else the classic one; null when
    /// that layout is not set.
    RedecorObjectsCatalog* GetRedecorObjectsCatalog() const;
    /// The chosen panel hidden at once, no callbacks.
    void HideRedecorObjectsCatalog();
    /// The chosen panel closes by tap only when `hideWithTouch`.
    void SetHideCatalogWithTouch(bool hideWithTouch);
    void ResetTempData();
    /// A preview filling `parent`: no rotation, autoload, shadow of the default colour.
    RedecorObjectContent* Create(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::RectTransform& parent);
    RedecorObjectContent* Create(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::RectTransform& parent, Platform::Vector3 rotation,
                                 bool autoload, bool withShadow, Platform::Color shadowColor);
    /// Re-raises ObjectPurchased when it has listeners.
    void ObjectsCatalog_OnObjectPurchased(const std::string& objectId);
    void ObjectsCatalog_OnObjectInteracted(const std::string&) {}

    Platform::RectTransform* VfxRoot() const { return _vfxRoot.Get(); }
    Platform::Canvas* Canvas() const { return _canvas.Get(); }
    float CanvasScaleFactor() const;
    RedecorController* Controller() const { return _redecorController; }
    Platform::Event<const std::string&>& ObjectPurchased() { return _objectPurchased; }

    Platform::ObjectRef<RedecorObjectContent> _redecorObjectContent;
    Platform::ObjectRef<Platform::RectTransform> _vfxRoot;
    Platform::ObjectRef<RedecorObjectsCatalog> _redecorObjectsCatalog;
    Platform::ObjectRef<RedecorObjectsCatalogNew> _redecorObjectsCatalogNew;
    Platform::ObjectRef<Platform::Canvas> _canvas;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Takes the decoration controller from the game controller.
    void Awake() override;

private:
    Platform::RecordEvent<const std::string&> _objectPurchased;
    RedecorController* _redecorController = nullptr;
    std::string _activeCategory;
    std::map<std::string, std::pair<Platform::Vector2, std::string>> _cachedCollectionsStates;
    std::map<std::string, std::shared_ptr<RedecorLibraryObject>> _cachedRandomObjects;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorUIController, "Game.RedecorUIController")
