#pragma once
// The visible model of an item with its collider: its five looks (materials, shadows and the
// invalid outline), its visible bounds with the child renderers that stick out, and its touch
// collider, enlarged for a small item fresh from a box.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Collider;
class Material;
class Renderer;
}  // namespace Platform

namespace Game {

class ObjectOutline;

/// The look an item shows.
enum class ViewState : std::int32_t { Normal = 0, OverButton = 1, NoSnap = 2, Invalid = 3, Hint = 4 };

/// Scene component on an item's object (its default view) or on a child (its vertical view);
/// main thread. At creation it puts its object on the layer "Stuff", makes its collider solid and
/// prepares the outline of its mesh. Renderer lists and the materials to restore are found once
/// and kept for its lifetime.
class StuffView : public Platform::Component {
public:
    StuffView();
    StuffView(const StuffView& other);
    ~StuffView() override;

    /// The visible bounds are the collider's.
    bool UseColliderForVisibleBounds = false;
    /// The invalid look's outline is yellow instead of red.
    bool IsYellowOutline = false;

    /// First that applies: the collider's bounds when asked for them; the main renderer's,
    /// enlarged by the child renderers that stick out of it; the collider's; a box of size 1 around
    /// the object's position.
    Platform::Bounds Bounds() const;
    /// The object's world position minus the centre of its bounds.
    Platform::Vector3 OffsetToCenter() const;

    ViewState CurrentViewState() const { return _state; }
    /// Nothing for the current state; otherwise this view and every view below it (those of items
    /// standing on it too) take the state.
    void UpdateViewIfNeeded(ViewState state);
    /// Floating (NoSnap): shadows off and every material replaced by its transparent copy (one
    /// without a copy stays); any other: the first materials back, shadows off over a room button
    /// only. Invalid builds the outline in the background; the outline shows exactly while the
    /// state is Invalid and the main renderer is enabled.
    void SetViewType(ViewState state);
    /// Starts the outline's smoothed normals.
    void CalculateOutlineNormalsIfNeeded();
    /// Builds the outline anew for the mesh on the object.
    void RebuildOutline();

    /// The renderer and the collider on the view's own object; null without one.
    Platform::Renderer* MainRenderer() const;
    Platform::Collider* Collider() const;
    /// Switches every renderer whose look changes (the main renderer).
    void SetVisibility(bool isVisible);
    /// The main renderer is enabled (false without one).
    bool IsVisible() const;
    /// The main renderer is in some enabled camera's view (false without one).
    bool IsVisibleByAnyCamera() const;
    /// On: the collider is enabled exactly when the view is visible; off: disabled.
    void EnableCollider(bool value);
    void MarkColliderAsTrigger();
    void MarkColliderAsNotTrigger();
    /// A small box collider (squared size below 5) grows to at least 0.3 x 0.1 x 0.3 (1.5 times its
    /// size per axis) so a fresh item is easy to grab; the size is put back by the second call.
    void EnlargeTouchCollider();
    void ReturnToNormalTouchColliderSize();
    void SetLayer(const std::string& layerName);
    void SetLayer(int layer);

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StuffView>(*this); }

private:
    const std::vector<Platform::Renderer*>& AllRenderers() const;
    const std::vector<Platform::Renderer*>& EnlargeBoundsRenderers() const;
    void CollectEnlargeRenderers(const Platform::GameObject& object, const Platform::Bounds& main) const;
    void RefreshOutline();

    ViewState _state = ViewState::Normal;
    Platform::Vector3 _colliderSize;
    std::unique_ptr<ObjectOutline> _outline2;
    mutable bool _renderersFound = false;
    mutable std::vector<Platform::Renderer*> _allRenderers;
    mutable bool _enlargeFound = false;
    mutable std::vector<Platform::Renderer*> _enlargeBoundsRenderers;
    bool _materialsSaved = false;
    std::map<const Platform::Renderer*, std::vector<std::shared_ptr<Platform::Material>>> _originalMaterials;
};

}  // namespace Game
