#pragma once
// The bottom panel that slides up over a level to list one category's objects in its collection,
// and slides away again. It owns the slide, its state, the close-by-tap rule and the hand-over of
// the collection's events. Dormant: tests configure it. Main thread; the tap handlers run from the
// input system's callbacks on it. Tweens of the slide have the panel as id.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/ObjectsCatalogConfigs.h"
#include "catalogue/ObjectsCollection.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class ObjectsCatalogBase : public Platform::Component {
public:
    /// Flags: Active 2 and Inactive 4, each with Transition 1 while sliding.
    enum class State : std::uint8_t { None = 0, Transition = 1, Active = 2, Inactive = 4 };

    static constexpr float SwitchStateAnimationDuration = 0.2f;
    /// The largest finger travel, in screen pixels, that still counts as a tap.
    static constexpr float MaxTapDistance = 10.0f;

    /// The distance that hides the panel below the screen edge: the root's height.
    virtual float PanelHideOffset() const;
    /// Opens the panel for one category: hidden at once, then it slides in.
    virtual void Initialize(std::shared_ptr<ObjectsCatalogConfig> catalogConfig);
    /// Hidden at once, no callbacks.
    void Hide();
    /// Slides out as a cancel: the close callback, the slide, then Release.
    void Close();
    /// Active: slides out as a completed choice; inactive: slides in again.
    void SwitchObjectsCollectionState();
    /// Nothing when `state` is the current one (the callbacks do not run).
    void SetState(State state, std::function<void()> preCallback = nullptr, std::function<void()> postCallback = nullptr);
    void SetIsLocked(bool locked) { _isLocked = locked; }
    bool IsLocked() const { return _isLocked; }
    /// Whether the screen point lies inside the drop area as seen by the UI camera.
    bool IsObjectCanBeDropped(Platform::Vector2 screenPosition) const;

    /// A tap started: remembered when the panel is active and closing by tap is on.
    void OnTapStarted(Platform::Vector2 position);
    /// A tap performed: outside the panel, within 10 px of its start, it closes an active panel.
    void OnTapEnded(Platform::Vector2 position);

    ObjectsCollection* GetObjectsCollection() const { return _objectsCollection.Get(); }
    Platform::RectTransform* ObjectsPanel() const { return _panel.Get(); }
    State GetState() const { return _state; }
    const std::shared_ptr<ObjectsCatalogConfig>& Config() const { return config; }
    Platform::Event<const std::string&>& ObjectPurchased() { return _objectPurchased; }
    Platform::Event<const std::string&>& ObjectInteracted() { return _objectInteracted; }

    /// Invokes the close callback; the layouts first restore the chosen object when nothing was
    /// chosen in this opening.
    virtual void PreCloseAction();
    /// Stops hearing taps.
    virtual void Release();
    virtual void KillTweens();

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::RectTransform> _panel;
    Platform::ObjectRef<Platform::CanvasGroup> _objectsPanel;
    Platform::ObjectRef<ObjectsCollection> _objectsCollection;
    Platform::ObjectRef<Platform::RectTransform> _objectsDropPanel;

protected:
    ObjectsCatalogBase() = default;
    ObjectsCatalogBase(const ObjectsCatalogBase& other)
        : Component(other),
          _root(other._root),
          _panel(other._panel),
          _objectsPanel(other._objectsPanel),
          _objectsCollection(other._objectsCollection),
          _objectsDropPanel(other._objectsDropPanel) {}
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Hears the collection.
    void Awake() override;
    void OnDestroy() override;

    virtual bool IsHideByTouchEnabled(Platform::Vector2 touchPosition) const;
    virtual void ObjectsCollection_OnObjectPreviewed(const std::string&) {}
    virtual void ObjectsCollection_OnObjectPurchased(const std::string& objectId) { _objectPurchased.Raise(objectId); }
    virtual void ObjectsCollection_OnObjectSelected(const std::string&) { SwitchObjectsCollectionState(); }
    /// Slides in with the show and post-show callbacks.
    void SlideIn();
    /// Whether the screen point lies inside the rectangle as seen by the UI camera.
    static bool Contains(const Platform::RectTransform* rect, Platform::Vector2 screenPosition);

    std::shared_ptr<ObjectsCatalogConfig> config;

private:
    void Show(State state, std::function<void()> pre, std::function<void()> post);
    void HidePanel(State state, std::function<void()> pre, std::function<void()> post);
    void SubscribeTaps();
    void SetRootY(float y);

    State _state = State::Active;
    bool _isLocked = false;
    bool _isHideAvailable = false;
    Platform::Vector2 _startTapPosition;
    Platform::RecordEvent<const std::string&> _objectPurchased, _objectInteracted;
    std::vector<Platform::Subscription> _collectionSubscriptions;
    std::vector<Platform::Subscription> _tapSubscriptions;
};

constexpr ObjectsCatalogBase::State operator|(ObjectsCatalogBase::State a, ObjectsCatalogBase::State b) {
    return static_cast<ObjectsCatalogBase::State>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(ObjectsCatalogBase::State set, ObjectsCatalogBase::State flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ObjectsCatalogBase, "Game.ObjectsCatalogBase")
