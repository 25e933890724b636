#pragma once
// Which mesh an object shows.
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

class Mesh;

/// Holds the mesh the object's MeshRenderer draws (shared with other filters). Main thread.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), _sharedMesh(other._sharedMesh) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Platform
