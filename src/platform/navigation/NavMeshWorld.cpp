/*
 * Keeps agents and obstacles in records that outlive the mesh, so a bake can drop the Detour
 * objects and rebuild them from those records. Bake clears the old state, builds tiles, tests the
 * links, sets up the crowd, then restores obstacles and agents. Step carves queued obstacle edits,
 * notes which agents face a link, updates the crowd and copies the results into the slots that
 * GetAgent reads. Callers hold slot numbers and obstacle handles, while crowd indices and cache
 * references stay inside and change with a bake.
 */
#include "platform/navigation/NavMeshWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <limits>
#include <map>

#include "platform/navigation/NavMeshBake.h"

namespace Platform::NavigationDetail {

namespace {

// The crowd's capacity. An agent beyond it keeps its slot but gets no crowd index, so it stays
// unplaced.
constexpr int MaxAgents = 128;
// Used both to size the crowd and to clamp each agent's radius, so the two must stay in step.
constexpr float MaxAgentRadius = 4.0f;
constexpr int MaxPathPolygons = 512;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// One agent as its owner knows it. A live slot may be in the crowd, held at a link, or neither
// when no mesh lies near it.
struct Slot {
    bool alive = false;
    AgentParams params;
    // Index in the crowd, or -1 while the agent is not in it; test it before each crowd call.
    int crowdIndex = -1;
    Vector3 position;  // last known position (the crowd's, or the link start while held)
    bool hasTarget = false;
    Vector3 target;
    // Infinity from a request until a path is measured; after arrival it keeps the last measured
    // distance.
    float remaining = 0.0f;
    bool held = false;  // stopped at the start of a link until it is completed
    OffMeshLinkData link;
    bool linkAhead = false;  // its next corner starts a link (before the crowd moves it)
    Vector3 linkStart;
};

// What is needed to add the box again after a bake; ref is 0 while the tile cache does not hold
// it.
struct ObstacleSpec {
    Vector3 center;
    Vector3 halfExtents;
    float yaw = 0.0f;
    dtObstacleRef ref = 0;
};

}  // namespace

struct NavMeshWorld::Impl {
    NavMeshBuildSettings settings;
    BakedTiles tiles;
    CrowdPtr crowd;
    dtQueryFilter filter;
    // While true, Nearest finds nothing, so path and position queries fail without touching the
    // tiles.
    bool empty = true;
    // Set by edits queued in the tile cache and cleared by FlushObstacles, which applies them.
    bool obstaclesDirty = false;
    std::vector<Slot> slots;
    std::map<std::uint32_t, ObstacleSpec> obstacles;
    // Starts at 1 because AddBoxObstacle returns 0 for failure.
    std::uint32_t nextObstacle = 1;

    // Drops the mesh and everything that refers to it, but keeps slots, their positions and the
    // obstacle boxes for the next bake. The crowd goes first because it was initialised with the
    // tiles' mesh.
    void Clear() {
        crowd.reset();
        tiles.Clear();
        empty = true;
        for (auto& [id, spec] : obstacles) spec.ref = 0;
        for (auto& slot : slots) {
            slot.crowdIndex = -1;
            slot.held = false;
            slot.link = {};
            slot.hasTarget = false;
        }
    }

    // Horizontal reach for snapping points to the mesh: a radius of 0.5 gives 2, a radius of 1
    // gives 4.
    float Extent() const { return std::max(2.0f, settings.agentRadius * 4.0f); }

