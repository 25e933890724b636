// Cleaning a dirty window: the brush stamps a touch draws into the clean mask, a tile clean at 58
// of its 60 checkpoints, the window counting its real tiles, the save and its reload, the replay,
// the dirt sheet's pieces and the brush picture (the furniture hidden while cleaning is a furniture
// slot test, where slots hold placed pieces).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "decor/RecycleLibrary.h"
#include "game/level/Level.h"
#include "gameplay/renovation/cleaning/CleanBrush.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/DirtyWindowTile.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/GpuResources.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Resources.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::DirtyWindow;
using Game::DirtyWindowTile;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// Whichever saveable asks, it gets this one LevelData, so a test can plant a save before loading
// and read back what a window wrote. The cast is needed because the method is const but hands out
// data that will be written to.
class WindowLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

class DirtyWindowTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::CleanBrush::RegisterShader();
        // No dirt sheet: the tiles show the whole texture.
        const std::string json = R"({"_categories": []})";
        Game::RecycleLibrary::SetInstance(std::make_shared<Game::RecycleLibrary>("RecycleLibrary", std::vector<std::uint8_t>(json.begin(), json.end())));
        auto& root = GameObject::Create("Level");
        level = &root.AddComponent<WindowLevel>();
        stage = &root.CreateChild("Room").AddComponent<Game::RenovationStage>();
    }

    /// A window at the origin whose tiles stand in columns along +x, `heights[c]` tiles in
    /// column c, 1 × 1 each; each tile has a wall shelf beside it.
    DirtyWindow& MakeWindow(const std::vector<int>& heights, const std::string& name = "window") {
        auto& object = stage->GetGameObject().CreateChild(name);
        object.AddComponent<Platform::BoxCollider>().SetSize({4, 4, 0.1f});
        for (std::size_t c = 0; c < heights.size(); ++c)
            for (int r = 0; r < heights[c]; ++r) {
                const std::string id = std::to_string(c) + "_" + std::to_string(r);
                auto& tileObject = object.CreateChild("tile_" + id);
                tileObject.GetTransform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
                tileObject.AddComponent<Platform::MeshFilter>();
                tileObject.AddComponent<Platform::MeshRenderer>();
                tileObject.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 0.01f});
                auto& tile = tileObject.AddComponent<DirtyWindowTile>();
                auto& shelf = object.CreateChild("shelf_" + id);
                tile._wallShelf = &shelf.AddComponent<Game::GridShelf>();
            }
        // The window comes last: its tiles and shelves have to be in place, and its stage set,
        // before InitAfterGeneration sorts the tiles into columns and numbers them.
        auto& window = object.AddComponent<DirtyWindow>();
        window.SetStage(stage);
        window.InitAfterGeneration();
        return window;
    }
    static DirtyWindowTile& TileAt(DirtyWindow& window, std::size_t column, std::size_t row) { return *window.TilesColumns()[column][row]; }
    /// The world point of a tile at its local (x, y) in −0.5..0.5.
    static Vector3 PointOn(const DirtyWindowTile& tile, Vector2 local) { return tile.GetTransform().TransformPoint({local.x, local.y, 0.0f}); }
    static int MaskAt(const DirtyWindow& window, Vector2 drawing) {
        const auto& mask = *window.CleanTexture();
        // Drawing units run from −1 to 1: 0 becomes pixel 256 of 512, and 0.2 becomes 307. A
        // coordinate of 1 would give 512, one past the last pixel, so callers stay below it. The
        // mask has one channel, read as red.
        const int x = static_cast<int>((drawing.x + 1.0f) * 0.5f * static_cast<float>(mask.Width()));
        const int y = static_cast<int>((drawing.y + 1.0f) * 0.5f * static_cast<float>(mask.Height()));
        return mask.GetPixel(x, y).r;
    }
    /// Wipes the tile's checkpoints one by one until `left` remain.
    static void WipeUntil(DirtyWindowTile& tile, std::int32_t left) {
        // Each pass stamps right on one checkpoint. The reach of 0.0375 is less than the spacing
        // of 1/7 across and 1/11 up, so one goes at a time and the loop stops exactly at the
        // wanted number.
        while (tile.TileCheckpoints().CheckpointsCount() > left) {
            // The pair is copied, since the update below erases the point it came from.
            // Checkpoints are in 0 to 1 and the update takes drawing units, hence × 2 − 1.
            const auto [u, v] = *tile.TileCheckpoints().Points().begin();
            tile.UpdateCheckpoints({u * 2.0f - 1.0f, v * 2.0f - 1.0f});
        }
    }

    WindowLevel* level = nullptr;
    Game::RenovationStage* stage = nullptr;
};

