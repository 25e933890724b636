// Room pictures: saved pictures read back only from this device's photo folder by a generated
// name (the save's path is outside input), and pictures taken of the built-in contest room loaded
// as inert scenery beside the game.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/RoomsLibrary.h"
#include "contests/rooms/UserDesignScreenshots.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSettings.h"
#include "game/input/InputLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "screens/GalleryUtils.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Game::RoomScreenshot;
namespace Screenshots = Game::UserDesignScreenshots;

/// Runs frames (and the workers) until the task ends; a minute-long hang guard only.
template <class T>
bool Finish(TestSupport::FrameLoopTest& test, const Platform::Task<T>& task, const std::function<void()>& frame) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!task.IsCompleted()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // The workers finish first, so that the frame run next can pick up what they produced.
        Platform::WorkerPool::Instance().WaitIdle();
        frame();
    }
    (void)test;
    // True means that the task has ended, not that it succeeded; callers have to check that
    // themselves.
    return true;
}

class SavedPicturesTest : public TestSupport::FrameLoopTest {
protected:
    // A failed task and a load that finds no picture both come out as null, so callers have a
    // single result to test.
    std::shared_ptr<Platform::Sprite> Load(const Game::UserDesignScreenshotData& data, bool thumbnails) {
        auto load = Screenshots::LoadScreenshotAsync(data, thumbnails);
        EXPECT_TRUE(Finish(*this, load, [this] { RunFrames(1); }));
        return load.IsCompletedSuccessfully() ? load.Result() : nullptr;
    }
    /// A 64 x 32 picture saved as the game saves designs' pictures.
    Game::UserDesignScreenshotData Saved(bool thumbnails) {
        auto texture = std::make_shared<Platform::Texture2D>(64, 32, Platform::TextureFormat::RGB24, false);
        texture->SetPixel(5, 5, {200, 30, 30, 255});
        auto saved = Game::GalleryUtils::SaveScreenshotCompressed(texture, thumbnails);
        EXPECT_TRUE(saved.has_value());
        // The size and format travel with the path in the save data, and the load takes them from
        // there, which is why wrong values for them are among the cases below.
        return {saved->Path, static_cast<std::int32_t>(saved->TextureFormat), 64, 32};
    }
    // Cuts after the last forward slash, leaving the bare file name.
    static std::string Name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

    // As a member it is built together with the fixture, so the temporary folder is in place
    // before SetUp and gone after the test.
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
};

TEST_F(SavedPicturesTest, OnlyAGeneratedFileNameInThisDevicesPhotoFolderLoads) {
    const auto saved = Saved(false);
    const auto name = Name(saved.Path());
    // Eight characters, a dot, three more and .png make 16, the same shape as the ABCDEFGH.ijk.png
    // case below.
    ASSERT_EQ(16u, name.size()) << name;
    // A file the save must never reach through its path.
    const auto outside = _folder.PathOf("gamesave.json");
    // The decoy has exactly the bytes of a 64 x 32 BC1 picture, 1024 of them, so a length check
    // alone would not stop it from loading as one.
    Platform::FileSystem::WriteAllBytes(outside, std::vector<std::uint8_t>(Platform::RawDataSize(Platform::TextureFormat::BC1, 64, 32), 7));
    struct Case {
        std::string path;
        std::int32_t width, height, format;
        bool loads;
    };
    const auto format = saved.TextureFormat();
    // The first three paths differ in their folders, with either kind of slash, and still load:
    // the folder is ignored and the name is looked up in this device's own. The others break one
    // thing each: the name, a side of zero, a side of 5000 or an unknown format.
    for (const auto& c : std::vector<Case>{
             {saved.Path(), 64, 32, format, true},
             {"/sdcard/another/device/levels/" + name, 64, 32, format, true},
             {"C:\\Users\\x\\levels\\" + name, 64, 32, format, true},
             {"../gamesave.json", 64, 32, format, false},
             {Game::GalleryUtils::GetLevelsDataPath() + "/../gamesave.json", 64, 32, format, false},
             {"/data/levels/" + name.substr(0, 12) + ".json", 64, 32, format, false},
             {"/data/levels/ABCDEFGH.ijk.png", 64, 32, format, false},
             {saved.Path(), 0, 32, format, false},
             {saved.Path(), 64, 5000, format, false},
             {saved.Path(), 64, 32, 99, false},
         }) {
        // Made anew for each case, so that the count below covers this load alone.
        Platform::ConsoleCapture console;
        // The data takes the format before the size, while the case lists it last.
        const auto sprite = Load({c.path, c.format, c.width, c.height}, false);
        EXPECT_EQ(c.loads, sprite != nullptr) << c.path << " " << c.width << "x" << c.height << " " << c.format;
        if (sprite) {
            EXPECT_EQ(64, sprite->GetTexture()->Width());
            EXPECT_EQ((Platform::Vector2{0.5f, 0.5f}), sprite->Pivot());
        } else {
            EXPECT_GE(console.Count("Load User Design Screenshot: "), 2u) << "the refusal is logged";
        }
    }
}

