/*
 * Checks how a record is kept in files across restarts, damaged files, failing disks and crashes.
 * A save runs on the save worker: the new bytes go to a temporary file, the previous stable file
 * becomes the backup, and the temporary file takes the stable name. A load tries the stable file,
 * then the backup, and may end in a fresh record. The tests play a restart with a new provider on
 * the same folder, and use storage doubles or recorders to interrupt or watch the steps. Checks on
 * files must first wait for the worker.
 */
#include "app/storage/FileProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "StorageTestSupport.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/TextJsonSerializer.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/data/Bson.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/StorageErrors.h"
#include "platform/storage/FileStepRecorder.h"

using namespace Vornis::Storage;
using StorageTests::CrashingStorage;
using StorageTests::PlayerRecord;
using StorageTests::SimulatedCrash;

namespace {

using Provider = JsonFileProvider<PlayerRecord>;

class FileProviderTest : public StorageTests::StorageTest {
protected:
    /// A provider of "gamesave.json" loaded as the game would, after a restart.
    static std::unique_ptr<Provider> Restart(RuntimeMode useBson = RuntimeMode::Disabled) {
        // The last argument selects the format of the file: Disabled writes JSON text, Player
        // makes it BSON.
        auto provider = std::make_unique<Provider>("gamesave.json", RuntimeMode::Disabled, useBson);
        provider->LoadOrCreate();
        return provider;
    }
    // Loads before it saves, as a real run would, so the state found on disk becomes the backup of
    // the new one.
    static void SaveLevel(int level) {
        auto provider = Restart();
        provider->Data()->level = level;
        SaveAndWait(*provider);
    }
    /// A save, and the wait for its file work on the save worker.
    static void SaveAndWait(FileProvider<PlayerRecord>& provider) {
        // Waits for the file work only. An error of that work is delivered on the main thread in
        // the next frame, so tests of errors also run a frame.
        provider.Save();
        provider.WaitForSaves();
    }
    // Cases of one test share the folder; a file kept aside in one would spoil the exact listing
    // of the next.
    void ClearFolder() const {
        for (const auto& name : Files()) Platform::FileSystem::DeleteFile(PathOf(name));
    }
};

TEST_F(FileProviderTest, ARecordSurvivesARestart) {
    {
        auto provider = Restart();
        ASSERT_TRUE(provider->HasData());
        // A record that was created, not read, gets no after-load call.
        EXPECT_EQ(provider->Data()->afterLoadCalls, 0);
        provider->Data()->level = 12;
        provider->Data()->name = "Ann";
        provider->Data()->currencies = {5, 0, 7};
        provider->Save();
        // Checked without waiting: the before-save hook has run by the time Save returns.
        EXPECT_EQ(provider->Data()->beforeSaveCalls, 1);
    }
    // No wait is needed before this restart, since a load waits for the saves queued earlier.
    auto provider = Restart();
    EXPECT_EQ(provider->Data()->level, 12);
    EXPECT_EQ(provider->Data()->name, "Ann");
    EXPECT_EQ(provider->Data()->currencies, (std::vector<std::int32_t>{5, 0, 7}));
    EXPECT_EQ(provider->Data()->afterLoadCalls, 1);
}

// The backup stays one save behind: after levels 1, 2 and 3 the stable file holds 3 and the backup
// 2. The first save has nothing to back up, so it leaves a single file.
TEST_F(FileProviderTest, TheSecondSaveKeepsTheFirstAsBackupAndNoTemporaryFile) {
    SaveLevel(1);
    EXPECT_EQ(Files(), std::vector<std::string>{"gamesave.json"});
    SaveLevel(2);
    EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.bak.json", "gamesave.json"}));
    SaveLevel(3);
    EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.bak.json", "gamesave.json"}));
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":2"), std::string::npos);
    EXPECT_NE(ReadText("gamesave.json").find("\"Level\":3"), std::string::npos);
}

