/*
 * Checks when and how often registered save data is written: on a pause, on destruction of the
 * host's object, on raised autosave moments and at intervals of play. A test usually starts a
 * host, whose run step arms the service, then registers providers and drives the frame loop by
 * hand. Counting providers show which saves were asked for and in what order. JSON providers write
 * real files through the shared save worker, so checks on files or write counts have to allow for
 * queued work. The service and the worker are reached through singletons, so a provider can be
 * registered before a host exists.
 */
#include "app/storage/StorageService.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "StorageTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/storage/DeviceFault.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/StorageServiceExtensions.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"

using namespace Vornis;
using namespace Vornis::Storage;
using StorageTests::CountingProvider;
using StorageTests::PlayerRecord;
using StorageTests::SaveWorkerGate;

namespace {

// Keeps the host alive for the length of a test and collects provider names in _trace, which lets
// a test check the order of saves across several providers.
class StorageServiceTest : public StorageTests::StorageTest {
protected:
    StorageService& Service() { return StorageService::Instance(); }

    /// Starts a host with the storage module; `configure` runs in its run step.
    void StartHost(std::function<void(StorageServiceConfig&)> configure = {}) {
        auto builder = AppHost::CreateDefault();
        StorageServiceExtensions::AddStorageService(*builder, std::move(configure));
        _host = builder->Build();
        // The run has to finish within this call: callers use the armed service and whatever their
        // configure step created as soon as StartHost returns.
        auto run = AppHostExtensions::RunAsync(*_host);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }
    Platform::GameObject& HostObject() {
        // The cast to a reference throws std::bad_cast if the host's scene object is not a
        // component, so a wrong type ends the test here instead of yielding a null object.
        return dynamic_cast<Platform::Component&>(_host->SceneObject()).GetGameObject();
    }
    std::shared_ptr<CountingProvider> Add(const std::string& id, DataProviderOptions options = DataProviderOptions::Autosave) {
        // The id doubles as the name the provider writes to the trace. The provider keeps a plain
        // pointer to _trace, which belongs to the fixture.
        auto provider = std::make_shared<CountingProvider>(id, &_trace);
        Service().AddDataProvider(id, provider, options);
        return provider;
    }
    // Going to paused is what triggers a save; the resume saves nothing but is needed so that the
    // next call is a fresh change to paused.
    void Pause() {
        Loop().SetApplicationPaused(true);
        Loop().SetApplicationPaused(false);
    }

    /// A host whose storage module registers the player's record (JSON text) for autosave.
    std::shared_ptr<JsonFileProvider<PlayerRecord>> StartWithSave() {
        std::shared_ptr<JsonFileProvider<PlayerRecord>> save;
        // Capturing the local by reference works because the configure step runs before StartHost
        // returns. The record is loaded or created before it is registered, so it has data by the
        // first autosave.
        StartHost([&](StorageServiceConfig&) {
            save = std::make_shared<JsonFileProvider<PlayerRecord>>("gamesave.json");
            save->LoadOrCreate();
            Service().AddDataProvider("wx-gamesave", save, DataProviderOptions::Autosave);
        });
        return save;
    }
    /// The level the stable file holds right now, as a start after a kill would find it (0: none).
    int LevelOnDisk() const {
        // Reads the file directly and does not wait for the worker, so a queued save does not
        // show. A new record has level 1, which keeps 0 free to mean that no file exists.
        if (!Platform::FileSystem::FileExists(PathOf("gamesave.json"))) return 0;
        return Platform::RecordSerializer::FromJson<PlayerRecord>(ReadText("gamesave.json"))->level;
    }
    static std::uint64_t SavesWritten() {
        // Waits for queued saves before reading the counter; otherwise a save still in the queue
        // would be missed and the count would depend on thread timing.
        SaveWorker::Instance().WaitForAll();
        return SaveWorker::Instance().SavesWritten();
    }