TEST_F(SavedPicturesTest, ATruncatedFileLoadsAsNoneAndMissingThumbnailsGiveTheFullPicture) {
    auto saved = Saved(false);
    // The path in the save is matched by name, so the file itself is reached through the levels
    // folder.
    const auto file = Game::GalleryUtils::GetLevelsDataPath() + "/" + Name(saved.Path());
    // Read while the file is whole; the first half of these bytes is written back further down.
    auto bytes = Platform::FileSystem::ReadAllBytes(file);
    {
        // The holder keeps the last picture together with the choice it was loaded for. The block
        // ends its life before the file is cut, so the later load has to go to the disk.
        Screenshots::LoadedScreenshot loaded(saved);
        // Saved(false) wrote no thumbnail, so asking for one has to fall back to the full file.
        auto thumbnail = loaded.LoadScreenshotAsync(true);
        ASSERT_TRUE(Finish(*this, thumbnail, [this] { RunFrames(1); }));
        ASSERT_NE(thumbnail.Result(), nullptr);
        EXPECT_EQ(64, thumbnail.Result()->GetTexture()->Width()) << "no thumbnail file: the full picture";
        auto full = loaded.LoadScreenshotAsync(false);
        ASSERT_TRUE(Finish(*this, full, [this] { RunFrames(1); }));
        EXPECT_NE(full.Result(), thumbnail.Result()) << "loaded again for the other choice";
        auto again = loaded.LoadScreenshotAsync(false);
        // No frame is run between the call and this check, so the answer can only come from the
        // picture already held.
        ASSERT_TRUE(again.IsCompleted()) << "the same choice answers at once";
        EXPECT_EQ(again.Result(), full.Result());
    }
    // Half of the data no longer fits the 64 x 32 size in the save, so the load has to refuse it
    // and log that once.
    bytes.resize(bytes.size() / 2);
    Platform::FileSystem::WriteAllBytes(file, bytes);
    Platform::ConsoleCapture console;
    EXPECT_EQ(nullptr, Load(saved, false));
    EXPECT_EQ(1u, console.Count("does not read"));

    const auto withThumbnails = Saved(true);
    const auto sprite = Load(withThumbnails, true);
    ASSERT_NE(sprite, nullptr);
    // A thumbnail is a quarter of the full width: 64 becomes 16.
    EXPECT_EQ(16, sprite->GetTexture()->Width());
}

// --- pictures of the built-in contest room ---

