#pragma once
// Values the navigation components share: avoidance qualities, paths, link data, bake settings.
#include <vector>

#include "platform/math/Vector3.h"

namespace Platform {

/// How hard an agent steers around other agents: not at all, or one of four sampling qualities.
enum class ObstacleAvoidanceType { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

/// A path as the straight line of its corners, start and end included.
class NavMeshPath {
public:
    NavMeshPathStatus Status() const { return _status; }
    const std::vector<Vector3>& Corners() const { return _corners; }
    /// The sum of the corner-to-corner distances.
    float Length() const;
    void Clear() {
        _status = NavMeshPathStatus::PathInvalid;
        _corners.clear();
    }

private:
    friend class NavMeshSurface;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
};

/// The off-mesh link an agent stands on: where it joins the mesh and where it leaves it.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos;
    Vector3 endPos;
};

/// What an agent of the crowd walks with.
struct NavMeshAgentSettings {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::High;
    bool autoTraverseOffMeshLink = true;
};

/// The mesh's polygons as triangles: three vertices each (corners are not shared), three
/// indices each and one area per triangle (0 walkable; the links' areas are left out).
struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;

    void Clear() {
        vertices.clear();
        indices.clear();
        areas.clear();
    }
};

/// How the mesh is baked: the agent it is eroded for and the voxel sizes.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    int tileSize = 64;  // cells along one side of a tile
    int maxObstacles = 256;
};

}  // namespace Platform