    // Returns the polygon nearest to the point inside a box of the given half sizes, or 0. The
    // query also succeeds when the box holds no polygon, so callers must test the result before
    // they read nearest.
    dtPolyRef Nearest(Vector3 point, float* nearest, float horizontal, float vertical) const {
        if (empty) return 0;
        float center[3];
        ToFloats(point, center);
        const float extents[3] = {horizontal, vertical, horizontal};
        dtPolyRef ref = 0;
        if (dtStatusFailed(tiles.query->findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
        return ref;
    }
    dtPolyRef Nearest(Vector3 point, float* nearest) const {
        return Nearest(point, nearest, Extent(), std::max(2.0f, settings.agentHeight));
    }

    std::string Bake(const BakeInput& input, const NavMeshBuildSettings& s);
    std::string CheckLinks(const std::vector<BakeLink>& links);
    void SetUpCrowd();
    dtCrowdAgentParams CrowdParams(const AgentParams& params, int slot) const;
    void Place(int slot, Vector3 position);
    void Unplace(Slot& slot);
    void Request(Slot& slot);
    void FlushObstacles();
    bool AddToCache(ObstacleSpec& spec);
    void AfterStep(Slot& slot);
    float Remaining(const dtCrowdAgent& agent) const;
};

std::string NavMeshWorld::Impl::Bake(const BakeInput& input, const NavMeshBuildSettings& s) {
    Clear();
    // Stored before the link test and the placing of agents, since both derive their search sizes
    // from it.
    settings = s;
    filter.setIncludeFlags(WalkFlag);
    filter.setExcludeFlags(0);
    std::string error = tiles.Build(input, s);
    if (error.empty()) error = CheckLinks(input.links);
    // A failed link test comes after the tiles were built, so they are cleared again and no
    // half-accepted mesh stays in use.
    if (!error.empty()) {
        Clear();
        return error;
    }
    SetUpCrowd();
    // Only queues the boxes; they are carved into the mesh by a later FlushObstacles.
    for (auto& [id, spec] : obstacles) AddToCache(spec);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)].alive) Place(i, slots[static_cast<std::size_t>(i)].position);
    return {};
}

std::string NavMeshWorld::Impl::CheckLinks(const std::vector<BakeLink>& links) {
    // Must come before the loop, because Nearest answers 0 while the world counts as empty. Bake
    // sets it back through Clear when a link fails.
    empty = false;
    for (const auto& link : links) {
        float nearest[3];
        // At least two cells wide, to allow for voxel rounding: with cells of 0.2, a link radius
        // of 0.1 searches 0.4 and a radius of 0.5 searches 0.5.
        const float reach = std::max(link.radius, settings.cellSize * 2.0f);
        if (!Nearest(link.start, nearest, reach, std::max(settings.agentClimb, settings.cellHeight * 2.0f)) ||
            !Nearest(link.end, nearest, reach, std::max(settings.agentClimb, settings.cellHeight * 2.0f))) {
            return "an off-mesh link end lies off every polygon";
        }
    }
    return {};
}

// Makes a new crowd on the current mesh; its filter 0 accepts the same polygons as the world's own
// filter, so agents and FindPath agree on what is walkable.
void NavMeshWorld::Impl::SetUpCrowd() {
    crowd.reset(dtAllocCrowd());
    crowd->init(MaxAgents, MaxAgentRadius, tiles.navMesh.get());
    dtQueryFilter* crowdFilter = crowd->getEditableFilter(0);
    crowdFilter->setIncludeFlags(WalkFlag);
    crowdFilter->setExcludeFlags(0);
    // The four sampling qualities, from coarse to fine.
    const struct {
        unsigned char divisions, rings, depth;
    } qualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Entry 0 is changed by the first round, which does no harm: each round sets the same four
        // fields again and the others keep their defaults.
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = qualities[i].divisions;
        params.adaptiveRings = qualities[i].rings;
        params.adaptiveDepth = qualities[i].depth;
        crowd->setObstacleAvoidanceParams(i, &params);
    }
}