class RoomPicturesTest : public ShelvesTest::BuiltContentTest {
protected:
    // The libraries' asset types are registered in the base fixture's hook, not in SetUp, where
    // the base's own SetUp already runs first.
    void BeforeAssetsStart() override {
        Game::RoomsLibrary::RegisterAssetType();
        Game::RedecorLibrary::RegisterAssetType();
        Game::StuffLibrary::RegisterAssetType();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    }
    void SetUp() override {
        BuiltContentTest::SetUp();
        // Level and the query on the next line are given the same function, so both follow the one
        // mode that LoadRoom turns on and the unload turns off.
        Game::Level::SetHandlers({.IsRoomScreenshotMode = RoomScreenshot::LoadRoomForScreenshotMode});
        Game::SetRoomScreenshotModeQuery(RoomScreenshot::LoadRoomForScreenshotMode);
        Game::RoomScreenshotContent::Register();
        Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // Runs what was deferred up to here; the room object is fetched after it and must exist by
        // then.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        _room = RoomScreenshot::Get();
        ASSERT_NE(_room, nullptr);
    }
    void TearDown() override {
        // Cleared before the base takes the scene down, so that the query does not carry over into
        // the next test.
        Game::SetRoomScreenshotModeQuery(nullptr);
        BuiltContentTest::TearDown();
    }
    // Runs frames until the task ends and fails with the task's full exception text if it did not
    // succeed. The HTTP client is drained before each frame, so a finished request is seen by the
    // frame that follows.
    template <class T>
    void Run(const Platform::Task<T>& task) {
        ASSERT_TRUE(Finish(*this, task, [this] {
            Platform::Http::HttpClient::WaitIdle();
            RunFrames(1);
        }));
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::FullText(task.Exception());
    }
    static Game::RoomsLibrary::Designs Designs(std::int32_t count) {
        return Game::RoomsLibrary::Instance()->GetRoomRandomDesigns("Living_M_Contest/Room", count);
    }
    // Hands out pixels instead of the texture, so the test holds no reference that would keep an
    // old picture alive. With no picture the result is empty and the comparison fails without a
    // crash.
    std::vector<Platform::Color32> Picture() {
        auto picture = _room->MakeRoomScreenshot(false).lock();
        EXPECT_NE(picture, nullptr);
        return picture ? picture->Pixels() : std::vector<Platform::Color32>{};
    }
    // The design has a room but no bytes, which is enough to ask for a scene to load.
    static std::shared_ptr<Game::RoomDesign> Design(const std::string& room) {
        auto design = std::make_shared<Game::RoomDesign>();
        design->roomID = room;
        return design;
    }

    TestSupport::TempDataFolder _folder{TestSupport::TestContent::Shipped};
    // Not owned: it is fetched again in each SetUp.
    RoomScreenshot* _room = nullptr;
};

TEST_F(RoomPicturesTest, TheLoadedRoomIsInertAndItsPicturesFollowTheDesign) {
    std::vector<std::string> backgrounds;
    for (auto* background : _room->Backgrounds()) backgrounds.push_back(background->Name());
    EXPECT_EQ((std::vector<std::string>{"03(Clone)", "04(Clone)", "05(Clone)", "06(Clone)", "07(Clone)", "08(Clone)", "09(Clone)",
                                        "10(Clone)", "12(Clone)", "13(Clone)"}),
              backgrounds);

    const auto designs = Designs(3);
    ASSERT_EQ(3u, designs.size());
    Platform::ConsoleCapture console;
    auto load = _room->LoadRoom({designs.begin(), designs.end()});
    // No frame has run since the call, so the mode is on before the scene starts to load. Whatever
    // wakes up in the scene already sees it.
    EXPECT_TRUE(RoomScreenshot::LoadRoomForScreenshotMode());
    Run(load);
    // Three designs of one room need the scene once.
    EXPECT_EQ(1u, console.Count("Loading room scene Living_M_Contest/Room"));
    ASSERT_NE(_room->LoadedRoom(), nullptr);
    EXPECT_EQ("Living_M_Contest", _room->LoadedRoomSceneName());
    EXPECT_TRUE(_room->RoomSceneIsLoaded());
    EXPECT_TRUE(RoomScreenshot::LoadRoomForScreenshotMode());
    EXPECT_EQ(nullptr, Game::Level::Current()) << "no level becomes current";
    EXPECT_EQ(0u, console.Count("Level.Current = this"));
    EXPECT_EQ(0u, console.Count("Renovation task"));

    Run(_room->ApplyRoomDesignToLoadedRoom(designs[0]));
    // The call gives a weak reference; the room keeps the texture, and a caller that wants it
    // longer has to copy it.
    auto first = _room->MakeRoomScreenshot(false);
    auto firstPicture = first.lock();
    ASSERT_NE(firstPicture, nullptr);
    EXPECT_EQ(1024, firstPicture->Width());
    EXPECT_EQ(Platform::TextureFormat::RGB24, firstPicture->Format());
    const auto copy = firstPicture->Copy();
    const auto a = firstPicture->Pixels();
    // With this strong reference still held, the first picture could not expire when the next one
    // replaces it.
    firstPicture.reset();
    Run(_room->ApplyRoomDesignToLoadedRoom(designs[1]));
    const auto b = Picture();
    EXPECT_TRUE(first.expired()) << "the next picture replaces the first";
    EXPECT_EQ(a, copy->Pixels()) << "a copy stays";
    EXPECT_NE(a, b) << "another design, another picture";
    // Going back to the first design shows that nothing of the second stays in the room.
    Run(_room->ApplyRoomDesignToLoadedRoom(designs[0]));
    EXPECT_EQ(a, Picture()) << "the same design again, the same picture";

    Run(_room->UnloadRoomRoutine());
    EXPECT_FALSE(RoomScreenshot::LoadRoomForScreenshotMode());
    EXPECT_FALSE(_room->RoomSceneIsLoaded());
    EXPECT_EQ(nullptr, _room->LoadedRoom());
    // The stage came with the room's scene, so finding none shows that the scene really went.
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>());
}