// A crash must not undo a save the game went on from: the new bytes are on the device before a
// rename can show them under a stable name, and the folder is synced after the renames so that
// the names themselves survive. The backup links bytes already on the device, so neither it nor
// the folder is synced in between: one sync of the new bytes, one of the folder.
TEST_F(FileProviderTest, ASaveSyncsTheNewBytesBeforeItsRenamesAndTheFolderAfterThem) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
    };
    // The order of the cases matters: the second finds the file that the first one saved, hence
    // the extra rename to the backup name.
    const Case cases[] = {
        {"first save", {"sync gamesave.tmp.json", "rename to gamesave.json", "sync folder"}},
        {"second save backs up the first",
         {"sync gamesave.tmp.json", "rename to gamesave.bak.json", "rename to gamesave.json", "sync folder"}},
    };
    StorageTests::FileStepRecorder recorder(_folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto provider = Restart();
        // Drops what the restart itself may have recorded, so that just the steps of the save are
        // compared.
        recorder.Take();
        recorder.TakeThreads();
        SaveAndWait(*provider);
        EXPECT_EQ(recorder.Take(), c.steps);
        // The file work is the save worker's: none of it on the thread that asked for the save.
        for (auto thread : recorder.TakeThreads()) EXPECT_NE(thread, std::this_thread::get_id());
    }
}

// The suffix goes before the last dot of the file name, so a.b.c becomes a.b.bak.c. A dot in a
// folder name is no extension: saves/v1.2/data gets its suffix at the end.
TEST_F(FileProviderTest, FileNamesPutTheSuffixBeforeTheLastExtension) {
    struct Case {
        const char* path;
        const char* backup;
        const char* temp;
    };
    const Case cases[] = {{"gamesave.json", "gamesave.bak.json", "gamesave.tmp.json"},
                          {"gamesave", "gamesave.bak", "gamesave.tmp"},
                          {"a.b.c", "a.b.bak.c", "a.b.tmp.c"},
                          {"saves/v1.2/data", "saves/v1.2/data.bak", "saves/v1.2/data.tmp"},
                          {"saves/v1.2/data.json", "saves/v1.2/data.bak.json", "saves/v1.2/data.tmp.json"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Provider provider(c.path);
        EXPECT_EQ(provider.GetPath(Provider::StateType::Stable), c.path);
        EXPECT_EQ(provider.GetPath(Provider::StateType::Backup), c.backup);
        EXPECT_EQ(provider.GetPath(Provider::StateType::Temp), c.temp);
    }
    Provider provider("gamesave.json");
    try {
        // A value outside the enumeration is an error whose message is the number itself.
        provider.GetPath(static_cast<Provider::StateType>(7));
        FAIL() << "no error";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "7");
    }
}

// The folder does not exist beforehand, and the second save is there to produce the backup name.
TEST_F(FileProviderTest, ASubFolderIsCreatedAndAFileWithoutExtensionGetsSuffixesAppended) {
    Provider provider("saves/gamesave");
    provider.Create();
    SaveAndWait(provider);
    SaveAndWait(provider);
    EXPECT_EQ(Platform::FileSystem::ListFolder(PathOf("saves")), (std::vector<std::string>{"gamesave", "gamesave.bak"}));
}

// After two saves the stable file holds 5 and the backup 4; then the stable file is damaged.
// Saving level 7 must not turn the damaged file into the backup, as that would destroy the one
// good copy, so it is set aside and the backup stays at 4. The save after that has a good stable
// file again, and the backup moves on to 7.
TEST_F(FileProviderTest, ACorruptStableFileFallsBackToTheBackupAndTheNextSaveKeepsIt) {
    SaveLevel(4);
    SaveLevel(5);
    WriteText("gamesave.json", "{\"Level\": 6, \"Na");
    Platform::ConsoleCapture capture;
    auto provider = Restart();
    EXPECT_EQ(capture.Count("The file 'gamesave.json' cannot be read; its backup 'gamesave.bak.json' was loaded instead."), 1u);
    EXPECT_EQ(provider->Data()->level, 4);
    EXPECT_EQ(provider->Data()->afterLoadCalls, 1);

    provider->Data()->level = 7;
    SaveAndWait(*provider);
    EXPECT_NE(ReadText("gamesave.json").find("\"Level\":7"), std::string::npos);
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":4"), std::string::npos);
    EXPECT_EQ(ReadText("gamesave.unreadable-1.json"), "{\"Level\": 6, \"Na");
    SaveAndWait(*provider);
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":7"), std::string::npos);
}

