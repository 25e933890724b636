/*
 * Checks the manager that loads, holds and saves game records, using a storage in memory that can
 * be told to fail. A record is read from its text on first request, or created fresh, and the same
 * object is then handed out until it is removed. Saving calls the record's hook and passes it to
 * the storage. The tests also drive pause and quit through the frame loop, since both can trigger
 * saves, and end with the storage based on player preferences.
 */
#include "framework/records/GameDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/records/EnginePreferencesGameDataStorage.h"
#include "framework/records/GameDataSingleton.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/FrameLoopFixture.h"

using Wendax::GameDataManager;

namespace {

// Counts the calls of its hooks. Describe lists just `level`, so the counters are not part of the
// stored text.
struct Progress : Wendax::GameDataSingleton<Progress> {
    std::int32_t level = 1;
    int afterLoads = 0;
    int beforeSaves = 0;
    int closes = 0;

    void OnAfterLoad() override { ++afterLoads; }
    void OnBeforeSave() override { ++beforeSaves; }
    void OnApplicationClose() override { ++closes; }
    static void Describe(Platform::Members<Progress>& m) { m.Field("level", &Progress::level); }
};

// A second record type, needed to ask for an existing record under the wrong type.
struct Other : Wendax::GameDataSingleton<Other> {
    static void Describe(Platform::Members<Other>&) {}
};

}  // namespace

// This name is also the record's default identifier, and so the key of its text in the storage.
PLATFORM_TYPE_NAME(Progress, "Tests.Progress")

