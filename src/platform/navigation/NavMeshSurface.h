#pragma once
// The navigation mesh of one scene: baked with its crowd when the scene has loaded (the first
// Start step, or the first query before it) from the scene's NavMeshGeometry and OffMeshLink
// components, and stepped once a frame on game time. Main thread.
#include <memory>
#include <vector>

#include "platform/navigation/NavMeshTypes.h"
#include "platform/scene/Component.h"

namespace Platform {

namespace NavigationDetail {
class NavMeshWorld;
}
class NavMeshAgent;
class NavMeshObstacle;

/// One per scene. A geometry the bake cannot use (no walkable triangle, a link end off every
/// polygon) is logged with the scene's name and leaves an empty mesh on which every path fails.
class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& BuildSettings() const { return _settings; }
    /// Takes effect at the next bake.
    void SetBuildSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    /// Bakes now (again), putting the agents and obstacles back on the new mesh; false when the
    /// mesh came out empty. The same scene always bakes the same mesh.
    bool BuildNavMesh();
    bool IsBuilt() const { return _built; }
    /// True until a bake succeeded.
    bool IsEmpty() const;

    /// Partial paths succeed (status PathPartial); no polygon near an end fails.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& hit);
    /// Appends this surface's mesh as triangles to `out` (baking it first when it is not yet).
    void CalculateTriangulation(NavMeshTriangulation& out);

    /// The enabled surface of the object's scene, or null.
    static NavMeshSurface* Find(const GameObject& object);

protected:
    std::unique_ptr<Component> Clone() const override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    NavigationDetail::NavMeshWorld& World();
    void EnsureBuilt();
    void Step(float seconds);

    NavMeshBuildSettings _settings;
    std::unique_ptr<NavigationDetail::NavMeshWorld> _world;
    bool _built = false;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
};

/// The navigation meshes of the loaded scenes together.
class NavMesh {
public:
    /// The triangles of every enabled surface on an active object, in scene order; `out` is
    /// cleared first and its storage reused.
    static void CalculateTriangulation(NavMeshTriangulation& out);
    static NavMeshTriangulation CalculateTriangulation() {
        NavMeshTriangulation out;
        CalculateTriangulation(out);
        return out;
    }
};

/// Walkable source triangles in the object's local space (the object's transform at the bake
/// places them). Upward faces are walkable up to the surface's slope.
class NavMeshGeometry : public Component {
public:
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    void Clear();
    /// Throws ArgumentException when an index is outside the vertices or the count is not a
    /// multiple of three.
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    /// A horizontal rectangle facing up, `size` along x and z.
    void AddQuad(Vector3 center, float sizeX, float sizeZ);
    /// A solid box: its top is walkable, its sides block.
    void AddBox(Vector3 center, Vector3 size);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NavMeshGeometry>(*this); }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};

/// A link between two points of the mesh (local to the object) that agents cross off the mesh.
class OffMeshLink : public Component {
public:
    Vector3 StartPoint() const { return _start; }  // not Start(): that is the component's hook
    Vector3 End() const { return _end; }
    void SetEndPoints(Vector3 start, Vector3 end) {
        _start = start;
        _end = end;
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool Bidirectional() const { return _bidirectional; }
    void SetBidirectional(bool value) { _bidirectional = value; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OffMeshLink>(*this); }

private:
    Vector3 _start;
    Vector3 _end;
    float _radius = 0.5f;
    bool _bidirectional = true;
};

}  // namespace Platform
