/*
 * Gathers a scene's geometry and links into one bake and drives the resulting world frame by
 * frame. Queries and steps go through EnsureBuilt, so whichever comes first triggers the bake. The
 * surface holds plain pointers to its agents and obstacles and they hold one back, so OnDisable
 * has to cut both sides before the world goes away. NavMeshGeometry supplies the triangles, whose
 * winding decides which faces point up.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

// Sums the straight stretches between corners; a path with fewer than two corners has length 0.
float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < _corners.size(); ++i) length += Vector3::Distance(_corners[i - 1], _corners[i]);
    return length;
}

NavMeshSurface::NavMeshSurface() : _world(std::make_unique<NavigationDetail::NavMeshWorld>()) {}

// Unbinds agents and obstacles while the world still exists, so none keeps a pointer to a dead
// surface.
NavMeshSurface::~NavMeshSurface() { OnDisable(); }

// Only the settings are copied. The copy has its own world, still unbuilt, and empty lists.
std::unique_ptr<Component> NavMeshSurface::Clone() const {
    auto copy = std::make_unique<NavMeshSurface>();
    copy->_settings = _settings;
    return copy;
}

// The first match in root order wins. Only the component's own enabled flag is tested, not whether
// its object is active.
NavMeshSurface* NavMeshSurface::Find(const GameObject& object) {
    for (GameObject* root : object.GetScene().GetRootGameObjects()) {
        if (root->IsDestroyPending()) continue;
        for (NavMeshSurface* surface : root->GetComponentsInChildren<NavMeshSurface>())
            if (surface->Enabled()) return surface;
    }
    return nullptr;
}

bool NavMeshSurface::BuildNavMesh() {
    NavigationDetail::BakeInput input;
    for (GameObject* root : GetGameObject().GetScene().GetRootGameObjects()) {
        if (root->IsDestroyPending()) continue;
        for (const NavMeshGeometry* geometry : root->GetComponentsInChildren<NavMeshGeometry>()) {
            if (!geometry->Enabled()) continue;
            const Transform& transform = geometry->GetTransform();
            // Indices are local to each geometry, so they are shifted past the vertices gathered
            // so far: after a geometry of 4 vertices, index 0 of the next becomes 4.
            const int base = static_cast<int>(input.vertices.size() / 3);
            for (const Vector3& vertex : geometry->Vertices()) {
                const Vector3 world = transform.TransformPoint(vertex);
                input.vertices.insert(input.vertices.end(), {world.x, world.y, world.z});
            }
            for (const int index : geometry->Triangles()) input.triangles.push_back(base + index);
        }
        for (const OffMeshLink* link : root->GetComponentsInChildren<OffMeshLink>()) {
            if (!link->Enabled()) continue;
            const Transform& transform = link->GetTransform();
            input.links.push_back({transform.TransformPoint(link->StartPoint()), transform.TransformPoint(link->End()),
                                   link->Radius(), link->Bidirectional()});
        }
    }
    // Set before the result is known, so a failed bake is logged once and not tried again on each
    // step or query. An explicit BuildNavMesh call still bakes again.
    _built = true;
    const std::string error = _world->Bake(input, _settings);
    if (!error.empty()) {
        Console::LogError("The navigation mesh of scene '" + GetGameObject().GetScene().Name() +
                          "' is empty: " + error + ".");
        return false;
    }
    return true;
}

bool NavMeshSurface::IsEmpty() const { return _world->IsEmpty(); }

void NavMeshSurface::EnsureBuilt() {
    if (!_built) BuildNavMesh();
}

NavigationDetail::NavMeshWorld& NavMeshSurface::World() {
    EnsureBuilt();
    return *_world;
}

bool NavMeshSurface::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    // Corners are written straight into the caller's path, replacing its status too, even when the
    // call returns false.
    path._status = World().FindPath(from, to, path._corners);
    return path._status != NavMeshPathStatus::PathInvalid;
}

bool NavMeshSurface::SamplePosition(Vector3 position, float maxDistance, Vector3& hit) {
    return World().SamplePosition(position, maxDistance, hit);
}

void NavMeshSurface::CalculateTriangulation(NavMeshTriangulation& out) { World().Triangulate(out); }

void NavMesh::CalculateTriangulation(NavMeshTriangulation& out) {
    out.Clear();
    // The callback does the work and returns false so that the search goes on to the next surface.
    // Each surface appends, which is why the output is cleared once up front.
    SceneManager::FindFirstObjectByType<NavMeshSurface>(false, [&](NavMeshSurface& surface) {
        if (surface.IsActiveAndEnabled()) surface.CalculateTriangulation(out);
        return false;
    });
}

void NavMeshSurface::Start() { EnsureBuilt(); }

void NavMeshSurface::Update() { Step(FrameLoop::Instance().DeltaTime()); }

void NavMeshSurface::Step(float seconds) {
    EnsureBuilt();
    // Snapshots: an agent's hooks never change the lists, but a step must not depend on it.
    const std::vector<NavMeshObstacle*> obstacles = _obstacles;
    // Obstacles come first so that a moved box is carved anew before the crowd steps.
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Refresh();
    const std::vector<NavMeshAgent*> agents = _agents;
    // All agents are prepared before the one shared crowd step, and read its result only after it.
    for (NavMeshAgent* agent : agents) agent->BeforeStep();
    _world->Step(seconds);
    for (NavMeshAgent* agent : agents) agent->AfterStep();
}

void NavMeshSurface::OnDisable() {
    // Emptying the member list first lets Unbind erase from it without disturbing this loop.
    const std::vector<NavMeshAgent*> agents = std::exchange(_agents, {});
    for (NavMeshAgent* agent : agents) agent->Unbind();
    const std::vector<NavMeshObstacle*> obstacles = std::exchange(_obstacles, {});
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Unbind();
}

void NavMeshGeometry::Clear() {
    _vertices.clear();
    _triangles.clear();
}

// Both checks run before anything is stored, so a throw leaves the geometry unchanged. Indices
// refer to the given vertices and are shifted here past those already held.
void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    if (triangles.size() % 3 != 0) throw ArgumentException("The triangle list must hold three indices per triangle.", "triangles");
    const int count = static_cast<int>(vertices.size());
    if (std::any_of(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; }))
        throw ArgumentException("A triangle index lies outside the vertices.", "triangles");
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const int index : triangles) _triangles.push_back(base + index);
}

// The corners run from -x -z by way of +z to +x, which gives a normal along +y. A negative size on
// just one axis would turn the face down.
void NavMeshGeometry::AddQuad(Vector3 center, float sizeX, float sizeZ) {
    const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
    // Wound so that the face points up.
    AddTriangles({center + Vector3{-x, 0, -z}, center + Vector3{-x, 0, z}, center + Vector3{x, 0, z},
                  center + Vector3{x, 0, -z}},
                 {0, 1, 2, 0, 2, 3});
}

void NavMeshGeometry::AddBox(Vector3 center, Vector3 size) {
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    // The bits of the index choose the side on x, y and z: corner 5 is 4 + 1, so +x, -y, +z. The
    // index lists below depend on this numbering.
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Bottom 0 1 5 4, top 2 3 7 6; every face wound outwards.
    AddTriangles(corners, {2, 6, 7, 2, 7, 3,    // top (up)
                           0, 1, 5, 0, 5, 4,    // bottom (down)
                           0, 2, 3, 0, 3, 1,    // -z side
                           4, 5, 7, 4, 7, 6,    // +z side
                           0, 4, 6, 0, 6, 2,    // -x side
                           1, 3, 7, 1, 7, 5});  // +x side
}

}  // namespace Platform
