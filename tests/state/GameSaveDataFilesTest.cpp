// The player's save on a real data folder when its files cannot be opened or read: which files
// are left, what is logged, and that neither the good save nor the starting currencies are lost
// or given twice.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "app/AppHost.h"
#include "app/storage/SaveWorker.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/UnprivilegedFiles.h"

using Game::GameSaveData;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* Settings = R"({"_startingGems": 20, "_startingBucks": 500})";
constexpr const char* BackLoaded = "The file 'gamesave.json' cannot be read; its backup 'gamesave.bak.json' was loaded instead.";

class GameSaveDataFilesTest : public StateTests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterSettings(Settings);
    }

    /// Two sessions' saves: the backup holds `backupGems`, the stable file `stableGems`.
    void SaveTwice(int backupGems, int stableGems) {
        ASSERT_EQ(StartGame(), nullptr);
        for (int gems : {backupGems, stableGems}) {
            GameSaveData::Instance()->SetGems(gems, "test");
            ASSERT_TRUE(GameSaveData::SaveSafely(true));
            // One at a time: a save asked while the other is queued would replace it.
            WaitForSaves();
        }
    }
    /// What the game's storage step and first launch do at start-up; the error that stops it.
    std::exception_ptr StartGame() {
        Wendax::WenGameSaveData::ResetForTests();
        Vornis::AppHost::ResetForTests();
        granted = false;
        try {
            Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        } catch (...) {
            return std::current_exception();
        }
        granted = GameSaveData::Instance()->GrantStartingCurrencies(*Game::GameSettings::Instance());
        return nullptr;
    }
    int Gems() const { return GameSaveData::Instance()->GetGems(); }
    /// The gems of a save file as it is on disk.
    int GemsIn(const std::string& name) const {
        auto bytes = ReadFile(name);
        return Platform::Bson::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))["_currencies"][0].get<int>();
    }
    std::string PathOf(const std::string& name) const { return (Folder() / name).string(); }
    /// The saves' file work meets the files with the identity the test gives them.
    static void OnSaveThread(const std::function<void()>& action) {
        Vornis::Storage::SaveWorker::Instance().RunOnSaveThread(action);
    }

    bool granted = false;
};

TEST_F(GameSaveDataFilesTest, AStableFileThatCannotBeOpenedGivesWayToTheBackupAndNeverBlocksASave) {
    SaveTwice(5, 7);
    TestSupport::UnprivilegedFiles files(Folder().string());
    if (!files.Arranged()) GTEST_SKIP() << files.Reason();
    files.AlsoFor(OnSaveThread);
    files.MakeUnreadable(PathOf("gamesave.json"));

    Platform::ConsoleCapture console;
    ASSERT_EQ(StartGame(), nullptr);
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(granted);
    EXPECT_EQ(console.Count(BackLoaded), 1u);
    EXPECT_EQ(console.Count("Permission denied"), 1u);

    GameSaveData::Instance()->SetGems(9, "session");
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    WaitForSaves();
    EXPECT_EQ(console.Count("The unreadable file 'gamesave.json' is kept as 'gamesave.unreadable-1.json'."), 1u);
    EXPECT_EQ(Files(), (Strings{"gamesave.bak.json", "gamesave.json", "gamesave.unreadable-1.json"}));
    EXPECT_EQ(GemsIn("gamesave.json"), 9);
    EXPECT_EQ(GemsIn("gamesave.bak.json"), 5);
    // Later saves go on as usual; the file kept aside is the one that could not be opened.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    EXPECT_EQ(GemsIn("gamesave.bak.json"), 9);
    // Kept as it was found, mode included.
    std::filesystem::permissions(Folder() / "gamesave.unreadable-1.json", std::filesystem::perms::owner_read);
    EXPECT_EQ(GemsIn("gamesave.unreadable-1.json"), 7);

    ASSERT_EQ(StartGame(), nullptr);
    EXPECT_EQ(Gems(), 9);
    EXPECT_FALSE(granted);
}

