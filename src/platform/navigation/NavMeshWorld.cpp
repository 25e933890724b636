#include "platform/navigation/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace Platform::NavigationDetail {

namespace {

constexpr int MaxAgents = 128;
constexpr float MaxAgentRadius = 4.0f;
constexpr int MaxPathPolygons = 512;
constexpr int LayersPerTile = 4;
constexpr unsigned short WalkFlag = 1;
constexpr float Infinity = std::numeric_limits<float>::infinity();

void ToFloats(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// Layers are kept as they are built: a mesh of a few rooms is small, and copying is fastest.
struct PlainCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressed, int* compressedSize) override {
        if (bufferSize > maxCompressed) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every polygon the tile cache makes is walkable; the scene's links join each tile it builds
// (Detour keeps those whose start lies in the tile).
struct LinkProcess final : dtTileCacheMeshProcess {
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned int> ids;

    void Set(const std::vector<BakeLink>& links) {
        verts.clear();
        radii.clear();
        flags.clear();
        areas.clear();
        directions.clear();
        ids.clear();
        unsigned int id = 1;
        for (const auto& link : links) {
            float a[3], b[3];
            ToFloats(link.start, a);
            ToFloats(link.end, b);
            verts.insert(verts.end(), a, a + 3);
            verts.insert(verts.end(), b, b + 3);
            radii.push_back(link.radius);
            flags.push_back(WalkFlag);
            areas.push_back(0);
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(id++);
        }
    }

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
            polyFlags[i] = WalkFlag;
        }
        params->offMeshConCount = static_cast<int>(radii.size());
        if (radii.empty()) return;
        params->offMeshConVerts = verts.data();
        params->offMeshConRad = radii.data();
        params->offMeshConFlags = flags.data();
        params->offMeshConAreas = areas.data();
        params->offMeshConDir = directions.data();
        params->offMeshConUserID = ids.data();
    }
};

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetPtr = std::unique_ptr<rcHeightfieldLayerSet, Freer<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;
using NavMeshPtr = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, Freer<dtCrowd, dtFreeCrowd>>;
using TileCachePtr = std::unique_ptr<dtTileCache, Freer<dtTileCache, dtFreeTileCache>>;

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

struct Slot {
    bool alive = false;
    AgentParams params;
    int crowdIndex = -1;
    Vector3 position;  // last known position (the crowd's, or the link start while held)
    bool hasTarget = false;
    Vector3 target;
    float remaining = 0.0f;
    bool held = false;  // stopped at the start of a link until it is completed
    OffMeshLinkData link;
    bool linkAhead = false;  // its next corner starts a link (before the crowd moves it)
    Vector3 linkStart;
};

struct ObstacleSpec {
    Vector3 center;
    Vector3 halfExtents;
    float yaw = 0.0f;
    dtObstacleRef ref = 0;
};

}  // namespace

struct NavMeshWorld::Impl {
    NavMeshBuildSettings settings;
    rcContext context{false};
    PlainCompressor compressor;
    dtTileCacheAlloc allocator;
    LinkProcess linkProcess;
    TileCachePtr tileCache;
    NavMeshPtr navMesh;
    QueryPtr query;
    CrowdPtr crowd;
    dtQueryFilter filter;
    bool empty = true;
    bool obstaclesDirty = false;
    std::vector<Slot> slots;
    std::map<std::uint32_t, ObstacleSpec> obstacles;
    std::uint32_t nextObstacle = 1;

    void Clear() {
        crowd.reset();
        query.reset();
        navMesh.reset();
        tileCache.reset();
        empty = true;
        for (auto& [id, spec] : obstacles) spec.ref = 0;
        for (auto& slot : slots) {
            slot.crowdIndex = -1;
            slot.held = false;
            slot.link = {};
            slot.hasTarget = false;
        }
    }

    float Extent() const { return std::max(2.0f, settings.agentRadius * 4.0f); }

    dtPolyRef Nearest(Vector3 point, float* nearest, float horizontal, float vertical) const {
        if (empty) return 0;
        float center[3];
        ToFloats(point, center);
        const float extents[3] = {horizontal, vertical, horizontal};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
        return ref;
    }
    dtPolyRef Nearest(Vector3 point, float* nearest) const {
        return Nearest(point, nearest, Extent(), std::max(2.0f, settings.agentHeight));
    }

