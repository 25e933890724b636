#include "platform/render/Mesh.h"

#include "platform/scene/GameObject.h"

namespace Platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    _bounds = {};
    if (_vertices.empty()) return;
    _bounds = Platform::Bounds(_vertices.front(), Vector3::zero);
    for (const auto& vertex : _vertices) _bounds.Encapsulate(vertex);
}

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(transform.TransformPoint(lo), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(transform.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

Bounds MeshRenderer::Bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return Platform::Bounds(GetTransform().Position(), Vector3::zero);
    return TransformBounds(GetTransform(), filter->SharedMesh()->Bounds());
}

}  // namespace Platform