// Only a missing file is no save: anything else that keeps the save from being opened stops the
// start with an error naming the file, and nothing is written over what is there.
TEST_F(GameSaveDataFilesTest, ASaveThatCannotBeOpenedIsAnErrorNotAFirstLaunch) {
    struct Case {
        const char* name;
        const char* reason;
        bool backup;
        std::string unreadable;  // relative to the data folder; "" for the folder itself
    };
    const Case cases[] = {
        {"unreadable data folder", "Permission denied", true, ""},
        {"unreadable save, no backup", "Permission denied", false, "gamesave.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& name : Files()) std::filesystem::remove(Folder() / name);
        SaveTwice(5, 7);
        if (!c.backup) std::filesystem::remove(Folder() / "gamesave.bak.json");
        auto before = Files();
        TestSupport::UnprivilegedFiles files(Folder().string());
        if (!files.Arranged()) GTEST_SKIP() << files.Reason();
        files.AlsoFor(OnSaveThread);
        files.MakeUnreadable(c.unreadable.empty() ? Folder().string() : PathOf(c.unreadable));

        for (int start = 0; start < 2; ++start) {
            auto error = StartGame();
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(Platform::ErrorTypeName(error), "System.IO.IOException");
            auto message = Platform::ErrorMessage(error);
            EXPECT_NE(message.find(PathOf("gamesave.json")), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(GameSaveData::Instance(), nullptr);
            EXPECT_FALSE(granted);
        }
        files.Restore();
        EXPECT_EQ(Files(), before);
        EXPECT_EQ(GemsIn("gamesave.json"), 7);
    }
}

TEST_F(GameSaveDataFilesTest, AFolderInThePlaceOfTheSaveIsAnErrorWithoutABackupAndSetAsideWithOne) {
    std::filesystem::create_directory(Folder() / "gamesave.json");
    for (int start = 0; start < 2; ++start) {
        auto error = StartGame();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(Platform::ErrorMessage(error), "Cannot open '" + PathOf("gamesave.json") + "': it is a folder.");
        EXPECT_FALSE(granted);
    }
    EXPECT_EQ(Files(), Strings{"gamesave.json"});

    std::filesystem::remove(Folder() / "gamesave.json");
    SaveTwice(5, 7);
    std::filesystem::remove(Folder() / "gamesave.json");
    std::filesystem::create_directory(Folder() / "gamesave.json");
    Platform::ConsoleCapture console;
    ASSERT_EQ(StartGame(), nullptr);
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(granted);
    EXPECT_EQ(console.Count(BackLoaded), 1u);
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    WaitForSaves();
    EXPECT_EQ(console.Count("The unreadable file 'gamesave.json' is kept as 'gamesave.unreadable-1.json'."), 1u);
    EXPECT_EQ(Files(), (Strings{"gamesave.bak.json", "gamesave.json", "gamesave.unreadable-1.json"}));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "gamesave.unreadable-1.json"));
    EXPECT_EQ(GemsIn("gamesave.json"), 5);
    EXPECT_EQ(GemsIn("gamesave.bak.json"), 5);
}

// A save whose balances are not a list would read as no money at all; it is damaged like any
// save with a member of the wrong kind, and the log names the member.
TEST_F(GameSaveDataFilesTest, AMemberOfTheWrongKindMakesTheSaveUnreadableAndTheBackupIsUsed) {
    struct Case {
        const char* member;
        const char* element;
        Platform::JsonValue value;
    };
    const Case cases[] = {
        {"'_currencies'", "_currencies", nullptr},
        {"'_currencies'", "_currencies", "many"},
        {"'_currencies'", "_currencies", Platform::JsonValue::object()},
        {"'_currencies[1]'", "_currencies", Platform::JsonValue::array({7, "x"})},
        {"'LevelNumber'", "LevelNumber", "seven"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " = " + c.value.dump());
        for (const auto& name : Files()) std::filesystem::remove(Folder() / name);
        SaveTwice(5, 7);
        auto bytes = ReadFile("gamesave.json");
        auto document = Platform::Bson::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        document[c.element] = c.value;
        auto damaged = Platform::Bson::Encode(document);
        WriteFile("gamesave.json", std::string(damaged.begin(), damaged.end()));

        Platform::ConsoleCapture console;
        ASSERT_EQ(StartGame(), nullptr);
        EXPECT_EQ(Gems(), 5);
        EXPECT_FALSE(granted);
        EXPECT_EQ(console.Count(BackLoaded), 1u);
        EXPECT_EQ(console.Count("Cannot read member " + std::string(c.member)), 1u);

        ASSERT_TRUE(GameSaveData::SaveSafely(true));
        EXPECT_EQ(Files(), (Strings{"gamesave.bak.json", "gamesave.json", "gamesave.unreadable-1.json"}));
        EXPECT_EQ(GemsIn("gamesave.bak.json"), 5);
        EXPECT_EQ(ReadFile("gamesave.unreadable-1.json"), std::string(damaged.begin(), damaged.end()));
    }
}

}  // namespace