TEST_F(FileProviderTest, UnreadableFilesFallBackToABackupThenAFreshRecordAndAreKeptAside) {
    auto bson = [](const Platform::JsonValue& document) { return Platform::Bson::Encode(document); };
    auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    auto truncated = bson({{"Level", 5}, {"Name", "x"}});
    // The length at the start of the document still counts the three bytes that are gone.
    truncated.resize(truncated.size() - 3);
    auto negativeLength = bson({{"Level", 5}});
    // A BSON document begins with its length as a little-endian int32; four 0xFF bytes make it -1.
    negativeLength[0] = negativeLength[1] = negativeLength[2] = negativeLength[3] = 0xFF;
    auto negativeStringLength = bson({{"Name", "x"}});
    // The string length sits after the document length (4 bytes), the type byte and "Name" with
    // its terminator (5 bytes), so at offset 10. The bytes F0 FF FF FF read as -16.
    negativeStringLength[10] = 0xF0, negativeStringLength[11] = negativeStringLength[12] = negativeStringLength[13] = 0xFF;
    struct Case {
        const char* name;
        RuntimeMode useBson;
        std::vector<std::uint8_t> bytes;
    };
    // Some inputs are well-formed but don't fit the record: 99999999999 is above the int32 limit
    // of 2147483647, and a bare list or null is no object.
    const Case cases[] = {
        {"text: wrong type", RuntimeMode::Disabled, text("{\"Level\": \"high\"}")},
        {"text: huge number", RuntimeMode::Disabled, text("{\"Level\": 1e300}")},
        {"text: beyond int32", RuntimeMode::Disabled, text("{\"Level\": 99999999999}")},
        {"text: list expected", RuntimeMode::Disabled, text("{\"_currencies\": 5}")},
        {"text: not an object", RuntimeMode::Disabled, text("[1, 2]")},
        {"text: null", RuntimeMode::Disabled, text("null")},
        {"text: empty", RuntimeMode::Disabled, text("")},
        {"text: cut short", RuntimeMode::Disabled, text("{\"Level\": 1")},
        {"text: invalid UTF-8", RuntimeMode::Disabled, text("{\"Name\": \"\xC3\x28\"}")},
        {"bson: truncated", RuntimeMode::Player, truncated},
        {"bson: negative document length", RuntimeMode::Player, negativeLength},
        {"bson: negative string length", RuntimeMode::Player, negativeStringLength},
        {"bson: wrong type", RuntimeMode::Player, bson({{"Level", "high"}})},
        {"bson: huge number", RuntimeMode::Player, bson({{"Level", std::numeric_limits<std::int64_t>::max()}})},
        {"bson: empty", RuntimeMode::Player, {}},
        {"bson: text instead", RuntimeMode::Player, text("{\"Level\": 5}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolder();
        {
            // Saved twice, so that the stable file and the backup both hold level 5 and either one
            // can be damaged alone.
            auto good = std::make_unique<Provider>("gamesave.json", RuntimeMode::Disabled, c.useBson);
            good->Create();
            good->Data()->level = 5;
            SaveAndWait(*good);
            SaveAndWait(*good);
        }
        WriteBytes("gamesave.json", c.bytes);
        // With the stable file damaged, level 5 can come from the backup alone.
        EXPECT_EQ(Restart(c.useBson)->Data()->level, 5);

        // Now neither file is readable, and level 1 with no after-load call marks a new record.
        WriteBytes("gamesave.bak.json", c.bytes);
        Platform::ConsoleCapture capture;
        auto fresh = Restart(c.useBson);
        EXPECT_EQ(fresh->Data()->level, 1);
        EXPECT_EQ(fresh->Data()->afterLoadCalls, 0);
        EXPECT_EQ(capture.Count("Failed to load file 'gamesave.json'. Create new instead."), 1u);
        auto entries = capture.Entries();
        // Guards the index on the next line, and pins the number of messages for this start at
        // two.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].Type, Platform::LogType::Error);

        SaveAndWait(*fresh);
        // Both damaged files are set aside under numbered names, and there is no backup, because
        // nothing readable was left to become one.
        EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.json", "gamesave.unreadable-1.json",
                                                     "gamesave.unreadable-2.json"}));
        EXPECT_EQ(ReadBytes("gamesave.unreadable-1.json"), c.bytes);
        EXPECT_EQ(ReadBytes("gamesave.unreadable-2.json"), c.bytes);
        EXPECT_EQ(Restart(c.useBson)->Data()->level, 1);
    }
}