    std::string BuildTiles(const BakeInput& input, const NavMeshBuildSettings& s);
    std::string Bake(const BakeInput& input, const NavMeshBuildSettings& s);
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

std::string NavMeshWorld::Impl::BuildTiles(const BakeInput& input, const NavMeshBuildSettings& s) {
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);
    if (triangleCount == 0) return "it has no walkable geometry";

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = std::max(8, s.tileSize);
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    rcCalcBounds(input.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    int gridWidth = 0, gridHeight = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridHeight);
    const int tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesY = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;

    dtTileCacheParams tcparams{};
    rcVcopy(tcparams.orig, cfg.bmin);
    tcparams.cs = cfg.cs;
    tcparams.ch = cfg.ch;
    tcparams.width = cfg.tileSize;
    tcparams.height = cfg.tileSize;
    tcparams.walkableHeight = s.agentHeight;
    tcparams.walkableRadius = s.agentRadius;
    tcparams.walkableClimb = s.agentClimb;
    tcparams.maxSimplificationError = cfg.maxSimplificationError;
    tcparams.maxTiles = tilesX * tilesY * LayersPerTile;
    tcparams.maxObstacles = std::max(1, s.maxObstacles);
    linkProcess.Set(input.links);
    tileCache.reset(dtAllocTileCache());
    if (!tileCache || dtStatusFailed(tileCache->init(&tcparams, &allocator, &compressor, &linkProcess)))
        return "its tile cache could not be made";

    const int tileBits = std::min(Log2(NextPowerOfTwo(tilesX * tilesY * LayersPerTile)), 14);
    dtNavMeshParams params{};
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    navMesh.reset(dtAllocNavMesh());
    if (!navMesh || dtStatusFailed(navMesh->init(&params))) return "its mesh could not be made";
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(navMesh.get(), 2048))) return "its query could not be made";

    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount));
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    for (int ty = 0; ty < tilesY; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            rcConfig tile = cfg;
            tile.bmin[0] = cfg.bmin[0] + static_cast<float>(tx) * tileWorld - border;
            tile.bmin[2] = cfg.bmin[2] + static_cast<float>(ty) * tileWorld - border;
            tile.bmax[0] = cfg.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
            tile.bmax[2] = cfg.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;
            HeightfieldPtr solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&context, *solid, tile.width, tile.height, tile.bmin, tile.bmax,
                                               tile.cs, tile.ch))
                return "its heightfield could not be made";
            std::fill(areas.begin(), areas.end(), 0);
            rcMarkWalkableTriangles(&context, tile.walkableSlopeAngle, input.vertices.data(), vertexCount,
                                    input.triangles.data(), triangleCount, areas.data());
            if (!rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(),
                                      areas.data(), triangleCount, *solid, tile.walkableClimb))
                return "its triangles could not be rasterised";
            rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, *solid);
            rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, *solid);
            CompactPtr compact(rcAllocCompactHeightfield());
            if (!compact ||
                !rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb, *solid, *compact) ||
                !rcErodeWalkableArea(&context, tile.walkableRadius, *compact))
                return "its compact heightfield could not be made";
            LayerSetPtr layers(rcAllocHeightfieldLayerSet());
            if (!layers ||
                !rcBuildHeightfieldLayers(&context, *compact, tile.borderSize, tile.walkableHeight, *layers))
                return "its layers could not be made";
            for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                rcVcopy(header.bmin, layer.bmin);
                rcVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int dataSize = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize)))
                    return "a layer could not be stored";
                if (dtStatusFailed(tileCache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(data);
                    return "a layer could not be stored";
                }
            }
        }
    }
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) tileCache->buildNavMeshTilesAt(tx, ty, navMesh.get());

    int polygons = 0;
    const dtNavMesh& mesh = *navMesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) polygons += tile->header->polyCount - tile->header->offMeshConCount;
    }
    if (polygons == 0) return "it has no walkable geometry";
    empty = false;
    for (const auto& link : input.links) {
        float nearest[3];
        const float reach = std::max(link.radius, cfg.cs * 2.0f);
        if (!Nearest(link.start, nearest, reach, std::max(s.agentClimb, cfg.ch * 2.0f)) ||
            !Nearest(link.end, nearest, reach, std::max(s.agentClimb, cfg.ch * 2.0f))) {
            empty = true;
            return "an off-mesh link end lies off every polygon";
        }
    }
    return {};
}

