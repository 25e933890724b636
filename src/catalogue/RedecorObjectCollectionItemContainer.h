#pragma once
// One library object's place in the catalogue collection. It holds a real cell only while its
// body lies inside the collider tagged "Viewport"; the cell's flags, selection and choice live on
// the container, so a cell pulled again from the pool looks as the last one did. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "catalogue/CatalogueCellTweens.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class RedecorCollectionObjectsFactory;

struct RedecorObjectCollectionItemContainerConfig : RedecorObjectCollectionItemConfigBase {};

/// Raises Selected, Purchased (true when the object was bought), Chose and Interacted for its
/// cell's Selected, ObjectPurchased, ObjectSelected and Interacted. Pulses run on unscaled time
/// with the container as id; starting one kills the container's running tweens.
class RedecorObjectCollectionItemContainer : public Platform::Component, public Platform::ITriggerHandler2D {
public:
    static constexpr const char* ViewportTag = "Viewport";
    static constexpr const char* AdditionalViewportTag = "AdditionalViewport";

    RedecorObjectCollectionItemContainer() = default;
    RedecorObjectCollectionItemContainer(const RedecorObjectCollectionItemContainer& other)
        : Component(other), _canvasGroup(other._canvasGroup), _objectRoot(other._objectRoot) {}

    /// The configuration its cells are made from, and the factory it came from and goes back to.
    void Initialize(const RedecorObjectCollectionItemContainerConfig& config, RedecorCollectionObjectsFactory* factory);

    const std::string& ObjectID() const { return _config.id; }
    const RedecorObjectCollectionItemContainerConfig& Config() const { return _config; }
    /// The cell, null while outside the viewport.
    ObjectCollectionItemBase* Object() const { return _object.value.Get(); }
    bool IsPreviewAvailable() const;
    bool IsSelected() const { return _isSelected; }
    bool IsChose() const { return _isChose; }
    bool IsSfxLocked() const { return _isSfxLocked; }
    RedecorCollectionItemStateType ObjectState() const { return _objectState; }

    void Select();
    void SelectImmediate();
    void Unselect();
    void UnselectImmediate();
    void SetIsSelectedObject(bool selected, bool updateState);
    /// No flags, neither selected nor chosen; the cell rests.
    void ResetState();
    void SetIsLocked(bool locked);
    /// 1.05 in 0.1 s (OutCubic), 1 in 0.1 s (InCubic), then the callback.
    void Show(std::function<void()> callback);
    /// 1.05 in 0.15 s (OutCubic), 0 in 0.15 s (InCubic), then the callback.
    void Hide(std::function<void()> callback);
    /// The cell goes back, then the container to its factory (no factory: it is destroyed).
    void Release();

    /// Pulls a cell of the type from the factory, stretched over the cell root, in the
    /// container's look.
    void CreateObject(RedecorObjectCollectionItemType itemType);
    /// Unsubscribes, releases the cell and returns it to the factory.
    void ReleaseObject();

    void OnTriggerEnter2D(Platform::BoxCollider2D& other) override;
    void OnTriggerExit2D(Platform::BoxCollider2D& other) override;

    Platform::Event<RedecorObjectCollectionItemContainer&>& Selected() { return _selected; }
    Platform::Event<RedecorObjectCollectionItemContainer&, bool>& Purchased() { return _purchased; }
    Platform::Event<RedecorObjectCollectionItemContainer&>& Chose() { return _chose; }
    Platform::Event<RedecorObjectCollectionItemContainer&>& Interacted() { return _interacted; }

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    /// The cell root; a cell covers it.
    Platform::ObjectRef<Platform::RectTransform> _objectRoot;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Containers appearing together do not all click: the reel click is off until a trigger
    /// pass has gone by.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Pulse(float peakDuration, float endScale, float endDuration, std::function<void()> callback);

    RedecorObjectCollectionItemContainerConfig _config;
    RedecorCollectionObjectsFactory* _factory = nullptr;
    CellTweens::Unshared<Platform::ObjectRef<ObjectCollectionItemBase>> _object;
    CellTweens::Unshared<std::vector<Platform::Subscription>> _objectSubscriptions;
    bool _isSelected = false;
    bool _isChose = false;
    bool _isSfxLocked = false;
    RedecorCollectionItemStateType _objectState = RedecorCollectionItemStateType::None;
    Platform::RecordEvent<RedecorObjectCollectionItemContainer&> _selected, _chose, _interacted;
    Platform::RecordEvent<RedecorObjectCollectionItemContainer&, bool> _purchased;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemContainer, "Game.RedecorObjectCollectionItemContainer")