// The error depends on what was found: no file gives a not-found error, a single unreadable file
// gives that file's own error, and two give an aggregate with the stable file's error first and
// the backup's second.
TEST_F(FileProviderTest, LoadReportsMissingFilesAndEachUnreadableFile) {
    Provider provider("gamesave.json");
    try {
        provider.Load();
        FAIL() << "no error";
    } catch (const Platform::FileNotFoundException& error) {
        EXPECT_STREQ(error.what(), "File not found.");
        EXPECT_EQ(error.FileName(), "gamesave.json");
    }

    WriteText("gamesave.bak.json", "null");
    try {
        provider.Load();
        FAIL() << "no error";
    } catch (const Platform::InvalidDataException& error) {
        EXPECT_STREQ(error.what(), "File 'gamesave.bak.json' has invalid data.");
    }

    WriteText("gamesave.json", "{\"Level\": true}");
    try {
        provider.Load();
        FAIL() << "no error";
    } catch (const Platform::AggregateException& error) {
        ASSERT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_EQ(Platform::ErrorTypeName(error.InnerExceptions()[0]), "System.Runtime.Serialization.SerializationException");
        EXPECT_EQ(Platform::ErrorMessage(error.InnerExceptions()[1]), "File 'gamesave.bak.json' has invalid data.");
    }
    // None of the failed loads left a half-filled record behind.
    EXPECT_FALSE(provider.HasData());
}

// The half-written level 4 must not be taken for a save: the record loaded is the stable one, with
// level 3.
TEST_F(FileProviderTest, ATemporaryFileLeftBehindIsIgnoredAndReplaced) {
    SaveLevel(3);
    WriteText("gamesave.tmp.json", "{\"Level\": 4, \"Name\": \"half wri");
    auto provider = Restart();
    EXPECT_EQ(provider->Data()->level, 3);
    EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.json"})) << "a start removes what an earlier run left";
    SaveAndWait(*provider);
    EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.bak.json", "gamesave.json"}));
    // Only the backup: loaded, and kept by the next save.
    Platform::FileSystem::DeleteFile(PathOf("gamesave.json"));
    // With the stable file gone, this level can come from the backup alone.
    EXPECT_EQ(Restart()->Data()->level, 3);
}

