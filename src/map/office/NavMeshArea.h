#pragma once
// An outline stored on a scene object.
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

/// An outline of points; nothing in the running game reads it.
class NavMeshArea : public Platform::Component {
public:
    static constexpr float MeshViewYOffset = 0.0f;
    const std::vector<Platform::Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Platform::Vector3> points) { _points = std::move(points); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<NavMeshArea>(*this); }

private:
    std::vector<Platform::Vector3> _points;
};

}  // namespace Game
