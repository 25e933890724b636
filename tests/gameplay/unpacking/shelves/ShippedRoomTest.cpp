// The shipped first room, loaded through the asset system from the built content (its remote
// bundle served by the local server): the authored shelves and their grids, the sink's hole, the
// furniture's cells and the radiator's reservation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::GridShelf;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

/// The build's content: "assets" beside the folder of the test program's folder.
std::string BuiltContent() {
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::is_regular_file(dir / "assets" / "catalog.json")) return (dir / "assets").string();
    return {};
}

class ShippedRoomTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();

        const std::string built = BuiltContent();
        ASSERT_FALSE(built.empty()) << "the built content is missing";
        AssetSystem::ResetForTests();
        _cache = Platform::FileSystem::CreateTemporaryFolder("shipped-room-test-");
        _server.Start();
        _server.Content().SetContentDir(built + "/" + Platform::Assets::ContentLayout::RemoteFolder);
        Platform::Assets::AssetSystemSettings settings;
        settings.BuiltInFolder = built;
        settings.CacheFolder = _cache;
        settings.RemoteUrl = [url = _server.BaseUrl() + "/cdn/android"] { return url; };
        AssetSystem::Configure(settings);
        auto init = AssetSystem::InitializeAsync();
        init.WaitForCompletion();
        ASSERT_EQ(AsyncOperationStatus::Succeeded, init.Status()) << Platform::FullText(init.OperationException());
        AssetSystem::Release(init);
    }
    void TearDown() override {
        _server.Stop();
        Platform::Http::HttpClient::WaitIdle();
        AssetSystem::ResetForTests();
        Platform::FileSystem::DeleteTree(_cache);
        FrameLoopTest::TearDown();
    }
    void Pump(const Platform::Assets::Detail::HandleBase& handle) {
        // A hang guard only: every pass waits on the work itself.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!handle.IsDone()) {
            if (std::chrono::steady_clock::now() > limit) FAIL() << "hang guard: still waiting after a minute";
            Platform::Http::HttpClient::WaitIdle();
            Platform::WorkerPool::Instance().WaitIdle();
            RunFrames(1);
        }
    }

    std::string _cache;
    Server::LocalServer _server;
};

TEST_F(ShippedRoomTest, Level1GivesTheAuthoredShelvesTheSinksHoleAndTheFurnituresCells) {
    auto download = AssetSystem::DownloadDependenciesAsync("Level_1");
    Pump(download);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status()) << Platform::FullText(download.OperationException());
    AssetSystem::Release(download);
    auto load = AssetSystem::LoadSceneAsync("Level_1", {Platform::LoadSceneMode::Additive});
    Pump(load);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, load.Status()) << Platform::FullText(load.OperationException());
    RunFrames(1);  // the radiator reserves when it starts

    Platform::GameObject* level = nullptr;
    for (auto* root : load.Result().Scene().Get()->GetRootGameObjects())
        if (root->Name() == "Level") level = root;
    ASSERT_NE(nullptr, level);
    auto* shelfs = level->Find("ROOM/shelfs");
    ASSERT_NE(nullptr, shelfs);
    ASSERT_TRUE(shelfs->ActiveInHierarchy()) << "the level switches the room's shelves on";
    const auto shelf = [&](const char* path) -> GridShelf& {
        auto* object = shelfs->Find(path);
        EXPECT_NE(nullptr, object) << path;
        auto* grid = object ? object->GetComponent<GridShelf>() : nullptr;
        EXPECT_TRUE(grid && grid->Grid()) << path;
        return *grid;
    };

    struct Expected {
        const char* path;
        Game::CellAddress size;
        bool floor, wall, furniture;
    };
    const Expected grids[] = {
        {"floor", {16, 16}, true, false, false},
        {"wall_back", {16, 12}, false, true, false},
        {"wall_right", {12, 16}, false, true, false},
        {"bookcase/shelf_1", {4, 2}, false, false, true},
        {"bookcase/shelf_3", {4, 2}, false, false, true},
        {"kitchen_counter/worktop", {2, 6}, false, false, true},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.path);
        auto& grid = shelf(g.path);
        EXPECT_EQ(g.size, grid.SizeInCells());
        EXPECT_EQ(g.floor, grid.IsFloorShelf());
        EXPECT_EQ(g.wall, grid.IsWallShelf());
        EXPECT_EQ(g.furniture, grid.IsFurnitureShelf());
    }
    EXPECT_NE(nullptr, shelfs->Find("hooks")->GetComponent<Game::LineShelf>());
    EXPECT_NE(nullptr, shelfs->Find("plant_spot")->GetComponent<Game::PointShelf>());
    EXPECT_NE(nullptr, shelfs->Find("bookcase/top_spot")->GetComponent<Game::PointShelf>());

    // The sink's cells of the worktop take nothing; the rest do.
    auto& worktop = shelf("kitchen_counter/worktop");
    int inactive = 0, free = 0;
    const auto size = worktop.Grid()->GridSize();
    for (int wi = 0; wi < size.wi; ++wi)
        for (int hi = 0; hi < size.hi; ++hi) {
            inactive += worktop.Grid()->CellHasState({wi, hi}, Game::SnappingGrid::CellState::Inactive);
            free += worktop.Grid()->CellIsFree({wi, hi});
        }
    EXPECT_GT(inactive, 0);
    EXPECT_GT(free, 0);

    // The radiator reserved the back wall behind it when it started.
    auto* radiator = shelfs->Find("radiator")->GetComponent<Game::StaticFurniture>();
    ASSERT_TRUE(radiator && radiator->Snap());
    EXPECT_EQ(&shelf("wall_back"), radiator->Snap()->shelf);

    // The stage's run has every piece take its cells.
    auto& floor = shelf("floor");
    EXPECT_FALSE(floor.Grid()->HasOccupiedCells());
    for (const char* name : {"bookcase", "kitchen_counter"}) {
        SCOPED_TRACE(name);
        auto* piece = shelfs->Find(name)->GetComponent<Game::Furniture>();
        ASSERT_NE(nullptr, piece);
        piece->OccupyShelfs();
        EXPECT_EQ(&floor, piece->GetOccupiedFloorShelf());
        ASSERT_NE(nullptr, piece->GetOccupiedWallShelf());
    }
    EXPECT_EQ(&shelf("wall_back"), shelfs->Find("bookcase")->GetComponent<Game::Furniture>()->GetOccupiedWallShelf());
    EXPECT_EQ(&shelf("wall_right"), shelfs->Find("kitchen_counter")->GetComponent<Game::Furniture>()->GetOccupiedWallShelf());
    EXPECT_TRUE(floor.Grid()->HasOccupiedCells());
    EXPECT_TRUE(shelf("bookcase/shelf_1").Grid()->CellIsFree({0, 0})) << "a piece never takes its own shelves";
    AssetSystem::Release(load);
}

}  // namespace