// A crash is simulated before each changing file operation of a save in turn; whatever the
// moment, the next start finds the save being written or the last completed one.
TEST_F(FileProviderTest, ACrashBetweenAnyTwoStepsOfASaveKeepsTheLastCompletedSave) {
    struct Start {
        const char* name;
        std::function<void()> prepare;
        // The level a start would have loaded before the interrupted save; it is the oldest result
        // accepted after a crash.
        int lastCompleted;
        // Whether the stable name held a readable record at the beginning. Only then can the test
        // demand that it holds one at every moment of the save.
        bool readableStable;
    };
    const Start starts[] = {
        {"stable and backup", [&] { WriteText("gamesave.json", "{\"Level\":2}"), WriteText("gamesave.bak.json", "{\"Level\":1}"); }, 2, true},
        {"stable only", [&] { WriteText("gamesave.json", "{\"Level\":2}"); }, 2, true},
        {"backup only", [&] { WriteText("gamesave.bak.json", "{\"Level\":1}"); }, 1, false},
        {"unreadable stable", [&] { WriteText("gamesave.json", "{\"Lev"), WriteText("gamesave.bak.json", "{\"Level\":1}"); }, 1, false},
    };
    // Runs one whole save of level 99 through the given storage and returns the number of changing
    // operations it saw. Both parameters refer to the same storage object: one gives access to the
    // count, the other is handed to the provider.
    auto saveWith = [](CrashingStorage* storage, const std::shared_ptr<IFileSystemStorage>& owner) {
        FileProvider<PlayerRecord> provider("gamesave.json", owner, std::make_shared<TextJsonSerializer>());
        provider.LoadOrCreate();
        provider.Data()->level = 99;
        provider.Save([](std::exception_ptr) {});
        provider.WaitForSaves();
        return storage->Operations();
    };
    for (const auto& start : starts) {
        ClearFolder();
        start.prepare();
        // A run without a crash point counts the steps, so the loop below follows the save if its
        // number of operations changes.
        auto counter = std::make_shared<CrashingStorage>();
        const int steps = saveWith(counter.get(), counter);
        ASSERT_GT(steps, 1);
        // The upper bound is included on purpose. With four steps, 0 to 3 stop the save before one
        // of them, and 4 lets it finish, where the new level is the only right answer.
        for (int crashBefore = 0; crashBefore <= steps; ++crashBefore) {
            SCOPED_TRACE(std::string(start.name) + ", crash before step " + std::to_string(crashBefore));
            // Each crash point starts from the same files; leftovers of the round before would
            // hide a loss.
            ClearFolder();
            start.prepare();
            auto storage = std::make_shared<CrashingStorage>(crashBefore);
            saveWith(storage.get(), storage);
            int level = Restart()->Data()->level;
            if (crashBefore == steps) {
                EXPECT_EQ(level, 99);
            } else {
                // A crash may fall before or after the rename that makes the new record visible,
                // so both levels are right, but a fresh record with level 1 is not, unless 1 was
                // the last completed level.
                EXPECT_TRUE(level == 99 || level == start.lastCompleted) << "loaded level " << level;
            }
            if (start.readableStable) {
                // A readable record stayed under the stable name throughout, not only in the backup.
                Platform::FileSystem::DeleteFile(PathOf("gamesave.bak.json"));
                // The backup was just deleted, so this restart can't fall back on it and shows
                // what the stable name held.
                int stableLevel = Restart()->Data()->level;
                EXPECT_TRUE(stableLevel == 99 || stableLevel == start.lastCompleted) << "stable level " << stableLevel;
            }
            // The next save after the crash repairs everything.
            SaveLevel(100);
            EXPECT_EQ(Restart()->Data()->level, 100);
            // Neither the temporary file nor a partial copy from the interrupted save may outlive
            // the next complete one.
            for (const auto& name : Files()) {
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
                EXPECT_EQ(name.find(".part"), std::string::npos) << name;
            }
            EXPECT_TRUE(Platform::FileSystem::FileExists(PathOf("gamesave.bak.json")));
        }
    }
}

// The storage fails before its first changing operation, so the save can't have touched anything,
// and both files must match their earlier text exactly.
TEST_F(FileProviderTest, AFailedWriteLeavesTheStableAndBackupFilesAlone) {
    SaveLevel(1);
    SaveLevel(2);
    auto before = std::make_pair(ReadText("gamesave.json"), ReadText("gamesave.bak.json"));
    auto storage = std::make_shared<CrashingStorage>(0);
    FileProvider<PlayerRecord> provider("gamesave.json", storage, std::make_shared<TextJsonSerializer>());
    provider.LoadOrCreate();
    std::exception_ptr error;
    provider.Save([&](std::exception_ptr e) { error = e; });
    provider.WaitForSaves();
    // The handler is called from the main thread's frame, so without this the error would still be
    // empty.
    RunFrames(1);
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), SimulatedCrash);
    EXPECT_EQ(std::make_pair(ReadText("gamesave.json"), ReadText("gamesave.bak.json")), before);
}

// Saves asked faster than the worker writes them cost one write, of the newest record.
TEST_F(FileProviderTest, TwoSavesAskedTogetherWriteOnceTheNewerRecord) {
    SaveLevel(1);
    auto provider = Restart();
    StorageTests::FileStepRecorder recorder(_folder);
    {
        // Holds the worker until the end of the block, so that both saves are queued before either
        // is written.
        StorageTests::SaveWorkerGate gate;
        provider->Data()->level = 5;
        provider->Save();
        provider->Data()->level = 6;
        provider->Save();
    }
    provider->WaitForSaves();
    // One sequence of steps for two requests: level 5 was replaced by level 6 while it waited, so
    // the backup holds level 1 and not 5.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"sync gamesave.tmp.json", "rename to gamesave.bak.json",
                                                          "rename to gamesave.json", "sync folder"}));
    EXPECT_EQ(Restart()->Data()->level, 6);
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":1"), std::string::npos) << "the older bytes never written";
}