dtCrowdAgentParams NavMeshWorld::Impl::CrowdParams(const AgentParams& params, int slot) const {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(params.radius, 0.0f, MaxAgentRadius);
    p.height = std::max(params.height, 0.01f);
    p.maxAcceleration = std::max(params.acceleration, 0.0f);
    p.maxSpeed = std::max(params.speed, 0.0f);
    // The ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and
    // shortens its path over 15.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = std::max(p.radius * 30.0f, 1.0f);
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // None must not reach the subtraction, where 0 - 1 would wrap to 255. Low (1) picks entry 0
    // and High (4) entry 3 of those SetUpCrowd filled.
    if (params.avoidance != ObstacleAvoidanceType::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(params.avoidance) - 1);
    }
    p.queryFilterType = 0;
    // The slot number packed into a pointer, not an address to follow.
    p.userData = reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
    return p;
}

// Takes the agent out of the crowd and ends any link, but leaves hasTarget and target alone so
// that a caller can request the destination again.
void NavMeshWorld::Impl::Unplace(Slot& slot) {
    if (slot.crowdIndex >= 0 && crowd) crowd->removeAgent(slot.crowdIndex);
    slot.crowdIndex = -1;
    slot.held = false;
    slot.link = {};
    slot.linkAhead = false;
}

void NavMeshWorld::Impl::Place(int index, Vector3 position) {
    Slot& slot = slots[static_cast<std::size_t>(index)];
    Unplace(slot);
    // Stored before the search, so an agent with no polygon near it still has a position from
    // which the next bake can try again.
    slot.position = position;
    float nearest[3];
    if (!Nearest(position, nearest)) return;
    const dtCrowdAgentParams params = CrowdParams(slot.params, index);
    slot.crowdIndex = crowd->addAgent(nearest, &params);
    // The crowd may have moved the point onto the mesh, so its position replaces the wanted one.
    if (slot.crowdIndex >= 0) slot.position = ToVector(crowd->getAgent(slot.crowdIndex)->npos);
}

// Snaps the target to the mesh and hands it to the crowd. Failure is reported by clearing
// hasTarget, which SetDestination returns.
void NavMeshWorld::Impl::Request(Slot& slot) {
    float nearest[3];
    const dtPolyRef ref = Nearest(slot.target, nearest);
    if (slot.crowdIndex < 0 || !ref || !crowd->requestMoveTarget(slot.crowdIndex, ref, nearest)) {
        slot.hasTarget = false;
        return;
    }
    // The path is not found yet; a distance left from an earlier path could read as an arrival.
    slot.remaining = Infinity;
}

// Applies queued obstacle edits to the mesh and returns at once when there are none, so it can run
// before each path search and step.
void NavMeshWorld::Impl::FlushObstacles() {
    if (!obstaclesDirty || !tiles.tileCache) return;
    obstaclesDirty = false;
    // Each update handles a bounded batch of requests and tiles; a few rounds finish any edit.
    for (int round = 0; round < 256; ++round) {
        bool upToDate = false;
        tiles.tileCache->update(0.0f, tiles.navMesh.get(), &upToDate);
        if (upToDate) return;
    }
}

bool NavMeshWorld::Impl::AddToCache(ObstacleSpec& spec) {
    float center[3], half[3];
    ToFloats(spec.center, center);
    ToFloats(spec.halfExtents, half);
    dtStatus status = tiles.tileCache->addBoxObstacle(center, half, spec.yaw, &spec.ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The cache takes a bounded batch of edits at a time: apply those queued, then retry.
        obstaclesDirty = true;
        FlushObstacles();
        status = tiles.tileCache->addBoxObstacle(center, half, spec.yaw, &spec.ref);
    }
    if (dtStatusFailed(status)) {
        spec.ref = 0;
        return false;
    }
    obstaclesDirty = true;
    return true;
}

// Adds up the way from the agent through the corners the crowd has at hand. When the last of them
// is not the path's end, the rest counts as a straight line: corners 3 and 4 apart with the target
// 10 further give 17. The real way around may be longer.
float NavMeshWorld::Impl::Remaining(const dtCrowdAgent& agent) const {
    float distance = 0.0f;
    const float* from = agent.npos;
    for (int i = 0; i < agent.ncorners; ++i) {
        const float* corner = &agent.cornerVerts[i * 3];
        distance += dtVdist(from, corner);
        from = corner;
    }
    const bool reachesEnd = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd) distance += dtVdist(from, agent.corridor.getTarget());
    return distance;
}