std::string NavMeshWorld::Impl::Bake(const BakeInput& input, const NavMeshBuildSettings& s) {
    Clear();
    settings = s;
    filter.setIncludeFlags(WalkFlag);
    filter.setExcludeFlags(0);
    std::string error = BuildTiles(input, s);
    if (!error.empty()) {
        Clear();
        return error;
    }
    SetUpCrowd();
    for (auto& [id, spec] : obstacles) AddToCache(spec);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)].alive) Place(i, slots[static_cast<std::size_t>(i)].position);
    return {};
}

void NavMeshWorld::Impl::SetUpCrowd() {
    crowd.reset(dtAllocCrowd());
    crowd->init(MaxAgents, MaxAgentRadius, navMesh.get());
    dtQueryFilter* crowdFilter = crowd->getEditableFilter(0);
    crowdFilter->setIncludeFlags(WalkFlag);
    crowdFilter->setExcludeFlags(0);
    // The four sampling qualities, from coarse to fine.
    const struct {
        unsigned char divisions, rings, depth;
    } qualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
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
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = std::max(p.radius * 30.0f, 1.0f);
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (params.avoidance != ObstacleAvoidanceType::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(params.avoidance) - 1);
    }
    p.queryFilterType = 0;
    p.userData = reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
    return p;
}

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
    slot.position = position;
    float nearest[3];
    if (!Nearest(position, nearest)) return;
    const dtCrowdAgentParams params = CrowdParams(slot.params, index);
    slot.crowdIndex = crowd->addAgent(nearest, &params);
    if (slot.crowdIndex >= 0) slot.position = ToVector(crowd->getAgent(slot.crowdIndex)->npos);
}

void NavMeshWorld::Impl::Request(Slot& slot) {
    float nearest[3];
    const dtPolyRef ref = Nearest(slot.target, nearest);
    if (slot.crowdIndex < 0 || !ref || !crowd->requestMoveTarget(slot.crowdIndex, ref, nearest)) {
        slot.hasTarget = false;
        return;
    }
    slot.remaining = Infinity;
}

void NavMeshWorld::Impl::FlushObstacles() {
    if (!obstaclesDirty || !tileCache) return;
    obstaclesDirty = false;
    // Each update handles a bounded batch of requests and tiles; a few rounds finish any edit.
    for (int round = 0; round < 256; ++round) {
        bool upToDate = false;
        tileCache->update(0.0f, navMesh.get(), &upToDate);
        if (upToDate) return;
    }
}

bool NavMeshWorld::Impl::AddToCache(ObstacleSpec& spec) {
    float center[3], half[3];
    ToFloats(spec.center, center);
    ToFloats(spec.halfExtents, half);
    dtStatus status = tileCache->addBoxObstacle(center, half, spec.yaw, &spec.ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The cache takes a bounded batch of edits at a time: apply those queued, then retry.
        obstaclesDirty = true;
        FlushObstacles();
        status = tileCache->addBoxObstacle(center, half, spec.yaw, &spec.ref);
    }
    if (dtStatusFailed(status)) {
        spec.ref = 0;
        return false;
    }
    obstaclesDirty = true;
    return true;
}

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
    slot.link = agent.state == DT_CROWDAGENT_STATE_OFFMESH ? OffMeshLinkData{true, slot.linkStart, ToVector(agent.corridor.getPos())}
                                                           : OffMeshLinkData{};
    if (!slot.hasTarget) return;
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        slot.hasTarget = false;
        slot.remaining = Infinity;
        return;
    }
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
    w.FlushObstacles();
    float start[3], end[3];
    const dtPolyRef startRef = w.Nearest(from, start);
    const dtPolyRef endRef = w.Nearest(to, end);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    dtPolyRef polys[MaxPathPolygons];
    int polyCount = 0;
    const dtStatus status = w.query->findPath(startRef, endRef, start, end, &w.filter, polys, &polyCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return NavMeshPathStatus::PathInvalid;
    float target[3];
    dtVcopy(target, end);
    bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (polys[polyCount - 1] != endRef) w.query->closestPointOnPoly(polys[polyCount - 1], end, target, nullptr);
    float straight[MaxPathPolygons * 3];
    int straightCount = 0;
    if (dtStatusFailed(w.query->findStraightPath(start, target, polys, polyCount, straight, nullptr, nullptr,
                                                 &straightCount, MaxPathPolygons)))
        return NavMeshPathStatus::PathInvalid;
    for (int i = 0; i < straightCount; ++i) corners.push_back(ToVector(&straight[i * 3]));
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshWorld::SamplePosition(Vector3 position, float maxDistance, Vector3& hit) {
    float nearest[3];
    if (!_impl->Nearest(position, nearest, maxDistance, maxDistance)) return false;
    hit = ToVector(nearest);
    return Vector3::Distance(hit, position) <= maxDistance;
}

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
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    _impl->Unplace(slot);
    slot.alive = false;
}

