#pragma once
// The animated arc from an item to the place where it should go: a cubic Bézier curve on the
// camera plane, drawn by the line renderer on the hint's object with scrolling arrows.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Plane.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Collider;
class LineRenderer;
class Transform;
}  // namespace Platform

namespace Game {

class Stuff;
struct SnapResult;

/// Scene component of the template "StuffHint", next to its line renderer; main thread. It lives
/// from ShowHint until its item stands on a valid place (or is packed into its packing box) and
/// then destroys itself with its mark.
class StuffHint : public Platform::Component {
public:
    StuffHint() = default;
    StuffHint(const StuffHint& other);

    static constexpr const char* TemplateName = "StuffHint";
    /// Hint arcs alive.
    static inline std::int32_t ShownHintsCount = 0;

    /// A mark shown with the hint, destroyed with it.
    Platform::ObjectRef<Platform::GameObject> hintMark;
    float animationSpeed = -1.0f;
    std::int32_t curvePoints = 10;
    float curveHeight = 0.25f;
    /// Texture scale x, scale y, offset.
    Platform::Vector3 _textureSt{1.22f, 1.0f, 0.0f};

    /// The template instantiated under `parent`; null when the scene has no such template (or it
    /// carries no hint).
    static StuffHint* InstantiateHint(Platform::Transform* parent);
    /// From the item to `shelf`'s origin, or, with a snap whose target is not an item, to the
    /// snap's hint position in the local space of the snap's shelf.
    void ShowHint(Stuff& stuff, Platform::Transform& shelf, const SnapResult* snapping);
    Platform::LineRenderer* Line() const;
    /// The arc's points for the item and target as they stand now (what the line is given).
    void CalculatePoints(std::vector<Platform::Vector3>& points) const;

protected:
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StuffHint>(*this); }

private:
    void DestroyHint();
    Platform::Vector3 EndPoint() const;

    Stuff* HintStuff() const;

    Platform::ObjectRef<Platform::Component> _stuff;
    /// The target's object, and the object the end point is relative to.
    Platform::ObjectRef<Platform::GameObject> _shelf;
    Platform::ObjectRef<Platform::Component> _shelfCollider;
    Platform::ObjectRef<Platform::GameObject> _hintShelf;
    Platform::Vector3 _hintLocalPosition;
    Platform::Plane _nullPlane{Platform::Vector3::forward, Platform::Vector3::zero};
    Platform::MaterialPropertyBlock _propertyBlock;
    std::vector<Platform::Vector3> _points;
    bool _counted = false;
};

}  // namespace Game