// Whoever reads the file waits for the saves asked before: a start never reads what a save is
// still writing, nor the save before it.
TEST_F(FileProviderTest, ALoadAfterAQueuedSaveReturnsThatSave) {
    SaveLevel(1);
    auto provider = Restart();
    // The save of level 9 can't be written yet, so a load that did not wait would find level 1.
    StorageTests::SaveWorkerGate gate;
    provider->Data()->level = 9;
    provider->Save();
    // Has to be set before the restart: the load waits for the worker, and a gate that stayed
    // closed would block it for good.
    gate.OpenWhenWaitedFor();
    EXPECT_EQ(Restart()->Data()->level, 9);
}

// The error a failing disk gives reaches the main thread in the next frame, as a save's error
// does: logged by the save worker (and given to the caller's handler); the save's temporary file
// goes with it, and the last good files stay as they were.
TEST_F(FileProviderTest, AWriteThatFailsOnTheWorkerIsReportedOnTheMainThreadAndLeavesNoTemporaryFile) {
    // Two saves give both a stable file and a backup, whose text is compared after the failure.
    SaveLevel(1);
    SaveLevel(2);
    auto before = std::make_pair(ReadText("gamesave.json"), ReadText("gamesave.bak.json"));
    FileProvider<PlayerRecord> provider("gamesave.json", std::make_shared<StorageTests::FullDiskStorage>(),
                                        std::make_shared<TextJsonSerializer>());
    provider.LoadOrCreate();
    provider.Data()->level = 3;
    std::vector<bool> onMainThread;
    // Notes the thread of each console message as it arrives; the entries captured below don't
    // tell that.
    auto listening = Platform::Console::AddListener([&](const Platform::ConsoleEntry&) {
        onMainThread.push_back(Platform::IsMainThread());
    });
    Platform::ConsoleCapture capture;
    provider.Save();
    provider.WaitForSaves();
    // The worker has finished by now, but its error is still waiting for the main thread.
    EXPECT_TRUE(capture.Entries().empty()) << "not before the next frame";
    RunFrames(1);
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Type, Platform::LogType::Error);
    EXPECT_NE(entries[0].Message.find(": System.IO.IOException: Cannot write '" + PathOf("gamesave.tmp.json") +
                                      "': No space left on device."),
              std::string::npos)
        << entries[0].Message;
    // Comparing the whole list checks two things: there was one message, and it came on the main
    // thread.
    EXPECT_EQ(onMainThread, std::vector<bool>{true});
    EXPECT_EQ(Files(), (std::vector<std::string>{"gamesave.bak.json", "gamesave.json"}));
    EXPECT_EQ(std::make_pair(ReadText("gamesave.json"), ReadText("gamesave.bak.json")), before);
}

// A provider that only created its record knows nothing about the file on disk. In the first half
// the stable file with level 2 is readable and becomes the backup. In the second it is garbage, so
// it is set aside, and the backup with level 2 survives instead of being overwritten.
TEST_F(FileProviderTest, AProviderThatNeverLoadedChecksTheStableFileBeforeBackingItUp) {
    SaveLevel(1);
    SaveLevel(2);
    {
        Provider writer("gamesave.json");
        writer.Create();
        writer.Data()->level = 3;
        SaveAndWait(writer);
    }
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":2"), std::string::npos);

    WriteText("gamesave.json", "garbage");
    Provider writer("gamesave.json");
    writer.Create();
    writer.Data()->level = 4;
    SaveAndWait(writer);
    EXPECT_NE(ReadText("gamesave.bak.json").find("\"Level\":2"), std::string::npos);
    EXPECT_EQ(ReadText("gamesave.unreadable-1.json"), "garbage");
    EXPECT_EQ(Restart()->Data()->level, 4);
}

/// Storage on the data folder where nothing can be put under a kept-aside name (as on a file
/// system that refuses the copy and the rename).
class NoRoomAside : public CrashingStorage {
public:
    // Refuses by destination name, so the ordinary renames of a save still go through to the base
    // storage.
    void MoveFile(const std::string& source, const std::string& destination, bool overwrite) override {
        Refuse(destination);
        CrashingStorage::MoveFile(source, destination, overwrite);
    }
    // The copy is refused as well, so setting a file aside can't succeed by falling back from one
    // operation to the other.
    void CopyFile(const std::string& source, const std::string& destination) override {
        Refuse(destination);
        CrashingStorage::CopyFile(source, destination);
    }

private:
    static void Refuse(const std::string& destination) {
        if (destination.find(".unreadable-") != std::string::npos)
            throw Platform::IOException("Cannot rename to '" + destination + "': Operation not permitted.");
    }
};