void NavMeshWorld::SetAgentParams(int index, const AgentParams& params) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    slot.params = params;
    if (slot.crowdIndex >= 0) {
        const dtCrowdAgentParams p = _impl->CrowdParams(params, index);
        _impl->crowd->updateAgentParameters(slot.crowdIndex, &p);
    }
}

bool NavMeshWorld::Warp(int index, Vector3 position) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    slot.hasTarget = false;
    float nearest[3];
    if (!_impl->Nearest(position, nearest)) return false;
    _impl->Place(index, position);
    return slot.crowdIndex >= 0;
}

void NavMeshWorld::Carry(int index, Vector3 position) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (slot.held) return;
    const bool hadTarget = slot.hasTarget;
    _impl->Place(index, position);
    if (hadTarget) _impl->Request(slot);
}

bool NavMeshWorld::SetDestination(int index, Vector3 target) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (slot.crowdIndex < 0) return false;
    slot.target = target;
    slot.hasTarget = true;
    _impl->Request(slot);
    return slot.hasTarget;
}

void NavMeshWorld::ResetPath(int index) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    slot.hasTarget = false;
    if (slot.crowdIndex >= 0) _impl->crowd->resetMoveTarget(slot.crowdIndex);
}

void NavMeshWorld::Move(int index, Vector3 offset) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (slot.crowdIndex < 0) return;
    dtCrowdAgent* agent = _impl->crowd->getEditableAgent(slot.crowdIndex);
    float wanted[3];
    ToFloats(ToVector(agent->npos) + offset, wanted);
    agent->corridor.movePosition(wanted, _impl->query.get(), &_impl->filter);
    dtVcopy(agent->npos, agent->corridor.getPos());
    slot.position = ToVector(agent->npos);
}

void NavMeshWorld::CompleteOffMeshLink(int index) {
    Slot& slot = _impl->slots.at(static_cast<std::size_t>(index));
    if (!slot.held) return;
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
        if (agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            slot.linkAhead = true;
            slot.linkStart = ToVector(&agent.cornerVerts[(agent.ncorners - 1) * 3]);
        }
    }
    w.crowd->update(seconds, nullptr);
    for (auto& slot : w.slots)
        if (slot.alive && slot.crowdIndex >= 0) w.AfterStep(slot);
}

std::uint32_t NavMeshWorld::AddBoxObstacle(Vector3 center, Vector3 halfExtents, float yawRadians) {
    Impl& w = *_impl;
    ObstacleSpec spec{center, halfExtents, yawRadians, 0};
    if (!w.empty && !w.AddToCache(spec)) return 0;
    const std::uint32_t id = w.nextObstacle++;
    w.obstacles.emplace(id, spec);
    return id;
}

void NavMeshWorld::RemoveObstacle(std::uint32_t handle) {
    Impl& w = *_impl;
    const auto found = w.obstacles.find(handle);
    if (found == w.obstacles.end()) return;
    if (found->second.ref && w.tileCache) {
        if (dtStatusDetail(w.tileCache->removeObstacle(found->second.ref), DT_BUFFER_TOO_SMALL)) {
            w.obstaclesDirty = true;
            w.FlushObstacles();
            w.tileCache->removeObstacle(found->second.ref);
        }
        w.obstaclesDirty = true;
    }
    w.obstacles.erase(found);
}

}  // namespace Platform::NavigationDetail
