#pragma once
// A box that carves the navigation mesh of its scene while it is enabled: its centre and size are
// local to the object, whose position, yaw and scale place it. A carve is in the mesh before the
// next path or crowd step. Main thread.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {

class NavMeshSurface;

class NavMeshObstacle : public Component {
public:
    enum class ObstacleShape { Box };

    ~NavMeshObstacle() override;

    bool Carving() const { return _carving; }
    void SetCarving(bool value);
    ObstacleShape Shape() const { return ObstacleShape::Box; }
    void SetShape(ObstacleShape) {}
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    /// Whether its box is cut out of a mesh now.
    bool IsCarved() const { return _handle != 0; }

protected:
    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;
    struct Placement {
        Vector3 center;
        Vector3 halfExtents;
        float yaw = 0.0f;
    };
    Placement WorldPlacement() const;
    /// Re-carves when the box moved; the surface calls it before each step.
    void Refresh();
    void Carve();
    void Uncarve();
    void Unbind();

    bool _carving = false;
    Vector3 _center;
    Vector3 _size = Vector3::one;
    NavMeshSurface* _surface = nullptr;
    std::uint32_t _handle = 0;
    Placement _carved;
};

}  // namespace Platform