// Copies one agent's state from the crowd into its slot after an update, and ends its path on
// failure or arrival.
void NavMeshWorld::Impl::AfterStep(Slot& slot) {
    const dtCrowdAgent& agent = *crowd->getAgent(slot.crowdIndex);
    if (agent.state == DT_CROWDAGENT_STATE_OFFMESH && !slot.params.autoTraverseOffMeshLink) {
        // Held at the link's start until the owner completes the link.
        const Vector3 end = ToVector(agent.corridor.getPos());
        const Vector3 start = slot.linkAhead ? slot.linkStart : slot.position;
        crowd->removeAgent(slot.crowdIndex);
        slot.crowdIndex = -1;
        slot.held = true;
        slot.link = {true, start, end};
        slot.position = start;
        return;
    }
    slot.position = ToVector(agent.npos);
    // While the crowd carries the agent across, linkStart still holds the value from the step
    // before it entered, although Step resets linkAhead.
    slot.link = agent.state == DT_CROWDAGENT_STATE_OFFMESH ? OffMeshLinkData{true, slot.linkStart, ToVector(agent.corridor.getPos())}
                                                           : OffMeshLinkData{};
    if (!slot.hasTarget) return;
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        slot.hasTarget = false;
        // Keeps a failed path from looking like an arrival.
        slot.remaining = Infinity;
        return;
    }
    // During a search or on a link there are no usable corners, so the last distance stands.
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID || agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    slot.remaining = Remaining(agent);
    if (slot.remaining <= slot.params.stoppingDistance) {
        // Arrived: the path goes, the distance that ended it stays readable.
        crowd->resetMoveTarget(slot.crowdIndex);
        slot.hasTarget = false;
    }
}

NavMeshWorld::NavMeshWorld() : _impl(std::make_unique<Impl>()) {}
NavMeshWorld::~NavMeshWorld() = default;

std::string NavMeshWorld::Bake(const BakeInput& input, const NavMeshBuildSettings& settings) {
    return _impl->Bake(input, settings);
}

bool NavMeshWorld::IsEmpty() const { return _impl->empty; }

NavMeshPathStatus NavMeshWorld::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    Impl& w = *_impl;
    // Comes before the polygon lookups, because rebuilding a tile changes its polygon references.
    w.FlushObstacles();
    float start[3], end[3];
    const dtPolyRef startRef = w.Nearest(from, start);
    const dtPolyRef endRef = w.Nearest(to, end);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    dtPolyRef polys[MaxPathPolygons];
    int polyCount = 0;
    const dtStatus status = w.tiles.query->findPath(startRef, endRef, start, end, &w.filter, polys, &polyCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return NavMeshPathStatus::PathInvalid;
    float target[3];
    dtVcopy(target, end);
    bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The search ended short of the goal, so aim for the point of the last polygon reached that is
    // closest to it.
    if (polys[polyCount - 1] != endRef) w.tiles.query->closestPointOnPoly(polys[polyCount - 1], end, target, nullptr);
    float straight[MaxPathPolygons * 3];
    int straightCount = 0;
    if (dtStatusFailed(w.tiles.query->findStraightPath(start, target, polys, polyCount, straight, nullptr, nullptr,
                                                 &straightCount, MaxPathPolygons)))
        return NavMeshPathStatus::PathInvalid;
    for (int i = 0; i < straightCount; ++i) corners.push_back(ToVector(&straight[i * 3]));
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshWorld::SamplePosition(Vector3 position, float maxDistance, Vector3& hit) {
    float nearest[3];
    if (!_impl->Nearest(position, nearest, maxDistance, maxDistance)) return false;
    hit = ToVector(nearest);
    // The search used a box, whose corners lie further out than maxDistance: with 1, an offset of
    // 0.9 along both x and z is found but lies 1.27 away. Read hit only when the result is true.
    return Vector3::Distance(hit, position) <= maxDistance;
}

// Reuses the first free slot or appends one; slots are not erased, so the numbers of other agents
// stay valid. Without a mesh the agent waits for Bake to place it.
int NavMeshWorld::CreateAgent(Vector3 position, const AgentParams& params) {
    auto& slots = _impl->slots;
    int index = 0;
    while (index < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(index)].alive) ++index;
    if (index == static_cast<int>(slots.size())) slots.emplace_back();
    Slot& slot = slots[static_cast<std::size_t>(index)];
    slot = Slot{};
    slot.alive = true;
    slot.params = params;
    slot.position = position;
    if (!_impl->empty) _impl->Place(index, position);
    return index;
}

