#pragma once
// The visible model of an item, in its least form: its bounds from its renderer or its collider,
// the offset from its object to their centre, its look state, its collider switched on and off,
// made a trigger or enlarged for a fresh item. Materials and outlines come with the item views.
#include <cstdint>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
class Renderer;
}  // namespace Platform

namespace Game {

/// The look an item shows.
enum class ViewState : std::int32_t { Normal = 0, OverButton = 1, NoSnap = 2, Invalid = 3, Hint = 4 };

/// Scene component on an item's object (its default view) or on a child (its vertical view);
/// main thread. At creation it puts its object on the layer "Stuff" and makes its collider solid.
class StuffView : public Platform::Component {
public:
    /// The visible bounds are the collider's.
    bool UseColliderForVisibleBounds = false;
    /// The invalid look's outline is yellow instead of red.
    bool IsYellowOutline = false;

    /// First that applies: the collider's bounds when asked for them; the main renderer's; the
    /// collider's; a box of size 1 around the object's position.
    Platform::Bounds Bounds() const;
    /// The object's world position minus the centre of its bounds.
    Platform::Vector3 OffsetToCenter() const;

    ViewState CurrentViewState() const { return _state; }
    /// This view and every view below it (those of items standing on it too) take the state.
    void UpdateViewIfNeeded(ViewState state);
    void SetViewType(ViewState state) { _state = state; }

    /// The renderer and the collider on the view's own object; null without one.
    Platform::Renderer* MainRenderer() const;
    Platform::Collider* Collider() const;
    /// Switches the main renderer.
    void SetVisibility(bool isVisible);
    /// The main renderer is enabled (false without one).
    bool IsVisible() const;
    /// On: the collider is enabled exactly when the view is visible; off: disabled.
    void EnableCollider(bool value);
    void MarkColliderAsTrigger();
    void MarkColliderAsNotTrigger();
    /// A small box collider (squared size below 5) grows to at least 0.3 x 0.1 x 0.3 (1.5 times its
    /// size per axis) so a fresh item is easy to grab; the size is put back by the second call.
    void EnlargeTouchCollider();
    void ReturnToNormalTouchColliderSize();
    void SetLayer(const std::string& layerName);

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StuffView>(*this); }

private:
    ViewState _state = ViewState::Normal;
    Platform::Vector3 _colliderSize;
};

}  // namespace Game
