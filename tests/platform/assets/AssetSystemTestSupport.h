#pragma once
// Fixture for the asset system: content of the test's own built into a temporary folder, the
// local server serving its remote part, and the asset system pointed at both and at a cache of
// the test's own. Waits end on events: a finished transfer, a worker's job, the next frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "platform/assets/CatalogBuilder.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace AssetTests {

struct SourceAsset {
    std::string Key;
    std::string Type;
    std::string Content;
    std::vector<std::string> Labels = {};
    std::vector<std::string> Dependencies = {};
    std::string Guid = {};
};

struct SourceBundle {
    std::string Name;
    bool Remote = true;
    std::vector<SourceAsset> Assets;
};

/// The sofa prefab's guid in the standard content.
inline constexpr const char* SofaGuid = "5f0a1c2b3d4e5f60718293a4b5c6d7e8";

/// Local: "intro" (Text "Welcome home"), "menu" (Scene with the root "Menu").
/// Music: "music_map", "music_level" (Text, label "music").
/// Furniture: "sofa" (Prefab Sofa/Cushion, guid SofaGuid).
/// Rooms: "room_1" (Scene with the root "Room", label "levels", needs "sofa").
std::vector<SourceBundle> StandardContent();

class AssetSystemTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the content into <root>/<folder>; the server serves <root>/<folder>/remote.
    Platform::Assets::AssetCatalog Build(const std::vector<SourceBundle>& bundles, int version = 1,
                                         const std::string& folder = "out");
    /// Points the server at another build's remote folder.
    void ServeBuild(const std::string& folder);
    /// Initialises the asset system over the build in <root>/out (FAILs on an error).
    void Initialize();
    /// Frames, each after every transfer and worker job in flight ended, until `done`; FAILs
    /// after the hang guard.
    void PumpUntil(const std::function<bool()>& done);
    void Pump(const Platform::Assets::Detail::HandleBase& handle) {
        PumpUntil([&] { return handle.IsDone(); });
    }
    std::string CachedBundlePath(const std::string& bundle) const;
    std::string BuildFolder(const std::string& folder = "out") const { return _root + "/" + folder; }
    /// Requests for a file of the remote content ("Music.bundle", "catalog.hash").
    std::size_t Requests(const std::string& file);

    std::string _root;
    std::string _cache;
    Platform::Assets::AssetCatalog _catalog;
    Server::LocalServer _server;
};

}  // namespace AssetTests