void NavMeshWorld::DestroyAgent(int index) {
    // A negative or too large index makes at() throw std::out_of_range.
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    _impl->Unplace(slot);
    slot.alive = false;
}

void NavMeshWorld::SetAgentParams(int index, const AgentParams& params) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    slot.params = params;
    // An agent outside the crowd gets the new values when Place next adds it.
    if (slot.crowdIndex >= 0) {
        const dtCrowdAgentParams p = _impl->CrowdParams(params, index);
        _impl->crowd->updateAgentParameters(slot.crowdIndex, &p);
    }
}

bool NavMeshWorld::Warp(int index, Vector3 position) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    slot.hasTarget = false;
    float nearest[3];
    // Tested before Place, which would first take the agent out of the crowd even when the new
    // point has no polygon.
    if (!_impl->Nearest(position, nearest)) return false;
    _impl->Place(index, position);
    return slot.crowdIndex >= 0;
}

void NavMeshWorld::Carry(int index, Vector3 position) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    // Placing a held agent would discard its link, so it stays until CompleteOffMeshLink.
    if (slot.held) return;
    const bool hadTarget = slot.hasTarget;
    _impl->Place(index, position);
    // If no polygon was near the new point, Request fails and the destination is dropped.
    if (hadTarget) _impl->Request(slot);
}

bool NavMeshWorld::SetDestination(int index, Vector3 target) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    // Also refuses an agent held at a link, and keeps the destination it already has.
    if (slot.crowdIndex < 0) return false;
    slot.target = target;
    slot.hasTarget = true;
    _impl->Request(slot);
    return slot.hasTarget;
}

void NavMeshWorld::ResetPath(int index) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    // For a held agent this is all that is needed: completing the link then asks for no path.
    slot.hasTarget = false;
    if (slot.crowdIndex >= 0) _impl->crowd->resetMoveTarget(slot.crowdIndex);
}

void NavMeshWorld::Move(int index, Vector3 offset) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (slot.crowdIndex < 0) return;
    dtCrowdAgent* agent = _impl->crowd->getEditableAgent(slot.crowdIndex);
    float wanted[3];
    ToFloats(ToVector(agent->npos) + offset, wanted);
    // Slides along the mesh and stops at its border, so the agent may end short of the wanted
    // point. Its position is then taken from the corridor to keep the two together.
    agent->corridor.movePosition(wanted, _impl->tiles.query.get(), &_impl->filter);
    dtVcopy(agent->npos, agent->corridor.getPos());
    slot.position = ToVector(agent->npos);
}

void NavMeshWorld::CompleteOffMeshLink(int index) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (!slot.held) return;
    // Copied first, because Place clears the link.
    const Vector3 end = slot.link.endPos;
    const bool hadTarget = slot.hasTarget;
    _impl->Place(index, end);
    if (hadTarget) _impl->Request(slot);
}

