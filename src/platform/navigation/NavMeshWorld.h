#pragma once
// The baked mesh of one scene with its crowd and carving obstacles. Internal to the navigation
// components: the Detour objects stay behind its implementation. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshTypes.h"

namespace Platform::NavigationDetail {

struct BakeLink {
    Vector3 start;
    Vector3 end;
    float radius = 0.5f;
    bool bidirectional = true;
};

/// World-space triangles (three indices each) and the links between points of the mesh.
struct BakeInput {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<BakeLink> links;
};

using AgentParams = NavMeshAgentSettings;

struct AgentView {
    bool placed = false;  // on the mesh: in the crowd or held at a link
    Vector3 position;
    Vector3 velocity;
    bool pathPending = false;
    bool hasPath = false;
    bool partial = false;
    float remainingDistance = 0.0f;
    OffMeshLinkData link;  // valid while on a link
};

class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    /// Replaces the mesh and puts the agents and obstacles back on it. An empty string when the
    /// mesh was built; otherwise why not, and the mesh is empty (every path fails).
    std::string Bake(const BakeInput& input, const NavMeshBuildSettings& settings);
    bool IsEmpty() const;

    NavMeshPathStatus FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
    /// The nearest point of the mesh within `maxDistance` of `position`.
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& hit);

    /// A slot that lives until DestroyAgent; the agent is placed when a polygon is near.
    int CreateAgent(Vector3 position, const AgentParams& params);
    void DestroyAgent(int slot);
    void SetAgentParams(int slot, const AgentParams& params);
    /// Drops the path and places the agent at the point; false when no polygon is near it.
    bool Warp(int slot, Vector3 position);
    /// Places the agent at the point and asks again for its destination, if it had one.
    void Carry(int slot, Vector3 position);
    bool SetDestination(int slot, Vector3 target);
    void ResetPath(int slot);
    void Move(int slot, Vector3 offset);
    void CompleteOffMeshLink(int slot);
    AgentView GetAgent(int slot) const;

    /// Appends the mesh's polygons, as their detail triangles, to `out`.
    void Triangulate(NavMeshTriangulation& out) const;

    /// Brings carved obstacles into the mesh, then moves every agent on by `seconds`.
    void Step(float seconds);

    /// A carving box; 0 when the mesh is empty or holds no more obstacles.
    std::uint32_t AddBoxObstacle(Vector3 center, Vector3 halfExtents, float yawRadians);
    void RemoveObstacle(std::uint32_t handle);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform::NavigationDetail
