/*
 * Turns world-space triangles and links into a Detour navigation mesh by way of a tile cache,
 * which can rebuild single tiles as obstacles come and go. Build sizes the grid, makes the empty
 * cache, mesh and query, runs Recast over one tile after another, stores the resulting layers in
 * the cache and finally has the cache make the mesh tiles. Cache and mesh must share one origin
 * and tile size, since the same tile coordinates address both. A failing step ends the build with
 * its reason as text, and the pieces made before it stay until the next Clear.
 */
#include "platform/navigation/NavMeshBake.h"

#include <algorithm>
#include <cmath>

namespace Platform::NavigationDetail {

namespace {

// Upper limit of stacked floors kept per tile; it also sizes the tile budgets of the cache and the
// mesh.
constexpr int LayersPerTile = 4;

// Rounds up: 24 gives 32, 32 stays 32, and anything below 2 gives 1.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
// Rounds up as well, so 32 gives 5 and 1 gives 0.
int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

}  // namespace

void BakedTiles::Clear() {
    // The query holds a pointer to the mesh, so it goes first.
    query.reset();
    navMesh.reset();
    tileCache.reset();
}

std::string BakedTiles::Build(const BakeInput& input, const NavMeshBuildSettings& s) {
    Clear();
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);
    if (triangleCount == 0) return "it has no walkable geometry";

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding errs on the strict side: with cells of 0.2, a height of 0.5 becomes 3 cells, while
    // a climb of 0.5 becomes only 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = std::max(8, s.tileSize);
    // The margin lets erosion and the filters see geometry beyond the tile's edge, so that
    // neighbouring tiles agree along their seam. A radius of 2 cells gives a border of 5, and a
    // 48-cell tile is then rasterised 58 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    rcCalcBounds(input.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    int gridWidth = 0, gridHeight = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridHeight);
    // Rounds up so that a partly filled last tile counts: 100 cells at 48 per tile give 147 / 48 =
    // 3 tiles.
    const int tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesY = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;

    dtTileCacheParams tcparams{};
    rcVcopy(tcparams.orig, cfg.bmin);
    tcparams.cs = cfg.cs;
    tcparams.ch = cfg.ch;
    tcparams.width = cfg.tileSize;
    tcparams.height = cfg.tileSize;
    // The cache takes agent sizes in world units, unlike the cell counts in cfg.
    tcparams.walkableHeight = s.agentHeight;
    tcparams.walkableRadius = s.agentRadius;
    tcparams.walkableClimb = s.agentClimb;
    tcparams.maxSimplificationError = cfg.maxSimplificationError;
    // The cache counts each layer as a tile: a 3 by 2 grid reserves 24.
    tcparams.maxTiles = tilesX * tilesY * LayersPerTile;
    tcparams.maxObstacles = std::max(1, s.maxObstacles);
    // Must be filled before any mesh tile is built, because the cache calls it back for each one
    // to add the links.
    _linkProcess.Set(input.links);
    tileCache.reset(dtAllocTileCache());
    if (!tileCache || dtStatusFailed(tileCache->init(&tcparams, &_allocator, &_compressor, &_linkProcess)))
        return "its tile cache could not be made";

    // Tile and polygon indices share 22 bits of Detour's 32-bit reference. For 24 layers that is 5
    // bits, so 32 tiles of up to 131072 polygons; the cap of 14 leaves at least 8 bits for
    // polygons.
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
            // Widens the tile by the border on both sides: with a tile of 10 and a border of 1,
            // tile 1 covers 9 to 21 from the origin. The y range stays that of the whole input.
            tile.bmin[0] = cfg.bmin[0] + static_cast<float>(tx) * tileWorld - border;
            tile.bmin[2] = cfg.bmin[2] + static_cast<float>(ty) * tileWorld - border;
            tile.bmax[0] = cfg.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
            tile.bmax[2] = cfg.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;
            HeightfieldPtr solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&_context, *solid, tile.width, tile.height, tile.bmin, tile.bmax,
                                               tile.cs, tile.ch))
                return "its heightfield could not be made";
            // rcMarkWalkableTriangles writes only the entries of triangles within the slope, so
            // the others must already be zero, meaning not walkable.
            std::fill(areas.begin(), areas.end(), 0);
            rcMarkWalkableTriangles(&_context, tile.walkableSlopeAngle, input.vertices.data(), vertexCount,
                                    input.triangles.data(), triangleCount, areas.data());
            if (!rcRasterizeTriangles(&_context, input.vertices.data(), vertexCount, input.triangles.data(),
                                      areas.data(), triangleCount, *solid, tile.walkableClimb))
                return "its triangles could not be rasterised";
            // This filter can make spans walkable again, so it runs before the two that take away
            // ledges and spans with too little headroom.
            rcFilterLowHangingWalkableObstacles(&_context, tile.walkableClimb, *solid);
            rcFilterLedgeSpans(&_context, tile.walkableHeight, tile.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&_context, tile.walkableHeight, *solid);
            CompactPtr compact(rcAllocCompactHeightfield());
            if (!compact ||
                !rcBuildCompactHeightfield(&_context, tile.walkableHeight, tile.walkableClimb, *solid, *compact) ||
                !rcErodeWalkableArea(&_context, tile.walkableRadius, *compact))
                return "its compact heightfield could not be made";
            // Splits floors that lie above one another into flat layers, as a cache tile can hold
            // just one height per cell.
            LayerSetPtr layers(rcAllocHeightfieldLayerSet());
            if (!layers ||
                !rcBuildHeightfieldLayers(&_context, *compact, tile.borderSize, tile.walkableHeight, *layers))
                return "its layers could not be made";
            // Layers past the limit are dropped, which keeps the count within maxTiles.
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
                if (dtStatusFailed(dtBuildTileCacheLayer(&_compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize)))
                    return "a layer could not be stored";
                // On success the cache owns the data and frees it, as the flag asks; on failure it
                // is still ours to free.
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
    // The const reference picks Detour's public getTile overload; the non-const one is private.
    const dtNavMesh& mesh = *navMesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Detour counts links as polygons too. Without the subtraction, a mesh holding nothing but
        // links would pass as walkable.
        if (tile && tile->header) polygons += tile->header->polyCount - tile->header->offMeshConCount;
    }
    if (polygons == 0) return "it has no walkable geometry";
    return {};
}

}  // namespace Platform::NavigationDetail
