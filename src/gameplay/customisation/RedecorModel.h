#pragma once
// A 3D furniture or decoration model. On a level's placeholder it marks where, how big and how
// turned a piece should stand and fits loaded catalogue content into itself; on loaded content it
// is the piece being placed. It measures its bounds, turns to the right or left wall, bounces,
// flashes a colour, raises tap-and-hold events and reaches the furniture shelves under it.
#include <array>
#include <optional>
#include <vector>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Collider;
class Renderer;
}  // namespace Platform

namespace Game {

class GridShelf;

/// What the move controls read of a placed model.
class IMovableRedecorModel {
public:
    virtual ~IMovableRedecorModel() = default;
    virtual RenovationPlaceholder* Placeholder() const = 0;
    virtual bool CanBeMovedOrRotated() const = 0;
    virtual bool AllowRotations() const = 0;
    virtual bool AllowAlwaysCorrectArea() const = 0;
};

/// Scene component; main thread. Renderer, collider and furniture lookups are made on first use
/// and kept, so parts added later are not seen.
class RedecorModel : public AbstractRedecorItem, public ITapAndHold, public IMovableRedecorModel {
public:
    enum class VerticalAlignment { Bottom = 0, Center = 1, Top = 2 };
    enum class HorizontalAlignment { Center = 0, RightWall = 1, LeftWall = 2 };

    VerticalAlignment verticalAlignment = VerticalAlignment::Bottom;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    /// Euler degrees: the pose against the right wall.
    Platform::Vector3 _defaultRotation;
    Platform::Vector3 _defaultScale{1, 1, 1};
    bool EnableTapAndHold = false;
    Platform::Event<RedecorModel&> TapAndHold;
    Platform::Event<RedecorModel&> StartTapAndHold;
    Platform::Event<RedecorModel&> CancelTapAndHold;

    RedecorModel() = default;
    /// A copy takes the authored fields, not the caches, the marks or the subscriptions.
    RedecorModel(const RedecorModel& other);

    // Parts.
    /// Mesh renderers on active objects of the hierarchy; the skinned ones when there is none.
    const std::vector<Platform::ObjectRef<Platform::Renderer>>& MeshRenderers();
    /// Enabled, non-trigger colliders on the model's own object.
    const std::vector<Platform::ObjectRef<Platform::Collider>>& SelfColliders();
    /// The box collider on the own object when it is a trigger.
    Platform::Collider* OnlyForBoundsCollider();
    Furniture* GetFurniture();

    // Bounds.
    /// The bounds-only collider's; else the one own collider's; else a unit cube at the position
    /// when there are no renderers; else the union of the renderers'.
    Platform::Bounds CalculateCurrentBounds();
    Platform::Bounds Bounds() { return CalculateCurrentBounds(); }
    /// Captures the initial bounds once.
    void Init();
    void UpdateInitialBounds();
    const Platform::Bounds& InitialBounds() const { return _initialBounds; }
    /// Empties the own-collider list for good: bounds come from the renderers from then on.
    void ClearColliders();
    void DisableOnlyForBoundsCollider();

    // Visibility.
    void ShowRenderers(bool visible);
    void EnableRenders(bool enable) { ShowRenderers(enable); }
    void EnableCollider(bool enable);
    void EnableShelfs(bool visible);

    // Rotation and scale.
    const Platform::Vector3& DefaultRotation() const { return _defaultRotation; }
    const Platform::Vector3& DefaultScale() const { return _defaultScale; }
    Platform::Quaternion RightWallRotation() const { return Platform::Quaternion::Euler(_defaultRotation); }
    Platform::Quaternion LeftWallRotation() const;
    void RotateToRightWall();
    void RotateToLeftWall();
    /// The rotation from the current pose to the wall's is under 0.1 degree in length; angles are
    /// taken with wrap-around, so −0.0001 degree is upright.
    bool IsRightWallRotated() const;
    bool IsLeftWallRotated() const;
    /// The default rotation minus the world Euler angles (each in [0, 360)), per component.
    Platform::Vector3 GetDeltaAngle() const;
    Platform::Vector3 ApplyDefaultScale();

    // Placing.
    /// Run on the placeholder model: hides itself and fits `content` into its initial bounds by
    /// rotation, scale and alignment, then reparents it beside itself and renames it.
    /// `possibleRotations`: the vertical turns for a default-rotated placeholder and otherwise.
    void PlaceToPlaceholder(RedecorModel& content, bool scaleContent, bool placeToFloor,
                            std::optional<std::array<float, 2>> possibleRotations = std::nullopt);
    /// Where the content goes so that its bounds centre lands on the aligned point.
    Platform::Vector3 GetContentPosition(const Platform::Bounds& placeholderBounds, const Platform::Bounds& contentBounds,
                                         Platform::Vector3 contentPosition) const;
    /// Whether placing `content` into this model exchanges the x and z scale ratios (their default
    /// headings differ by an odd number of quarter turns).
    bool SwapsScaleAxes(const RedecorModel& content) const;
    void SaveInitialPosition();
    Platform::Vector3 InitialPosition() const { return _initialPosition; }

    // Animations.
    void PlayBounceAnimation();
    void Bounce(ShelfOrientation orientation);
    void PlayColorHighlightAnimation();
    bool BounceInProgress() const { return _bounceInProgress; }
    bool ColorHighlightInProgress() const { return _colorHighlightIsInProgress; }

    // Tap and hold.
    void OnStartTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    void OnCancelTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    void OnTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanTapAndHold() const override { return EnableTapAndHold; }

    // Shelves and slot.
    GridShelf* GetCurrentShelf();
    void OccupyShelfs();
    void FreeOccupiedShelfs();
    RenovationPlaceholder* Placeholder() const override { return _placeholder.Get(); }
    void SetPlaceholder(RenovationPlaceholder* placeholder) { _placeholder = placeholder; }
    bool CanBeMovedOrRotated() const override;
    bool AllowRotations() const override { return false; }
    /// Only carpets.
    bool AllowAlwaysCorrectArea() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorModel>(*this); }
    void Awake() override { Init(); }
    void Update() override;
    void OnDestroy() override;

private:
    void SetLerpValue(float value);

    std::vector<Platform::ObjectRef<Platform::Renderer>> __doNotUseMeshRenderers;
    bool _meshRenderersChecked = false;
    std::vector<Platform::ObjectRef<Platform::Collider>> __doNotUseSelfColliders;
    bool _selfCollidersChecked = false;
    Platform::ObjectRef<Platform::Collider> _onlyForBoundsCollider;
    bool _onlyForBoundsColliderChecked = false;
    Platform::Bounds _initialBounds;
    bool _inited = false;
    Platform::Vector3 _initialPosition;
    bool _bounceInProgress = false;
    bool _colorHighlightIsInProgress = false;
    float _highlightTime = 0.0f;
    float _highlightDuration = 0.0f;
    Platform::ObjectRef<Furniture> _cachedFurniture;
    bool _furnitureChecked = false;
    Platform::ObjectRef<RenovationPlaceholder> _placeholder;
};

}  // namespace Game