// Keeping a damaged file is a courtesy to the player, while the new record matters more: the save
// reports the refusal and still has to end with level 8 on disk.
TEST_F(FileProviderTest, AFileThatCannotBeKeptAsideDoesNotStopTheSave) {
    struct Case {
        const char* name;
        const char* stable;
        const char* backup;
    };
    const Case cases[] = {{"unreadable stable", "garbage", "{\"Level\":1}"}, {"unreadable both", "garbage", "rubbish"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolder();
        WriteText("gamesave.json", c.stable);
        WriteText("gamesave.bak.json", c.backup);
        FileProvider<PlayerRecord> provider("gamesave.json", std::make_shared<NoRoomAside>(),
                                            std::make_shared<TextJsonSerializer>());
        provider.LoadOrCreate();
        provider.Data()->level = 8;
        Platform::ConsoleCapture capture;
        SaveAndWait(provider);
        // At least one, because the number of messages may differ with one or two damaged files.
        EXPECT_GE(capture.Count("cannot be kept aside; the save goes on without it."), 1u);
        // Equal counts mean that the messages about files not kept aside come with the reason the
        // storage gave.
        EXPECT_EQ(capture.Count("Operation not permitted"), capture.Count("cannot be kept aside"));
        EXPECT_EQ(Restart()->Data()->level, 8);
        for (const auto& name : Files()) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        }
    }
}

// The stable file, the backup and a leftover temporary file all go, but the record stays in
// memory. The next save therefore behaves like a first one and makes no backup.
TEST_F(FileProviderTest, DeleteRemovesEveryFileAndKeepsTheRecord) {
    SaveLevel(1);
    auto provider = Restart();
    SaveAndWait(*provider);
    WriteText("gamesave.tmp.json", "x");
    provider->Delete();
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(provider->Exists());
    ASSERT_TRUE(provider->HasData());
    SaveAndWait(*provider);
    EXPECT_EQ(Files(), std::vector<std::string>{"gamesave.json"});
}

// Without a record, before Create or after Clear, Save writes no file rather than an empty or null
// one, which a later load would reject.
TEST_F(FileProviderTest, AnEmptyProviderSavesNothing) {
    Provider provider("gamesave.json");
    provider.Save();
    EXPECT_TRUE(Files().empty());
    provider.Create();
    provider.Clear();
    EXPECT_FALSE(provider.HasData());
    EXPECT_EQ(provider.Data(), nullptr);
    provider.Save();
    EXPECT_TRUE(Files().empty());
}

// Neither value has a form in standard JSON, so a strict writer or reader would lose the whole
// record over one number. Both file formats have to carry them.
TEST_F(FileProviderTest, NotANumberAndInfinitiesAreValidValues) {
    for (auto useBson : {RuntimeMode::Disabled, RuntimeMode::Player}) {
        SCOPED_TRACE(static_cast<int>(useBson));
        ClearFolder();
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            {
                Provider provider("gamesave.json", RuntimeMode::Disabled, useBson);
                provider.Create();
                provider.Data()->ratio = value;
                provider.Save();
            }
            Platform::ConsoleCapture capture;
            auto loaded = Restart(useBson);
            // A load that fell back to a new record would have logged it, so silence shows the
            // file itself was accepted.
            EXPECT_TRUE(capture.Entries().empty());
            EXPECT_EQ(std::isnan(loaded->Data()->ratio), std::isnan(value));
            // NaN is unequal even to itself, so it is compared through isnan above, and the exact
            // comparison is left to infinity.
            if (!std::isnan(value)) {
                EXPECT_EQ(loaded->Data()->ratio, value);
            }
        }
    }
}

// The storage and the serializer are checked by the constructor, so a provider missing either one
// never comes into being.
TEST_F(FileProviderTest, NullArgumentsAreRefused) {
    auto storage = std::make_shared<CrashingStorage>();
    EXPECT_THROW(FileProvider<PlayerRecord>("x", nullptr, std::make_shared<TextJsonSerializer>()),
                 Platform::ArgumentNullException);
    EXPECT_THROW(FileProvider<PlayerRecord>("x", storage, nullptr), Platform::ArgumentNullException);
}

}  // namespace
