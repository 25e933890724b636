/*
 * Keeps one box obstacle in the surface's world in step with the object's transform. Carve finds
 * the surface, enters the obstacle in its list and adds the box; Refresh replaces the box once it
 * has moved. A handle of 0 means that nothing is carved, and the other methods rely on that.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

NavMeshObstacle::~NavMeshObstacle() { Unbind(); }

// Copies settings only; surface and handle stay unset, so the copy carves a box of its own.
std::unique_ptr<Component> NavMeshObstacle::Clone() const {
    auto copy = std::make_unique<NavMeshObstacle>();
    copy->_carving = _carving;
    copy->_center = _center;
    copy->_size = _size;
    return copy;
}

void NavMeshObstacle::SetCarving(bool value) {
    _carving = value;
    // Carve does nothing while a handle is held, so the old box goes first.
    Uncarve();
    Carve();
}

void NavMeshObstacle::SetCenter(Vector3 center) {
    _center = center;
    Refresh();
}

void NavMeshObstacle::SetSize(Vector3 size) {
    _size = size;
    Refresh();
}

NavMeshObstacle::Placement NavMeshObstacle::WorldPlacement() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Vector3 forward = transform.Forward();
    Placement placement;
    placement.center = transform.TransformPoint(_center);
    // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half extent of
    // 3.
    placement.halfExtents = Vector3{std::abs(_size.x * scale.x), std::abs(_size.y * scale.y), std::abs(_size.z * scale.z)} * 0.5f;
    // Heading about the y axis only, so pitch and roll are ignored; a forward of (1, 0, 0) gives a
    // quarter turn.
    placement.yaw = std::atan2(forward.x, forward.z);
    return placement;
}

void NavMeshObstacle::OnEnable() { Carve(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

void NavMeshObstacle::Carve() {
    if (!_carving || _handle != 0 || !IsActiveAndEnabled()) return;
    if (!_surface) {
        _surface = NavMeshSurface::Find(GetGameObject());
        if (!_surface) return;
        // Runs once per binding, since Uncarve keeps the surface; this avoids duplicate entries.
        _surface->_obstacles.push_back(this);
    }
    _carved = WorldPlacement();
    _handle = _surface->_world->AddBoxObstacle(_carved.center, _carved.halfExtents, _carved.yaw);
}

void NavMeshObstacle::Uncarve() {
    if (_surface && _handle != 0) _surface->_world->RemoveObstacle(_handle);
    _handle = 0;
}

void NavMeshObstacle::Refresh() {
    if (_handle == 0) return;
    const Placement now = WorldPlacement();
    if (now.center == _carved.center && now.halfExtents == _carved.halfExtents && std::abs(now.yaw - _carved.yaw) < 1e-4f)
        return;
    Uncarve();
    Carve();
}

// Removes the box while the surface pointer is still set, then forgets the surface, so a later
// Carve searches anew.
void NavMeshObstacle::Unbind() {
    Uncarve();
    if (!_surface) return;
    auto& obstacles = _surface->_obstacles;
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), this), obstacles.end());
    _surface = nullptr;
}

}  // namespace Platform