namespace {

/// Keeps texts in memory; can be told to fail.
class MemoryStorage : public Wendax::IGameDataStorage {
public:
    std::optional<std::string> LoadText(const std::string& identifier) override {
        if (failLoad) throw Platform::IOException("unreadable");
        auto found = texts.find(identifier);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    // Throws before writing, so a failed save leaves the earlier text as it was.
    void Save(const std::string& identifier, const Wendax::IGameData& data) override {
        if (failSave) throw Platform::IOException("full");
        texts[identifier] = data.ToJson();
    }
    bool Remove(const std::string& identifier) override { return texts.erase(identifier) > 0; }

    std::map<std::string, std::string> texts;
    bool failLoad = false;
    bool failSave = false;
};

class GameDataManagerTest : public TestSupport::FrameLoopTest {
protected:
    // Gives the manager this test's own storage, so no records carry over between tests. The
    // fixture shares ownership and can inspect the texts directly.
    void SetUp() override { GameDataManager::ResetForTests(storage); }
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
};

TEST_F(GameDataManagerTest, LoadsStoredRecordsOrFreshOnesAndHoldsThem) {
    // Has to be stored before the first request, because the record is held from then on and the
    // text is not read again.
    storage->texts["Tests.Progress"] = R"({"level":7})";
    auto& progress = Progress::Instance();
    EXPECT_EQ(progress.level, 7);
    EXPECT_EQ(progress.afterLoads, 1);
    EXPECT_EQ(progress.Identifier(), "Tests.Progress");
    // A blank identifier stands for the record type's own name, so this finds the object already
    // loaded.
    EXPECT_EQ(GameDataManager::Instance().Load<Progress>("  ").get(), &progress);

    auto fresh = GameDataManager::Instance().Load<Progress>("slot-2");
    EXPECT_EQ(fresh->level, 1);
    // The load hook runs for a fresh record too, not just for one read from the storage.
    EXPECT_EQ(fresh->afterLoads, 1);
    EXPECT_EQ(GameDataManager::Instance().GetData("slot-2"), fresh.get());
    // A record of another type is an error, while an identifier nobody has loaded gives null.
    EXPECT_THROW(GameDataManager::Instance().GetData<Other>("slot-2"), Platform::InvalidCastException);
    EXPECT_EQ(GameDataManager::Instance().GetData<Other>("nothing"), nullptr);
}

TEST_F(GameDataManagerTest, StorageErrorsAreLoggedAndTheGameGoesOn) {
    storage->failLoad = true;
    Platform::ConsoleCapture console;
    auto progress = GameDataManager::Instance().Load<Progress>("p");
    EXPECT_EQ(progress->level, 1);
    storage->failLoad = false;
    // The text can be read but "high" is not a number, so the record falls back to a fresh one
    // with level 1.
    storage->texts["q"] = R"({"level":"high"})";
    EXPECT_EQ(GameDataManager::Instance().Load<Progress>("q")->level, 1);
    storage->failSave = true;
    EXPECT_FALSE(GameDataManager::Instance().Save("p"));
    // One entry for each failure: the unreadable storage, the bad text and the failed save. The
    // save of an unknown identifier comes after this count.
    EXPECT_EQ(console.Entries().size(), 3u);
    EXPECT_FALSE(GameDataManager::Instance().Save("unknown"));
}

TEST_F(GameDataManagerTest, SavesCallTheHookAndWriteTheRecordsText) {
    auto& progress = Progress::Instance();
    progress.level = 4;
    EXPECT_TRUE(progress.Save());
    EXPECT_EQ(progress.beforeSaves, 1);
    EXPECT_EQ(storage->texts.at("Tests.Progress"), R"({"level":4})");
    // An empty identifier means the record's own. Had it been used as a key, a second text would
    // remain after the removal below.
    EXPECT_TRUE(GameDataManager::Instance().Save("", progress));
    GameDataManager::Instance().Remove("Tests.Progress");
    EXPECT_TRUE(storage->texts.empty());
    EXPECT_EQ(GameDataManager::Instance().GetData("Tests.Progress"), nullptr);
}

TEST_F(GameDataManagerTest, APauseSavesAndALaterQuitClosesAndSavesAgain) {
    auto& progress = Progress::Instance();
    RunFrames(1);
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(progress.beforeSaves, 1);
    EXPECT_EQ(progress.closes, 0);
    Loop().SetApplicationPaused(false);
    // Moves the quit to a later frame than the save made by the pause. Without a frame in between,
    // the quit would be skipped, as the next test shows.
    RunFrames(1);
    Platform::FrameLoop::Reset();  // the handler object goes: the application quits
    EXPECT_EQ(progress.closes, 1);
    // One save came from the pause and one from the quit.
    EXPECT_EQ(progress.beforeSaves, 2);
}

TEST_F(GameDataManagerTest, AQuitInTheFrameOfAPauseDoesNotSaveAgain) {
    auto& progress = Progress::Instance();
    RunFrames(1);
    Loop().SetApplicationPaused(true);
    // No frame has run since the pause, so its save still stands: the quit neither saves again nor
    // calls the close hook.
    Platform::FrameLoop::Reset();
    EXPECT_EQ(progress.beforeSaves, 1);
    EXPECT_EQ(progress.closes, 0);
}

TEST(EnginePreferencesGameDataStorage, KeepsEachRecordUnderItsIdentifier) {
    // Preferences can outlast a run, so a value left by an earlier one is removed before the empty
    // case is checked.
    Platform::PlayerPrefs::DeleteKey("Tests.Progress");
    Wendax::EnginePreferencesGameDataStorage prefs;
    EXPECT_EQ(prefs.Load<Progress>("Tests.Progress"), nullptr);
    // Made directly and not through the manager, since this test is about the storage alone.
    Progress progress;
    progress.level = 3;
    prefs.Save("Tests.Progress", progress);
    EXPECT_EQ(prefs.Load<Progress>("Tests.Progress")->level, 3);
    // Removal reports whether there was something to remove. It also leaves the preferences
    // without the test's key.
    EXPECT_TRUE(prefs.Remove("Tests.Progress"));
    EXPECT_FALSE(prefs.Remove("Tests.Progress"));
}

}  // namespace