AgentView NavMeshWorld::GetAgent(int index) const {
    const Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    AgentView view;
    view.placed = slot.crowdIndex >= 0 || slot.held;
    view.position = slot.position;
    view.remainingDistance = slot.remaining;
    view.link = slot.link;
    if (slot.crowdIndex < 0) {
        // A held agent is out of the crowd, but its journey goes on after the link, so it still
        // reports a path.
        view.hasPath = slot.held && slot.hasTarget;
        return view;
    }
    const dtCrowdAgent& agent = *_impl->crowd->getAgent(slot.crowdIndex);
    view.velocity = ToVector(agent.vel);
    view.partial = agent.partial;
    if (slot.hasTarget) {
        view.pathPending = agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        view.hasPath = agent.targetState == DT_CROWDAGENT_TARGET_VALID;
    }
    return view;
}

void NavMeshWorld::Step(float seconds) {
    Impl& w = *_impl;
    if (w.empty || !w.crowd) return;
    w.FlushObstacles();
    for (auto& slot : w.slots) {
        slot.linkAhead = false;
        if (!slot.alive || slot.crowdIndex < 0) continue;
        const dtCrowdAgent& agent = *w.crowd->getAgent(slot.crowdIndex);
        // Recorded before the update, which discards the corners once the agent enters the link.
        if (agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            slot.linkAhead = true;
            slot.linkStart = ToVector(&agent.cornerVerts[(agent.ncorners - 1) * 3]);
        }
    }
    w.crowd->update(seconds, nullptr);
    // AfterStep may take an agent out of the crowd, so this runs only after the whole crowd has
    // moved.
    for (auto& slot : w.slots)
        if (slot.alive && slot.crowdIndex >= 0) w.AfterStep(slot);
}

std::uint32_t NavMeshWorld::AddBoxObstacle(Vector3 center, Vector3 halfExtents, float yawRadians) {
    Impl& w = *_impl;
    ObstacleSpec spec{center, halfExtents, yawRadians, 0};
    // With a mesh, a box the cache refuses is not recorded. Without one, the box is kept with ref
    // 0 and added by the next Bake.
    if (!w.empty && !w.AddToCache(spec)) return 0;
    const std::uint32_t id = w.nextObstacle++;
    w.obstacles.emplace(id, spec);
    return id;
}

void NavMeshWorld::RemoveObstacle(std::uint32_t handle) {
    Impl& w = *_impl;
    const auto found = w.obstacles.find(handle);
    if (found == w.obstacles.end()) return;
    // A box the cache never took has only its record to erase.
    if (found->second.ref && w.tiles.tileCache) {
        // The request queue is full: apply what is queued, then ask once more.
        if (dtStatusDetail(w.tiles.tileCache->removeObstacle(found->second.ref), DT_BUFFER_TOO_SMALL)) {
            w.obstaclesDirty = true;
            w.FlushObstacles();
            w.tiles.tileCache->removeObstacle(found->second.ref);
        }
        w.obstaclesDirty = true;
    }
    w.obstacles.erase(found);
}

void NavMeshWorld::Triangulate(NavMeshTriangulation& out) const {
    if (_impl->empty || !_impl->tiles.navMesh) return;
    const dtNavMesh& mesh = *_impl->tiles.navMesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Unused tile places have no header.
        if (!tile || !tile->header || !tile->detailMeshes) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int j = 0; j < detail.triCount; ++j) {
                // Four bytes per triangle: three corner numbers, then flags.
                const unsigned char* corners = &tile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Low corner numbers mean the polygon's own vertices, the rest its extra
                    // detail vertices: with 4 vertices, corner 5 is detail vertex vertBase + 1.
                    const float* v = corners[k] < poly.vertCount ? &tile->verts[poly.verts[corners[k]] * 3]
                                                                 : &tile->detailVerts[(detail.vertBase + corners[k] - poly.vertCount) * 3];
                    // Taken before the vertex is added, so it is that vertex's own index.
                    out.indices.push_back(static_cast<int>(out.vertices.size()));
                    out.vertices.push_back({v[0], v[1], v[2]});
                }
                out.areas.push_back(poly.getArea());
            }
        }
    }
}

}  // namespace Platform::NavigationDetail