TEST_F(DirtyWindowTest, ATouchStampsTheBrushIntoTheMaskClippedToItsTile) {
    auto& window = MakeWindow({1, 1});
    const auto& mask = *window.CleanTexture();
    EXPECT_EQ(mask.Width(), 512);
    EXPECT_EQ(mask.Format(), Platform::RenderTextureFormat::R8);
    auto& tile = TileAt(window, 0, 0);
    EXPECT_EQ(tile.QuadBL(), Vector2(-1.0f, -1.0f)) << "without a sheet a tile shows the whole texture";
    window.StartCleaning();
    ASSERT_TRUE(tile.CanBeTouched());

    // The centre of the tile: drawing point (0, 0); no checkpoint lies within 0.0375 of (0.5, 0.5).
    tile.OnTouchStart({}, PointOn(tile, {0.0f, 0.0f}), {});
    EXPECT_EQ(DirtyWindowTile::LastBrushPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(MaskAt(window, {0.0f, 0.0f}), 255);
    // In drawing units the brush reaches 0.075 to each side, which is the same length as the
    // 0.0375 within which checkpoints are wiped.
    EXPECT_EQ(MaskAt(window, {0.2f, 0.0f}), 0) << "the brush is 0.15 wide";
    EXPECT_EQ(tile.TileCheckpoints().CheckpointsCount(), 60);
    // On the checkpoint (3/7, 5/11) of the piece: that one goes, its neighbours 1/7 and 1/11 away stay.
    tile.OnTouchMove({}, PointOn(tile, {3.0f / 7.0f - 0.5f, 5.0f / 11.0f - 0.5f}), {});
    EXPECT_EQ(tile.TileCheckpoints().CheckpointsCount(), 59);
    EXPECT_FALSE(tile.TileCheckpoints().Points().contains({3.0f / 7.0f, 5.0f / 11.0f}));

    // At the tile's right edge the stamp stops at the tile's rectangle (drawing x = 1).
    tile.OnTouchMove({}, PointOn(tile, {0.49f, 0.0f}), {});
    EXPECT_EQ(MaskAt(window, {0.98f, 0.0f}), 255);
    const auto& other = TileAt(window, 1, 0);
    EXPECT_EQ(other.QuadBL(), Vector2(-1.0f, -1.0f)) << "both tiles share the texture's space";
    // Nothing is drawn between two touch points.
    EXPECT_EQ(MaskAt(window, {0.5f, 0.0f}), 0);
    // The mask written out for inspection reads back as the same picture.
    const std::string path = ::testing::TempDir() + "/clean-mask.png";
    ASSERT_TRUE(window.WriteCleanTexture(path));
    Platform::Texture2D written(0, 0);
    ASSERT_TRUE(written.LoadImage(Platform::FileSystem::ReadAllBytes(path)));
    EXPECT_EQ(written.Width(), 512);
    EXPECT_EQ(written.GetPixel(256, 256).r, 255);
    // Pixel 300 is 300 / 256 − 1 = 0.17 in drawing units, outside the brush's 0.075.
    EXPECT_EQ(written.GetPixel(300, 256).r, 0);
    Platform::FileSystem::DeleteFile(path);
}

TEST_F(DirtyWindowTest, ATileIsCleanAt58Of60CheckpointsFadesAndIsCountedOnce) {
    auto& window = MakeWindow({1, 1});
    auto& tile = TileAt(window, 0, 0);
    int tileEvents = 0;
    auto subscription = window.OnTileCompleted().Subscribe([&](Game::IRenovationObject&) { ++tileEvents; });
    window.StartCleaning();
    EXPECT_EQ(tile.TileCheckpoints().InitialCheckpointsCount(), 60);
    // The checkpoints form a grid of 6 by 10, of which two may stay. With 3 left the tile is one
    // short of clean, and CompleteIfNeeded must change nothing.
    WipeUntil(tile, 3);
    tile.CompleteIfNeeded();
    EXPECT_FALSE(tile.IsCompleted()) << "57 wiped";
    EXPECT_FALSE(tile.Finalizing());
    WipeUntil(tile, 2);
    // Wiping alone makes the tile count as completed; the CompleteIfNeeded call that follows is
    // what has it fade out.
    EXPECT_TRUE(tile.IsCompleted()) << "58 wiped";
    tile.CompleteIfNeeded();
    EXPECT_TRUE(tile.Finalizing());
    // A finger still moving over the fading tile must not bring a second event: tileEvents is 1 at
    // the end.
    tile.OnTouchMove({}, PointOn(tile, {0.0f, 0.0f}), {});  // touched again while fading
    Loop().RunFor(100.0);
    EXPECT_LT(tile.MaxAlpha(), 1.0f);
    EXPECT_GT(tile.MaxAlpha(), 0.0f);
    EXPECT_TRUE(tile.GetGameObject().ActiveSelf());
    // At 100 the fade is under way and at 300 in all it is over, with the tile switched off.
    Loop().RunFor(200.0);
    EXPECT_FALSE(tile.GetGameObject().ActiveSelf());
    EXPECT_EQ(tileEvents, 1);
    EXPECT_EQ(window.CompletedTilesCount(), 1);
    // The save holds the indices of the clean tiles under the window's ID hash. It is written
    // while the window is still unfinished, so a half-cleaned window can be loaded again.
    EXPECT_EQ(level->data.PlayData.DirtyWindows.at(window.ID().HashCode()), (std::vector<std::int32_t>{tile.TileIndex()}));
    EXPECT_FALSE(window.IsCompleted());
    EXPECT_FALSE(tile._wallShelf->GetGameObject().ActiveSelf()) << "shelves wait for the whole window";
}

TEST_F(DirtyWindowTest, AWindowCountsItsRealTilesAndFinishesWithTheLast) {
    // A short first column: columns × first column would say 4 of 5.
    auto& window = MakeWindow({2, 3});
    EXPECT_EQ(window.TilesCount(), 5);
    EXPECT_EQ(window.StepsCount(), 5);
    // TilesRows says 2 although the second column has 3 tiles, so a loop over the tiles has to
    // take its bound from the column itself.
    EXPECT_EQ(window.TilesRows(), 2);
    std::set<std::int32_t> indices;
    for (const auto& column : window.TilesColumns())
        for (auto* tile : column) indices.insert(tile->TileIndex());
    // The indices run without gaps across columns of unequal height. Saves refer to tiles by them.
    EXPECT_EQ(indices, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    int completions = 0;
    auto subscription = window.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
    window.StartCleaning();
    std::vector<DirtyWindowTile*> tiles;
    for (const auto& column : window.TilesColumns()) tiles.insert(tiles.end(), column.begin(), column.end());
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) tiles[i]->Complete(true);
    EXPECT_FALSE(window.IsCompleted());
    // At 4 of 5, counting this tile again would finish the window with a dirty tile left.
    tiles.front()->Complete(true);  // a tile completing twice counts once
    EXPECT_EQ(window.CompletedTilesCount(), 4);
    tiles.back()->Complete(true);
    EXPECT_TRUE(window.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(window.IsCleaning()) << "the last tile ends the cleaning";
    EXPECT_FALSE(window.CanBeClicked());
    // The finished window gives way: its own collider and those of its tiles are off, and the
    // shelves beside the tiles are shown.
    EXPECT_FALSE(window.Collider()->Enabled());
    for (auto* tile : tiles) {
        EXPECT_TRUE(tile->_wallShelf->GetGameObject().ActiveSelf());
        EXPECT_FALSE(tile->MeshRenderer()->Enabled());
        EXPECT_FALSE(tile->Collider()->Enabled());
    }
}

TEST_F(DirtyWindowTest, AWindowWithoutTilesIsAContentErrorAndNeverCompletes) {
    // The capture starts before the window is made, because the error is raised while the window
    // is being set up.
    Platform::ConsoleCapture capture;
    auto& window = MakeWindow({});
    EXPECT_EQ(window.TilesCount(), 0);
    EXPECT_EQ(window.StepsCount(), 0);
    EXPECT_EQ(capture.Count("has no tiles: it can never be cleaned"), 1u);
    // 0 of 0 tiles done must not pass for a finished window, even when completion is asked for
    // outright.
    window.AutoComplete(Platform::KeyCode::None);
    EXPECT_FALSE(window.IsCompleted());
}

TEST_F(DirtyWindowTest, ASavedWindowReloadsItsTilesAndAFullListFinishesItWhileLoading) {
    struct Case {
        const char* name;
        // The four tiles have the indices 0 to 3. Loading keeps the stored order and drops repeats
        // and whatever lies outside that range: 1, 9, 1, −1 loads as 1 alone, so a damaged list
        // cannot push the count up to a full window.
        std::vector<std::int32_t> stored;
        std::vector<std::int32_t> loaded;
        bool completed;
    } cases[] = {
        {"some tiles", {2, 0}, {2, 0}, false},
        {"unknown and repeated indices", {1, 9, 1, -1}, {1}, false},
        {"every tile", {3, 0, 1, 2}, {3, 0, 1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& window = MakeWindow({2, 2}, c.name);
        level->data.PlayData.DirtyWindows[window.ID().HashCode()] = c.stored;
        int completions = 0;
        // Subscribed before the load, since a full list completes the window inside
        // TryLoadFromSaveData and a later subscriber would miss the event.
        auto subscription = window.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
        ASSERT_TRUE(window.TryLoadFromSaveData());
        EXPECT_EQ(window.CompletedTiles(), c.loaded);
        EXPECT_EQ(window.IsCompleted(), c.completed);
        EXPECT_EQ(completions, c.completed ? 1 : 0);
        for (const auto& column : window.TilesColumns())
            for (auto* tile : column) {
                const bool done = std::ranges::count(c.loaded, tile->TileIndex()) > 0;
                EXPECT_EQ(tile->GetGameObject().ActiveSelf(), !done) << tile->GetGameObject().Name();
                EXPECT_EQ(tile->_wallShelf->GetGameObject().ActiveSelf(), c.completed);
            }
    }
    EXPECT_FALSE(MakeWindow({1}, "fresh").TryLoadFromSaveData());
}

TEST_F(DirtyWindowTest, TheReplayMakesTheWindowDirtyAgainAndCleansOneTilePerFrame) {
    auto& window = MakeWindow({2, 2});
    auto& tile = TileAt(window, 0, 0);
    window.StartCleaning();
    // This leaves a stamp in the mask, so that the clearing checked after PrepareForReplay has
    // something to clear.
    tile.OnTouchStart({}, PointOn(tile, {0.0f, 0.0f}), {});
    window.AutoComplete(Platform::KeyCode::None);
    ASSERT_TRUE(window.IsCompleted());
    EXPECT_FALSE(window.CanSkip());

    // Undoes the completion before the replay is stepped: the tiles are shown again at full alpha
    // and the mask is emptied.
    window.PrepareForReplay();
    EXPECT_EQ(MaskAt(window, {0.0f, 0.0f}), 0) << "the mask cleared";
    std::vector<DirtyWindowTile*> order;
    for (const auto& column : window.TilesColumns()) order.insert(order.end(), column.begin(), column.end());
    for (auto* each : order) {
        EXPECT_TRUE(each->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(each->MaxAlpha(), 1.0f);
    }
    // Replay gives a step function: each call finishes one tile, in column order, and tells
    // whether tiles remain. With four tiles it answers true, true, true, false, so the call that
    // returns false has still cleaned a tile.
    auto replay = window.Replay();
    for (std::size_t frame = 0; frame < order.size(); ++frame) {
        SCOPED_TRACE(frame);
        const bool more = replay();
        EXPECT_EQ(more, frame + 1 < order.size());
        RunFrames(1);
        // After step n the tiles 0 to n have begun to fade and the later ones are still at full
        // alpha. The frame run just before gives the fade time to show.
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->MaxAlpha() < 1.0f, i <= frame) << "tile " << i;
    }
    Loop().RunFor(300.0);
    for (auto* each : order) EXPECT_FALSE(each->GetGameObject().ActiveSelf());
}

TEST_F(DirtyWindowTest, TheSheetHandsOutEveryPieceBeforeRepeatingOne) {
    Game::DirtyWindowTexture sheet;
    EXPECT_FALSE(sheet.GetRandomTile()) << "an empty sheet has no piece";
    sheet.RebuildTiles();
    ASSERT_EQ(sheet.tiles.size(), 100u);
    EXPECT_NEAR(sheet.tiles[0].uvBL.x, 0.0245f, 1e-6f);
    // Pieces are stored column by column, ten to a column: index = column × 10 + row. They start
    // 0.1112 apart but are 0.1 wide (0.1245 − 0.0245), which leaves a strip of 0.0112 between
    // neighbours.
    EXPECT_NEAR(sheet.tiles[1].uvBL.y, 0.0245f + 0.1112f, 1e-6f) << "rows within a column first";
    EXPECT_NEAR(sheet.tiles[10].uvBL.x, 0.0245f + 0.1112f, 1e-6f);
    EXPECT_NEAR(sheet.tiles[0].uvTR.x, 0.1245f, 1e-6f);
    std::set<std::pair<float, float>> seen;
    // The order is random but without repeats: 100 draws have to bring 100 different corners,
    // which independent draws would almost surely miss.
    for (int i = 0; i < 100; ++i) {
        const auto piece = sheet.GetRandomTile();
        ASSERT_TRUE(piece);
        seen.emplace(piece->uvBL.x, piece->uvBL.y);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_TRUE(sheet.GetRandomTile()) << "then the sheet starts over";
}

TEST_F(DirtyWindowTest, AMissingOrBrokenBrushIsOneErrorAndARoundBrushStandsIn) {
    // These bytes are no picture, so the resource is found under the brush's path but cannot be
    // decoded.
    Platform::Resources::RegisterBytes(Game::CleanBrush::TexturePath, {'n', 'o', 't', 'p', 'n', 'g'});
    Platform::ConsoleCapture capture;
    const auto brush = Game::CleanBrush::Texture();
    ASSERT_TRUE(brush);
    // The second call returns the same texture, and the single error counted below shows that the
    // failure is not reported again.
    EXPECT_EQ(Game::CleanBrush::Texture(), brush);
    EXPECT_EQ(capture.Count("'DirtyWindows/CleanBrush'"), 1u);
    EXPECT_EQ(brush->GetPixel(brush->Width() / 2, brush->Height() / 2).a, 255) << "full in the middle";
    EXPECT_EQ(brush->GetPixel(0, 0).a, 0) << "nothing in the corners";
    // Windows still clean with it.
    auto& window = MakeWindow({1});
    auto& tile = TileAt(window, 0, 0);
    window.StartCleaning();
    tile.OnTouchStart({}, PointOn(tile, {0.0f, 0.0f}), {});
    EXPECT_EQ(MaskAt(window, {0.0f, 0.0f}), 255);
}

TEST_F(DirtyWindowTest, TheShippedBrushIsARoundPicture) {
    Platform::ConsoleCapture capture;
    const auto brush = Game::CleanBrush::Texture();
    // The fallback brush is round as well and could pass the pixel checks below, so it is the
    // absence of an error that shows the real picture was loaded.
    EXPECT_EQ(capture.Count("CleanBrush"), 0u) << "the picture under content/ loads";
    ASSERT_GT(brush->Width(), 8);
    EXPECT_GT(brush->GetPixel(brush->Width() / 2, brush->Height() / 2).a, 200);
    EXPECT_LT(brush->GetPixel(0, 0).a, 20);
}

}  // namespace
