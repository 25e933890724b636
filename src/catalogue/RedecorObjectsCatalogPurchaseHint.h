#pragma once
// The in-level catalogue's purchase hint: a header and a description that pop up over the
// catalogue and go at the next tap anywhere; and the scene component that shows and hides it.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// Its tweens carry the hint as id and run on unscaled time. While shown it listens to the start
/// of the game's "Tap" of "General" (when the game controller has its input actions). Main thread.
class RedecorObjectsCatalogPurchaseHint : public Platform::Component {
public:
    RedecorObjectsCatalogPurchaseHint() = default;
    RedecorObjectsCatalogPurchaseHint(const RedecorObjectsCatalogPurchaseHint& other);

    /// Nothing while shown. Otherwise the object comes on with the root at its first place, the
    /// root pops open and the header and description scale in after it.
    void Show();
    /// Nothing while hidden. Otherwise the root fades and shrinks away and the object goes off.
    void Hide();
    bool IsActive() const { return _isActive; }

    Platform::ObjectRef<Platform::CanvasGroup> _root;
    Platform::ObjectRef<Platform::RectTransform> _header;
    Platform::ObjectRef<Platform::RectTransform> _description;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectsCatalogPurchaseHint>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Remembers the root's anchored position.
    void Awake() override;
    /// Back on while still shown: listens to taps again.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Hide at the start of a tap; nothing while already listening or without input actions.
    void ListenToTaps();
    void ScaleIn(Platform::RectTransform* element, float delay);
    Platform::RectTransform* RootRect() const;

    Platform::Vector2 _defaultPosition;
    bool _isActive = false;
    Platform::Subscription _tap;
};

/// The scene's way to the catalogue's teaching aids.
class RedecorTutorialsController : public Platform::Component {
public:
    RedecorTutorialsController() = default;
    RedecorTutorialsController(const RedecorTutorialsController& other) : Component(other), _purchaseHint(other._purchaseHint) {}

    void ShowPurchaseHint();
    void HidePurchaseHint();

    Platform::ObjectRef<RedecorObjectsCatalogPurchaseHint> _purchaseHint;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorTutorialsController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogPurchaseHint, "Game.RedecorObjectsCatalogPurchaseHint")
PLATFORM_TYPE_NAME(Game::RedecorTutorialsController, "Game.RedecorTutorialsController")