TEST_F(RoomPicturesTest, WithoutARoomEveryPictureIsTheOneBlankTextureAndTheModeEnds) {
    auto blank = _room->MakeRoomScreenshot(true).lock();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(1, blank->Width());
    EXPECT_EQ(1, blank->Height());
    EXPECT_TRUE(_room->IsEmptyTexture(blank));
    // Compares the pointers: the same texture is shared, whichever argument is passed.
    EXPECT_EQ(blank, _room->MakeRoomScreenshot(false).lock());

    // An empty list is no error: the task succeeds and the mode does not stay on with nothing to
    // load.
    Run(_room->LoadRoom({}));
    EXPECT_FALSE(RoomScreenshot::LoadRoomForScreenshotMode());

    // The catalogue's contest room, made here without a stage.
    Platform::SceneManager::RegisterSceneBuilder("Living_M_Contest", [](Platform::Scene& scene) {
        Platform::GameObject::Create("Level", scene).CreateChild("Nothing");
    });
    // Two ways to end up without a room: a scene that is not there, and one that loads but has no
    // stage in it. In both the load task still succeeds, and the failure shows as a null room and
    // one log line.
    for (const auto* room : {"Nowhere_Contest/Room", "Living_M_Contest/Room"}) {
        SCOPED_TRACE(room);
        Platform::ConsoleCapture console;
        Run(_room->LoadRoom({Design(room)}));
        EXPECT_EQ(nullptr, _room->LoadedRoom());
        EXPECT_TRUE(_room->IsEmptyTexture(_room->MakeRoomScreenshot(false).lock()));
        EXPECT_EQ(1u, console.Count("RoomScreenshot: the room scene")) << "logged";
        // Unloading has to work after a failed load as well, or the mode would stay on.
        Run(_room->UnloadRoomRoutine());
        EXPECT_FALSE(RoomScreenshot::LoadRoomForScreenshotMode());
        EXPECT_FALSE(_room->RoomSceneIsLoaded());
    }
}

TEST_F(RoomPicturesTest, AnUnloadAskedWhileTheRoomLoadsUnloadsItOnceLoaded) {
    const auto designs = Designs(1);
    ASSERT_EQ(1u, designs.size());
    auto load = _room->LoadRoom({designs.begin(), designs.end()});
    // Asked before any frame has run, so the load is still pending. It must neither be broken off
    // nor leave the room behind.
    _room->UnloadRoom();
    Run(load);
    // The test holds no task for the unload, so it gives it a few frames to finish after the load.
    RunFrames(3);
    EXPECT_FALSE(RoomScreenshot::LoadRoomForScreenshotMode());
    EXPECT_FALSE(_room->RoomSceneIsLoaded());
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>());
}

}  // namespace
