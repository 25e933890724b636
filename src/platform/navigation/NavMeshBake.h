#pragma once
// Recast's bake of a scene's triangles into a tile cache and its mesh. Internal to the navigation
// components (it names Detour types); the world owns one.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "platform/navigation/NavMeshWorld.h"

namespace Platform::NavigationDetail {

inline constexpr unsigned short WalkFlag = 1;

inline void ToFloats(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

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

/// The tile cache and mesh of one bake, with the pieces the cache keeps pointers to.
class BakedTiles {
public:
    /// Builds the tiles of the triangles and links; an empty string when the mesh has polygons,
    /// otherwise why not.
    std::string Build(const BakeInput& input, const NavMeshBuildSettings& settings);
    void Clear();

    TileCachePtr tileCache;
    NavMeshPtr navMesh;
    QueryPtr query;

private:
    rcContext _context{false};
    PlainCompressor _compressor;
    dtTileCacheAlloc _allocator;
    LinkProcess _linkProcess;
};

}  // namespace Platform::NavigationDetail