    std::shared_ptr<IAppHost> _host;
    std::vector<std::string> _trace;
};

/// A source of autosave moments the test raises.
class TestMoments : public IAutosaveMoments {
public:
    Platform::Subscription Subscribe(std::function<void()> moment) override { return reached.Subscribe(std::move(moment)); }
    Platform::Event<> reached;
};

TEST_F(StorageServiceTest, RunAddsTheEventsHandlerUnderTheHostObject) {
    StartHost();
    EXPECT_TRUE(Service().IsReady());
    auto* handlerObject = HostObject().Find("StorageServiceEventsHandler");
    ASSERT_NE(handlerObject, nullptr);
    EXPECT_NE(handlerObject->GetComponent<StorageServiceEventsHandler>(), nullptr);
}

// Four providers are registered under five ids, yet a pause gives just the trace a, b: one has no
// autosave option, one has no data, and the second id of a leads to an object already saved in
// this pass.
TEST_F(StorageServiceTest, PauseSavesEachDistinctAutosaveProviderInRegistrationOrder) {
    StartHost();
    auto a = Add("a");
    auto b = Add("b");
    auto never = Add("never", DataProviderOptions::None);
    auto empty = Add("empty");
    empty->hasData = false;
    Service().AddDataProvider("a-again", a, DataProviderOptions::Autosave);

    Loop().SetApplicationPaused(true);
    EXPECT_EQ(_trace, (std::vector<std::string>{"a", "b"}));
    // Resuming must add nothing, so the trace stays at its two entries.
    Loop().SetApplicationPaused(false);
    EXPECT_EQ(_trace.size(), 2u);
    EXPECT_EQ(never->saves, 0);
    EXPECT_EQ(empty->saves, 0);
}

TEST_F(StorageServiceTest, SavesAtMostOncePerFrame) {
    StartHost();
    auto a = Add("a");
    // Posting both triggers makes them run inside the single frame that follows. The pause saves,
    // and the destruction requested in the same frame must not save again.
    Platform::Dispatcher::Post([&] {
        Loop().SetApplicationPaused(true);
        Platform::Object::Destroy(&HostObject());
    });
    RunFrames(1);
    EXPECT_EQ(a->saves, 1);
}

TEST_F(StorageServiceTest, PauseAndDestructionInDifferentFramesSaveEach) {
    StartHost();
    auto a = Add("a");
    // No frame runs between these two pauses, so they count as one frame and give one save. Each
    // RunFrames(1) below moves on to a new frame, after which the next trigger saves again: 1,
    // then 2, then 3 with the destruction.
    Pause();
    Pause();
    EXPECT_EQ(a->saves, 1);
    RunFrames(1);
    Pause();
    EXPECT_EQ(a->saves, 2);
    RunFrames(1);
    Platform::Object::DestroyImmediate(&HostObject());
    EXPECT_EQ(a->saves, 3);
}

TEST_F(StorageServiceTest, NothingIsSavedBeforeRun) {
    // Registering works without a host, but neither an explicit SaveAll nor a pause touches the
    // provider until the service has been run.
    auto a = Add("a");
    Service().SaveAll();
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(a->saves, 0);
    EXPECT_FALSE(Service().IsReady());
}

// A save pass has to survive errors at each point: a throwing start listener, a failing provider
// and a throwing completion listener are logged, and the rest of the pass goes on.
TEST_F(StorageServiceTest, AFailingProviderIsLoggedAndTheOthersAreStillSaved) {
    StartHost();
    auto first = Add("first");
    first->failSave = true;
    auto second = Add("second");
    bool completed = false;
    Service().AutoSaveStarted = [] { throw Platform::InvalidOperationException("listener broke"); };
    Service().AutoSaveCompleted = [&] { completed = true; };
    Platform::ConsoleCapture capture;
    Service().SaveAll();
    EXPECT_EQ(second->saves, 1);
    EXPECT_TRUE(completed);
    auto entries = capture.Entries();
    // Two entries in the order of the pass: the start listener fails before any provider is saved,
    // then the first provider fails. The listener's error is logged as Error with the event's
    // name, the provider's as Exception.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Type, Platform::LogType::Error);
    EXPECT_EQ(entries[0].Message,
              "An error occurred while processing event AutoSaveStarted\n"
              "System.InvalidOperationException: listener broke");
    EXPECT_EQ(entries[1].Type, Platform::LogType::Exception);
    EXPECT_NE(entries[1].Message.find("disk full"), std::string::npos);

    Service().AutoSaveStarted = nullptr;
    Service().AutoSaveCompleted = [] { throw Platform::InvalidOperationException("late"); };
    // Drops the first pass's entries so that the count below covers the second pass alone. No
    // frame runs between the two SaveAll calls, yet the second must still raise its completion
    // event.
    capture.Clear();
    first->failSave = false;
    Service().SaveAll();
    EXPECT_EQ(capture.Count("An error occurred while processing event AutoSaveCompleted\n"), 1u);
}

// Ids are unique, but one object may be registered under several. Removing by id drops that entry;
// removing by object drops each id that leads to it.
TEST_F(StorageServiceTest, TheRegistryRefusesDuplicatesAndRemovesByIdOrObject) {
    auto a = Add("a");
    auto b = std::make_shared<CountingProvider>("b");
    // A try block is used because the message is checked as well as the type; it has to name the
    // refused key.
    try {
        Service().AddDataProvider("a", b);
        FAIL() << "no error";
    } catch (const Platform::DuplicateKeyException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: a");
    }
    // The refused call must leave the first registration as it was, not replace it with b.
    EXPECT_EQ(Service().FindDataProvider("a")->DataProvider, a);
    EXPECT_THROW(Service().AddDataProvider("null", nullptr), Platform::ArgumentNullException);

    Service().AddDataProvider("a2", a, DataProviderOptions::None);
    Service().AddDataProvider("b", b);
    // Both a and a2 go in this one call, which is why a second removal of the same object reports
    // false.
    EXPECT_TRUE(Service().RemoveDataProvider(a.get()));
    EXPECT_EQ(Service().FindDataProvider("a"), nullptr);
    EXPECT_EQ(Service().FindDataProvider("a2"), nullptr);
    EXPECT_FALSE(Service().RemoveDataProvider(a.get()));
    EXPECT_TRUE(Service().RemoveDataProvider("b"));
    EXPECT_FALSE(Service().RemoveDataProvider("b"));
}

TEST_F(StorageServiceTest, TheConfigureStepRegistersRecordsThatTheNextPauseSaves) {
    std::shared_ptr<JsonFileProvider<PlayerRecord>> save;
    StartHost([&](StorageServiceConfig&) {
        // The configure step runs before the service reports ready, and providers registered at
        // that point must still be picked up.
        EXPECT_FALSE(Service().IsReady());
        save = std::make_shared<JsonFileProvider<PlayerRecord>>("gamesave.json", RuntimeMode::Disabled, RuntimeMode::Player);
        save->LoadOrCreate();
        Service().AddDataProvider("wx-gamesave", save, DataProviderOptions::Autosave);
    });
    save->Data()->level = 21;
    Loop().SetApplicationPaused(true);

    // A second provider on the same file plays the part of a restart. Nothing is flushed
    // explicitly between the pause and this load, so the saved level has to be readable by now.
    JsonFileProvider<PlayerRecord> restarted("gamesave.json", RuntimeMode::Disabled, RuntimeMode::Player);
    restarted.LoadOrCreate();
    EXPECT_EQ(restarted.Data()->level, 21);
}

// The quit path: nothing goes on before what is queued is on disk, the saves of records the pass
// does not save included. The gate opens only once something waits for the saves, so a file that
// is there right after the quit was waited for.
TEST_F(StorageServiceTest, AQuitLeavesEveryQueuedSaveOnDisk) {
    auto save = StartWithSave();
    // This record is not registered with the service, so the autosave pass does not cover it. Only
    // waiting for the whole queue gets its save to disk.
    JsonFileProvider<PlayerRecord> settings("settings.json");
    settings.Create();
    {
        // Holds the worker so that the four saves asked below are still queued when the quit
        // begins. Without it they might already be written, and the test would pass even if the
        // quit did not wait.
        SaveWorkerGate gate;
        for (int level : {1, 2, 3}) {
            save->Data()->level = level;
            save->Save();
        }
        settings.Data()->level = 7;
        settings.Save();
        // Has to come before the destruction, which blocks this thread while it waits for the
        // queue: the gate must then be opened by another thread.
        gate.OpenWhenWaitedFor();
        Platform::Object::DestroyImmediate(&HostObject());
        // Read with no wait in between, so the value proves that the destruction itself waited.
        // Level 3 is the last of the three queued saves of this record.
        EXPECT_EQ(LevelOnDisk(), 3);
        EXPECT_EQ(Platform::RecordSerializer::FromJson<PlayerRecord>(ReadText("settings.json"))->level, 7);
    }
}

// No explicit save while playing: a kill at any moment loses at most the last 30 s of play, and a
// record that did not change is not written again.
TEST_F(StorageServiceTest, AChangedRecordIsWrittenEvery30SecondsOfPlay) {
    auto save = StartWithSave();
    // The level equals the running second, so the file tells how old the saved state is. Over 95
    // s, autosaves fall near 30, 60 and 90 s, which gives the three writes expected below.
    for (int second = 1; second <= 95; ++second) {
        save->Data()->level = second;
        Loop().RunFor(1000);
        // Files are written by the worker, so the queue has to be empty before the file is
        // compared.
        SaveWorker::Instance().WaitForAll();
        // (The 30 s end within a frame of the whole second.)
        if (second < 30) {
            EXPECT_EQ(LevelOnDisk(), 0) << second;
        } else if (second > 30) {
            EXPECT_GE(LevelOnDisk(), second - 30) << second;
        }
    }
    // The third autosave falls within a frame of second 90, so it catches the level set for second
    // 90 or already the one for 91.
    EXPECT_GE(LevelOnDisk(), 90);
    EXPECT_LE(LevelOnDisk(), 91);
    const auto written = SavesWritten();
    EXPECT_EQ(written, 3u);
    // This runs from 95 s to 160 s. The autosave near 120 s writes level 95 and the one near 150 s
    // finds nothing changed, hence exactly one more write.
    Loop().RunFor(65'000);
    EXPECT_EQ(SavesWritten(), written + 1) << "the last change, then nothing";
    Loop().RunFor(65'000);
    EXPECT_EQ(SavesWritten(), written + 1);
    EXPECT_EQ(LevelOnDisk(), 95);
}

TEST_F(StorageServiceTest, TheInstalledMomentsSaveAChangedRecordAtOnce) {
    auto moments = std::make_shared<TestMoments>();
    Service().SetAutosaveMoments(moments);
    auto save = StartWithSave();
    save->Data()->level = 4;
    moments->reached.Raise();
    EXPECT_EQ(SavesWritten(), 1u);
    EXPECT_EQ(LevelOnDisk(), 4);
    moments->reached.Raise();
    EXPECT_EQ(SavesWritten(), 1u) << "unchanged";
    save->Data()->level = 5;
    moments->reached.Raise();
    EXPECT_EQ(SavesWritten(), 2u);

    // A record loaded as it is on disk is not written again either.
    Service().SetAutosaveMoments(nullptr);
    auto restarted = std::make_shared<JsonFileProvider<PlayerRecord>>("gamesave.json");
    restarted->LoadOrCreate();
    Service().RemoveDataProvider("wx-gamesave");
    Service().AddDataProvider("wx-gamesave", restarted, DataProviderOptions::Autosave);
    Service().SetAutosaveMoments(moments);
    moments->reached.Raise();
    // The restarted record holds level 5, just as the file does, so loading alone must not make it
    // count as changed.
    EXPECT_EQ(SavesWritten(), 2u);
    moments->reached.Raise();
    Service().SetAutosaveMoments(nullptr);
    // The record really differs from the file now, so an unchanged count shows that the service no
    // longer listens, not that there was nothing to save.
    restarted->Data()->level = 6;
    moments->reached.Raise();
    EXPECT_EQ(SavesWritten(), 2u) << "no moments once removed";
}

TEST_F(StorageServiceTest, RunWhileArmedDoesNothingAndNeedsAHost) {
    StorageServiceConfig config;
    // With no host running, Run must throw rather than arm the service. Once StartHost has armed
    // it, the same call returns quietly and a pause still gives one save.
    EXPECT_THROW(Service().Run(config), Platform::InvalidOperationException);
    StartHost();
    auto a = Add("a");
    Service().Run(config);
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(a->saves, 1);
}

TEST_F(StorageServiceTest, ASecondStorageModuleRunsItsConfigureStepButArmsNothingMore) {
    int configured = 0;
    auto builder = AppHost::CreateDefault();
    StorageServiceExtensions::AddStorageService(*builder, [&](StorageServiceConfig&) { ++configured; });
    auto config = std::make_shared<StorageServiceConfig>();
    StorageServiceExtensions::AddStorageService(*builder, config, [&](StorageServiceConfig& given) {
        // Compares addresses: the step must receive the very object passed in, not a copy, so that
        // changes made there reach the caller's config.
        EXPECT_EQ(&given, config.get());
        ++configured;
    });
    _host = builder->Build();
    ASSERT_TRUE(AppHostExtensions::RunAsync(*_host).IsCompletedSuccessfully());
    // Both modules run their own configure step, although the service is armed once and the pause
    // below gives a single save.
    EXPECT_EQ(configured, 2);
    auto a = Add("a");
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(a->saves, 1);
}

// Every save fails in a data folder on a read-only or a full device; the start says so once,
// naming the folder, and the game goes on.
TEST_F(StorageServiceTest, TheStartNamesADataFolderOnAReadOnlyOrAFullDevice) {
    struct Case {
        int fault;
        std::string error;
    };
    const Case cases[] = {
        {0, ""},
        {EROFS, "The data folder '" + _folder +
                    "' cannot be written: Read-only file system. The game goes on, but nothing it saves is kept."},
        {ENOSPC, "The data folder '" + _folder +
                     "' is on a full device (0 KiB free). The game goes on, but what it cannot save is kept in memory only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The fault has to be set before the host starts, because the folder is checked during the
        // start. Case 0 is the control: a working device must log no error.
        DeviceFault::Set(_folder, c.fault);
        Platform::ConsoleCapture console;
        StartHost();
        std::vector<std::string> errors;
        for (const auto& entry : console.Entries())
            if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        // Each case needs its own start. The old host is released and the host state reset first,
        // so that the next pass of the loop can build a new one.
        _host.reset();
        AppHost::ResetForTests();
    }
}

}  // namespace
