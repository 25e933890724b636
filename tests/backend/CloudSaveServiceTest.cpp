// The cloud save service over the publisher services client signed in to the in-process server,
// with game functions of the test's own, on the virtual clock: its checks, what each sync result
// allows, the cycles and their timing, the migrations and its events.
#include "backend/CloudSaveService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "OtherServicesClient.h"
#include "backend/GalvoraServicesClientConfig.h"
#include "backend/client/BackendClientExtensions.h"
#include "backend/client/BackendClientTestSupport.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using Level = Wendax::Loggers::LogLevel;
using Outcome = SyncGameSaveResult;

/// A migration whose runs the test counts and whose outcome it sets.
class CountedMigration final : public IStorageMigration {
public:
    explicit CountedMigration(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    Platform::Task<void> DoMigrationAsync(std::shared_ptr<IGalvoraServicesClient> client, LoggerPtr,
                                          Platform::CancellationToken) override {
        // Counted before the failure check, so a failed attempt is a run too: one failure and one
        // success make 2.
        ++runs;
        gotClient = client != nullptr;
        // The error travels in the returned task and is not thrown from the call.
        if (failure) return Platform::Task<void>::FromException(std::make_exception_ptr(Platform::InvalidOperationException(*failure)));
        return Platform::CompletedTask();
    }

    int runs = 0;
    bool gotClient = false;
    // Empty means the migration succeeds; otherwise this is the message of its error. It is read
    // on each run, so a test can change it between syncs.
    std::optional<std::string> failure;

private:
    std::string _id;
};

// Plays the game's side of the service. Sync and Upload below are the configured game functions;
// their answers come from the public fields, and they note each call in the journal and the time
// lists that the tests compare.
class CloudSaveServiceTest : public BackendClientTest {
protected:
    // Looked up on each call and not kept, since Restart resets the instance.
    CloudSaveService& Service() { return CloudSaveService::Instance(); }
    static double Seconds() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

    // The lambdas capture the fixture, not a result, so changing nextResult, syncFailure or the
    // held sources after Run affects the next call.
    CloudSaveServiceConfig GameConfig() {
        CloudSaveServiceConfig config;
        config.SyncGameSaveFunc = [this](ICloudSaveClient&, Platform::CancellationToken) { return Sync(); };
        config.UploadGameSaveFunc = [this](ICloudSaveClient&, Platform::CancellationToken) { return Upload(); };
        config.Loggers.push_back(logger);
        return config;
    }
    /// The publisher services client run and, unless told otherwise, signed in; then the service
    /// started with the game configuration as `edit` leaves it.
    void Start(const std::function<void(CloudSaveServiceConfig&)>& edit = {}, bool signIn = true) {
        auto clientConfig = std::make_shared<GalvoraServicesClientConfig>();
        // Copies just the base part of the server configuration into the derived one. AppKey is
        // set afterwards, so the copy cannot overwrite it.
        static_cast<BackendClientConfig&>(*clientConfig) = *ServerConfig(StartupConnectionMode::None);
        clientConfig->AppKey = "housemover";
        services = RunServicesClient(clientConfig);
        ASSERT_NE(nullptr, services);
        // Signing in comes before the service runs, so with autosync on, the first automatic sync
        // has already been started when Start returns.
        if (signIn) LogIn();
        RunService(edit);
    }
    void RunService(const std::function<void(CloudSaveServiceConfig&)>& edit = {}) {
        auto config = GameConfig();
        if (edit) edit(config);
        Service().Run(services, config);
        // Subscribed after Run, so an event raised during Run itself would not appear in the
        // journal. Tests that compare the journal start their sync later or hold it open.
        _subscriptions.push_back(Service().BeforeUploadAfterSync().Subscribe(
            [this](Outcome result) { journal.push_back("before " + ToString(result)); }));
        _subscriptions.push_back(Service().SyncGameSaveCompleted().Subscribe(
            [this](Outcome result) { journal.push_back("completed " + ToString(result)); }));
    }
    /// A new service in place of the old one (a restart of the game); the preferences stay.
    void Restart(const std::function<void(CloudSaveServiceConfig&)>& edit = {}) {
        // The subscriptions belong to the old service's events, so they are dropped before that
        // service is reset. The client in `services` stays signed in and is used again.
        _subscriptions.clear();
        CloudSaveService::ResetForTests();
        RunService(edit);
    }
    void Disconnect() {
        auto logout = services->LogoutAsync();
        Result(logout);
        // Waits for the service itself to notice the logout, not just for the client's task to
        // end.
        ASSERT_TRUE(PumpUntil([&] { return !Service().Connected(); }));
    }
    // Gives the error's message without rethrowing, or an empty string on success. That is why
    // comparing with "" in the tests means that the operation succeeded.
    template <class T>
    std::string FailureOf(Platform::Task<T>& task) {
        Await(task);
        return task.Error() ? Platform::ErrorMessage(task.Error()) : std::string();
    }
    // For syncs expected to give a result, including Failed, which is an ordinary result. A sync
    // whose task carries an error is read through FailureOf.
    Outcome SyncNow() {
        auto syncing = Service().SyncGameSaveAsync();
        return Result(syncing);
    }
    // Really uploads when uploads are allowed, which adds to the journal and uploadTimes, so call
    // it after comparing those.
    std::string UploadFailure() {
        auto uploading = Service().UploadGameSaveAsync();
        return FailureOf(uploading);
    }
    /// Real time, a second a frame (the cycles poll once a second).
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) Advance(1000);
    }
    /// The times, in whole seconds since `base`.
    static std::vector<long> Since(double base, const std::vector<double>& times) {
        std::vector<long> offsets;
        // Rounding absorbs small frame offsets: 180.02 s after the base counts as 180.
        for (double t : times) offsets.push_back(std::lround(t - base));
        return offsets;
    }
    // Matches the start of the message only, so an expected line ending in a newline still matches
    // when error details follow it.
    std::size_t Count(Level level, const std::string& prefix) const {
        std::size_t count = 0;
        for (const auto& line : logger->lines)
            if (line.level == level && line.message.rfind(prefix, 0) == 0) ++count;
        return count;
    }

    std::shared_ptr<GalvoraServicesClient> services;
    // The default allows later uploads but causes none right after the sync, so upload times
    // recorded after it belong to the cycle or to a caller.
    Outcome nextResult = Outcome::KeepLocalSave;
    std::optional<std::string> syncFailure;
    // Kept as a pointer and not as text, so a test can check that the very same exception object
    // reaches the caller.
    std::exception_ptr uploadFailure;
    // While set, the game's sync returns this source's task and stays in progress until the test
    // completes it. It takes precedence over syncFailure and nextResult.
    std::optional<Platform::TaskCompletionSource<Outcome>> heldSync;
    std::optional<Platform::TaskCompletionSource<void>> heldUpload;
    // Game function calls and service events in one list, which makes their relative order
    // checkable.
    std::vector<std::string> journal;
    std::vector<double> syncTimes;
    std::vector<double> uploadTimes;

private:
    // The call is recorded before the outcome is chosen, so held and failing syncs count as
    // attempts as well.
    Platform::Task<Outcome> Sync() {
        journal.push_back("sync");
        syncTimes.push_back(Seconds());
        if (heldSync) return heldSync->GetTask();
        if (syncFailure)
            return Platform::Task<Outcome>::FromException(std::make_exception_ptr(Platform::InvalidOperationException(*syncFailure)));
        return Platform::FromResult(nextResult);
    }
    // Same precedence as Sync: a held upload first, then the failure, then success.
    Platform::Task<void> Upload() {
        journal.push_back("upload");
        uploadTimes.push_back(Seconds());
        if (heldUpload) return heldUpload->GetTask();
        if (uploadFailure) return Platform::Task<void>::FromException(uploadFailure);
        return Platform::CompletedTask();
    }

    std::vector<Platform::Subscription> _subscriptions;
};

// Before Run the getters answer with defaults, the setters throw at once, and the operations hand
// back tasks that carry the error.
TEST_F(CloudSaveServiceTest, BeforeRunNothingIsReady) {
    auto& service = Service();
    EXPECT_FALSE(service.IsReady());
    EXPECT_FALSE(service.Connected());
    EXPECT_FALSE(service.CanSync());
    EXPECT_FALSE(service.CanUpload());
    EXPECT_TRUE(service.Enabled());
    EXPECT_TRUE(service.AutouploadAfterSync());
    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"Enabled", [&] { service.SetEnabled(false); }},
        {"AutouploadEnabled", [&] { service.SetAutouploadEnabled(true); }},
        {"AutosyncEnabled", [&] { service.SetAutosyncEnabled(true); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        try {
            set();
            ADD_FAILURE() << "no error";
        } catch (const Platform::InvalidOperationException& error) {
            EXPECT_STREQ("Service is not ready.", error.what());
        }
    }
    // Called outside a try block: the refusal must arrive through the task, not as an exception
    // from the call.
    auto syncing = service.SyncGameSaveAsync();
    auto uploading = service.UploadGameSaveAsync();
    auto deleting = service.DeleteAllCloudSavesAsync();
    EXPECT_EQ("Service is not ready.", FailureOf(syncing));
    EXPECT_EQ("Service is not ready.", FailureOf(uploading));
    EXPECT_EQ("Service is not ready.", FailureOf(deleting));
    EXPECT_TRUE(service.Enabled()) << "unchanged";
}

TEST_F(CloudSaveServiceTest, RunRefusesAMissingClientOrFunctionAndAnyOtherClientType) {
    // Run only to obtain a real client for the cases that need one. The service it started is then
    // reset, so each case begins with one that has not run.
    Start({}, false);
    CloudSaveService::ResetForTests();
    struct Case {
        const char* name;
        std::shared_ptr<IGalvoraServicesClient> client;
        std::function<void(CloudSaveServiceConfig&)> edit;
        // Expected for a null argument; `message` is for an unsupported client type. The unused
        // one stays empty, so an exception of the wrong kind fails the comparison too.
        std::string parameter;
        std::string message;
    };
    const Case cases[] = {
        {"no client", nullptr, {}, "client", ""},
        {"no upload function", services, [](auto& c) { c.UploadGameSaveFunc = nullptr; }, "UploadGameSaveFunc", ""},
        {"no sync function", services, [](auto& c) { c.SyncGameSaveFunc = nullptr; }, "SyncGameSaveFunc", ""},
        {"another client type", std::make_shared<CloudSaveServiceTests::OtherServicesClient>(), {}, "",
         "Client of type 'Galvora.CloudSaveServiceTests.OtherServicesClient' not supported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = GameConfig();
        if (c.edit) c.edit(config);
        try {
            Service().Run(c.client, config);
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(c.parameter, error.ParamName());
        } catch (const Platform::NotSupportedException& error) {
            EXPECT_EQ(c.message, error.what());
        }
        // A refused Run leaves the service not ready, so the next case can use the same instance.
        EXPECT_FALSE(Service().IsReady());
    }
}

// Removes one obstacle at a time, which also fixes the order of the checks: switched on, then
// connected, then first sync done. At the start the service is both off and offline, and the error
// names the first.
TEST_F(CloudSaveServiceTest, SyncsAndUploadsAreRefusedWhileOffOrOfflineAndUploadsBeforeAFirstSync) {
    Start([](auto& config) { config.Enabled = false; }, false);
    auto syncing = Service().SyncGameSaveAsync();
    EXPECT_EQ("Service is disabled.", FailureOf(syncing));
    EXPECT_EQ("Service is disabled.", UploadFailure());
    Service().SetEnabled(true);
    syncing = Service().SyncGameSaveAsync();
    EXPECT_EQ("Service not connected.", FailureOf(syncing));
    EXPECT_EQ("Service not connected.", UploadFailure());
    // The service is already running here, so it has to pick up a sign-in that comes after Run.
    LogIn();
    EXPECT_TRUE(Service().Connected());
    EXPECT_TRUE(Service().CanSync());
    EXPECT_FALSE(Service().CanUpload());
    EXPECT_EQ("First sync required.", UploadFailure());
    EXPECT_TRUE(journal.empty()) << "no game function ran";

    // Switched off, the delete of every cloud save still works.
    auto writing = BackendClientExtensions::WriteStorageObjectAsync(*services, "game_saves", "s1-header", R"({"BlocksCount":1})");
    // Puts one object into the collection, so the empty listing below shows a real deletion.
    Result(writing);
    Service().SetEnabled(false);
    auto deleting = Service().DeleteAllCloudSavesAsync();
    Result(deleting);
    auto listing = services->ListStorageObjectsAsync("game_saves");
    EXPECT_TRUE(Result(listing)->Objects.empty());
}

// A sync result settles two separate things: whether uploads are allowed from now on, and whether
// one follows immediately. KeepLocalSave and ApplyCloudSave allow uploads without starting one,
// while NoData and ApplyLocalSave do both.
TEST_F(CloudSaveServiceTest, EachSyncResultDecidesUploadsAndTheUploadRightAfterTheSync) {
    struct Case {
        const char* name;
        std::optional<Outcome> result;  // none: the sync function fails
        bool uploadsAllowed;
        bool uploadAfter;
    };
    const Case cases[] = {
        {"Failed", Outcome::Failed, false, false},
        {"sync function fails", std::nullopt, false, false},
        {"NoData", Outcome::NoData, true, true},
        {"InvalidData", Outcome::InvalidData, false, false},
        {"KeepLocalSave", Outcome::KeepLocalSave, true, false},
        {"ApplyLocalSave", Outcome::ApplyLocalSave, true, true},
        {"ApplyCloudSave", Outcome::ApplyCloudSave, true, false},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service remembers what an earlier sync allowed, and a Failed result does not change
        // that. A new service per case keeps one case's answer out of the next.
        Restart();
        journal.clear();
        logger->lines.clear();
        syncFailure.reset();
        // A case without a result makes the game function fail with this message; syncFailure wins
        // over whatever nextResult still holds.
        if (c.result) nextResult = *c.result;
        else syncFailure = "no answer";
        auto syncing = Service().SyncGameSaveAsync();
        Await(syncing);
        const std::string shown = ToString(c.result.value_or(Outcome::Failed));
        // The "before" event is raised even when no upload follows, and a sync function that fails
        // is shown to handlers as Failed. For NoData the journal reads sync, before NoData,
        // upload, completed NoData.
        std::vector<std::string> expected = {"sync", "before " + shown};
        if (c.uploadAfter) expected.push_back("upload");
        expected.push_back("completed " + shown);
        EXPECT_EQ(expected, journal);
        if (c.result) {
            EXPECT_EQ(*c.result, syncing.Result());
            EXPECT_EQ(1u, Count(Level::Information, "Game save sync completed with result '" + shown + "'."));
        } else {
            EXPECT_EQ("no answer", FailureOf(syncing)) << "the function's error reaches the caller";
            EXPECT_EQ(1u, Count(Level::Error, "Failed to sync game save.\n"));
        }
        EXPECT_EQ(c.uploadAfter, Count(Level::Information, "Game save successfully uploaded after sync.") == 1);
        EXPECT_EQ(c.uploadsAllowed, Service().CanUpload());
        // Comes last because an allowed call uploads and would add an "upload" entry to the
        // journal compared above.
        EXPECT_EQ(c.uploadsAllowed ? "" : "First sync required.", UploadFailure());
    }
}

// Failed leaves the upload permission as it was: refused if no sync of this connection has decided
// yet, kept if one has. A new connection forgets the decision.
TEST_F(CloudSaveServiceTest, FailedSyncsNeverAllowUploadsUntilASyncOfTheConnectionDecides) {
    auto migration = std::make_shared<CountedMigration>("first");
    Start([&](auto& config) { config.StorageMigrations = std::vector<std::shared_ptr<IStorageMigration>>{migration}; });
    nextResult = Outcome::Failed;
    EXPECT_EQ(Outcome::Failed, SyncNow());
    EXPECT_EQ(Outcome::Failed, SyncNow());
    EXPECT_EQ("First sync required.", UploadFailure()) << "a second Failed allows nothing either";
    // Migrations run ahead of the game's sync, so this one counts as done although both syncs
    // returned Failed.
    EXPECT_EQ(1, migration->runs) << "the second sync skips the migration already done";

    nextResult = Outcome::KeepLocalSave;
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    EXPECT_EQ("", UploadFailure());
    nextResult = Outcome::Failed;
    EXPECT_EQ(Outcome::Failed, SyncNow());
    EXPECT_EQ("", UploadFailure()) << "a Failed after a decided sync keeps its answer";

    // A new connection: its syncs decide again.
    Disconnect();
    LogIn();
    // The same Failed that kept uploads allowed a moment ago now leaves them refused, because this
    // connection has no decided sync.
    EXPECT_EQ(Outcome::Failed, SyncNow());
    EXPECT_EQ("First sync required.", UploadFailure());
}

// NoData would normally upload at once. The service must therefore look at its switch again after
// the "before" handlers have run, and it still raises the completed event.
TEST_F(CloudSaveServiceTest, AHandlerThatSwitchesTheServiceOffPreventsTheUploadAfterTheSync) {
    Start();
    nextResult = Outcome::NoData;
    auto off = Service().BeforeUploadAfterSync().Subscribe([&](Outcome) { Service().SetEnabled(false); });
    EXPECT_EQ(Outcome::NoData, SyncNow());
    EXPECT_EQ((std::vector<std::string>{"sync", "before NoData", "completed NoData"}), journal);
    // Removed so that the second half tests AutouploadAfterSync alone; otherwise the handler would
    // switch the service off again and hide the effect.
    off.Reset();

    Service().SetEnabled(true);
    Service().SetAutouploadAfterSync(false);
    journal.clear();
    EXPECT_EQ(Outcome::NoData, SyncNow());
    EXPECT_EQ((std::vector<std::string>{"sync", "before NoData", "completed NoData"}), journal) << "asked not to";
}

TEST_F(CloudSaveServiceTest, AnOperationStartedWhileAnotherRunsIsRefusedAndTheRunningOneIsUntouched) {
    Start();
    // Gets the first sync out of the way, so the upload refused below can be refused only for
    // being busy.
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    heldSync.emplace();
    auto running = Service().SyncGameSaveAsync();
    EXPECT_FALSE(running.IsCompleted());
    EXPECT_FALSE(Service().CanSync());
    auto second = Service().SyncGameSaveAsync();
    EXPECT_EQ("Service is busy with another operation.", FailureOf(second));
    EXPECT_EQ("Service is busy with another operation.", UploadFailure());
    // The refused calls must not have disturbed the first sync: it still ends with its own result.
    heldSync->TrySetResult(Outcome::ApplyCloudSave);
    EXPECT_EQ(Outcome::ApplyCloudSave, Result(running));
    // A completed source would keep answering later syncs, so it is removed.
    heldSync.reset();

    // The same exclusion from the other side: a running upload blocks a sync.
    heldUpload.emplace();
    auto uploading = Service().UploadGameSaveAsync();
    EXPECT_FALSE(uploading.IsCompleted());
    second = Service().SyncGameSaveAsync();
    EXPECT_EQ("Service is busy with another operation.", FailureOf(second));
    heldUpload->TrySetResult();
    Result(uploading);
    EXPECT_TRUE(Service().CanSync());
}

TEST_F(CloudSaveServiceTest, AnUploadReportsItsOutcomeAndPassesItsFailureOn) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        Level level;
        std::string line;
    };
    const Case cases[] = {
        {"stored", nullptr, Level::Information, "Game save successfully uploaded."},
        {"failed", std::make_exception_ptr(Platform::InvalidOperationException("disk full")), Level::Error,
         "Failed to upload game save.\n"},
        {"cancelled", std::make_exception_ptr(Platform::OperationCanceledException()), Level::Warning,
         "Uploading game save canceled.\n"},
    };
    Start();
    // Unlocks uploads; without it each case would end in "First sync required."
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    std::vector<std::pair<bool, std::exception_ptr>> reports;
    auto subscription = Service().UploadGameSaveCompleted().Subscribe(
        [&](bool success, std::exception_ptr error) { reports.emplace_back(success, error); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the reports are cleared. The log may keep growing, since each case looks for a
        // different line.
        reports.clear();
        uploadFailure = c.failure;
        auto uploading = Service().UploadGameSaveAsync();
        Await(uploading);
        // Compares the exception pointers, so the caller must get the game's own exception object;
        // on success both are null.
        EXPECT_EQ(c.failure, uploading.Error());
        ASSERT_EQ(1u, reports.size());
        EXPECT_EQ(!c.failure, reports[0].first);
        EXPECT_EQ(c.failure, reports[0].second);
        EXPECT_EQ(1u, Count(c.level, c.line));
        EXPECT_TRUE(Service().CanUpload()) << "not in progress any more";
    }
}

// An exception from an event handler must not replace the sync's result. It is caught by the
// service and logged once as an error.
TEST_F(CloudSaveServiceTest, AThrowingHandlerIsLoggedAndTheSyncGoesOn) {
    Start();
    auto throwing = Service().SyncGameSaveCompleted().Subscribe(
        [](Outcome) { throw Platform::InvalidOperationException("handler broke"); });
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    EXPECT_EQ(1u, Count(Level::Error, "System.InvalidOperationException: handler broke"));
}

TEST_F(CloudSaveServiceTest, ThePeriodicUploadRunsAtTheConfiguredPeriodOfAtLeastThreeMinutes) {
    struct Case {
        const char* name;
        std::int64_t minutes;
        std::size_t warnings;
    };
    // One minute is raised to three with a warning, three is accepted silently, and so both cases
    // share the upload times checked below.
    const Case cases[] = {{"1 minute", 1, 1}, {"exactly 3 minutes", 3, 0}};
    // Needed for the signed-in client only; the service started here is replaced by Restart in
    // each case.
    Start([](auto& config) { config.Enabled = false; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logger->lines.clear();
        uploadTimes.clear();
        Restart([&](auto& config) {
            config.AutouploadEnabled = true;
            config.AutouploadPeriod = Platform::TimeSpan::FromMinutes(c.minutes);
        });
        EXPECT_EQ(c.warnings, Count(Level::Warning, "Autoupload period is too short. Using 3 minutes instead."));
        EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
        // The period counts from the end of this sync. In 400 seconds a three-minute cycle fires
        // at 180 and 360, and the next upload at 540 lies outside.
        const double synced = Seconds();
        RunSeconds(400);
        EXPECT_EQ((std::vector<long>{180, 360}), Since(synced, uploadTimes));
    }
}

// InvalidData withdraws a permission already given, unlike Failed, which keeps it.
TEST_F(CloudSaveServiceTest, AnInvalidDataSyncStopsThePeriodicUploadUntilASyncAllowsUploadsAgain) {
    Start([](auto& config) { config.AutouploadEnabled = true; });
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    nextResult = Outcome::InvalidData;
    EXPECT_EQ(Outcome::InvalidData, SyncNow());
    // Longer than the ten-minute period these uploads use when none is configured, so a cycle
    // still running would have shown itself.
    RunSeconds(15 * 60);
    EXPECT_TRUE(uploadTimes.empty()) << "the upload cycle stopped";
    EXPECT_EQ("First sync required.", UploadFailure());

    nextResult = Outcome::KeepLocalSave;
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    const double synced = Seconds();
    RunSeconds(10 * 60);
    // The new cycle counts from the sync that allowed uploads again, not from the first one.
    EXPECT_EQ((std::vector<long>{600}), Since(synced, uploadTimes));
}

// With a ten-minute period, a sync at minute 7 moves the upload due at minute 10 to minute 17.
TEST_F(CloudSaveServiceTest, ASyncMovesThePeriodicUploadAFullPeriodAhead) {
    Start([](auto& config) { config.AutouploadEnabled = true; });
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    const double start = Seconds();
    RunSeconds(7 * 60);
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    // Takes the clock to minute 18, one past the moved upload.
    RunSeconds(11 * 60);
    EXPECT_EQ((std::vector<long>{17 * 60}), Since(start, uploadTimes)) << "not at minute 10";
    // An upload a caller starts does not move it.
    auto uploading = Service().UploadGameSaveAsync();
    Result(uploading);
    RunSeconds(10 * 60);
    // The caller's upload at minute 18 is recorded, but the next periodic one comes at 17 + 10 =
    // 27, not at 28.
    EXPECT_EQ((std::vector<long>{17 * 60, 18 * 60, 27 * 60}), Since(start, uploadTimes));
}

TEST_F(CloudSaveServiceTest, TheAutomaticSyncRetriesWithAGrowingDelayUntilASyncGivesAResult) {
    // Set before Start, because the first automatic sync runs within it.
    syncFailure = "server down";
    Start([](auto& config) { config.AutosyncEnabled = true; });
    ASSERT_EQ(1u, syncTimes.size()) << "the first sync runs as soon as it is connected and switched on";
    const double start = syncTimes[0];
    RunSeconds(2223);
    // The delay doubles from 1 s to 512 s, which adds up to 1023 s. The next would be 1024 s but
    // is capped at 600, giving 1623 and 2223.
    EXPECT_EQ((std::vector<long>{0, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 1623, 2223}), Since(start, syncTimes));
    std::vector<std::string> delays;
    for (const auto& line : logger->lines)
        if (line.message.rfind("Retry autoasync in ", 0) == 0) delays.push_back(line.message);
    ASSERT_FALSE(delays.empty());
    EXPECT_EQ("Retry autoasync in 1 s.", delays.front());
    EXPECT_EQ("Retry autoasync in 600 s.", delays.back());
    // One warning for each of the thirteen attempts listed above.
    EXPECT_EQ(13u, Count(Level::Warning, "Autosync failed.\nSystem.InvalidOperationException: server down"));

    syncFailure.reset();
    // Reaches the fourteenth attempt, due at 2223 + 600 s, which now gets a result.
    RunSeconds(600);
    EXPECT_EQ(14u, syncTimes.size());
    // Twice the longest delay, so a cycle still retrying would have synced again.
    RunSeconds(1200);
    EXPECT_EQ(14u, syncTimes.size()) << "a sync with a result ends the cycle";
}

TEST_F(CloudSaveServiceTest, AConnectionLostMidSyncLetsTheSyncEndWithBothCyclesStopped) {
    // Held before Start, so the automatic sync it begins is still open when the connection goes.
    heldSync.emplace();
    Start([](auto& config) {
        config.AutosyncEnabled = true;
        config.AutouploadEnabled = true;
    });
    ASSERT_EQ(1u, syncTimes.size());
    // Moving the source out leaves the optional engaged, so it is also reset; later syncs then
    // answer from nextResult while the test still controls the old one.
    auto held = std::move(*heldSync);
    heldSync.reset();
    Disconnect();
    // A result that normally starts the upload cycle. Arriving after the disconnection, it must
    // still raise its events but start no cycle.
    held.TrySetResult(Outcome::KeepLocalSave);
    Settle();
    EXPECT_EQ((std::vector<std::string>{"sync", "before KeepLocalSave", "completed KeepLocalSave"}), journal);
    RunSeconds(15 * 60);
    EXPECT_TRUE(uploadTimes.empty()) << "the upload cycle was not started";
    EXPECT_EQ(1u, syncTimes.size()) << "the sync cycle was not started again";

    // The next connection starts both: a sync at once, an upload a full period later.
    LogIn();
    EXPECT_EQ(2u, syncTimes.size());
    const double connected = Seconds();
    RunSeconds(10 * 60);
    // The upload cycle starts with the sync that runs on connecting, hence one full period of 600
    // s.
    EXPECT_EQ((std::vector<long>{600}), Since(connected, uploadTimes));
}

// Covers an old sync that ends after a new connection has begun its own cycle: that ending must
// not stop the new cycle.
TEST_F(CloudSaveServiceTest, AReconnectionDuringASyncKeepsTheNewAutomaticSync) {
    heldSync.emplace();
    Start([](auto& config) { config.AutosyncEnabled = true; });
    auto held = std::move(*heldSync);
    heldSync.reset();
    Disconnect();
    LogIn();
    // The refused attempt did not reach the game's function, so only the old sync is counted.
    EXPECT_EQ(1u, syncTimes.size()) << "the new cycle found the old sync still running";
    held.TrySetResult(Outcome::KeepLocalSave);
    Settle();
    // The first retry delay is one second, so two seconds are enough for the new cycle to try
    // again.
    RunSeconds(2);
    EXPECT_EQ(2u, syncTimes.size()) << "the new cycle retried after the old one ended";
}

// A migration runs before the game's sync, and its failure ends that sync, switches the service
// off and leaves nothing stored. Success is stored in the preferences, so neither later syncs nor
// a restart repeat it.
TEST_F(CloudSaveServiceTest, AFailedMigrationSwitchesTheServiceOffAndIsRetriedUntilItIsDone) {
    auto migration = std::make_shared<CountedMigration>("Transform_SaveWithGuid_To_SaveInSlot");
    migration->failure = "storage broke";
    const auto withMigration = [&](CloudSaveServiceConfig& config) { config.StorageMigrations = std::vector<std::shared_ptr<IStorageMigration>>{migration}; };
    Start(withMigration);
    std::vector<std::string> events;
    auto starting = Service().StorageMigrationStarting().Subscribe([&](const std::string& id) { events.push_back("start " + id); });
    auto completed = Service().StorageMigrationCompleted().Subscribe([&](bool success, const std::string& id, std::exception_ptr error) {
        events.push_back((success ? "done " : "failed ") + id + (error ? " " + Platform::ErrorMessage(error) : ""));
    });

    auto syncing = Service().SyncGameSaveAsync();
    EXPECT_EQ("storage broke", FailureOf(syncing));
    EXPECT_FALSE(Service().Enabled());
    EXPECT_TRUE(journal.empty()) << "neither the game's sync nor its events";
    EXPECT_TRUE(migration->gotClient);
    EXPECT_EQ(1u, Count(Level::Error, "Failed to do storage migration with id Transform_SaveWithGuid_To_SaveInSlot\n"));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("wx-cloud-save-service"));

    migration->failure.reset();
    // The failure switched the service off, so without this the next sync would be refused as
    // disabled.
    Service().SetEnabled(true);
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    EXPECT_EQ(2, migration->runs);
    EXPECT_EQ((std::vector<std::string>{"start Transform_SaveWithGuid_To_SaveInSlot",
                                        "failed Transform_SaveWithGuid_To_SaveInSlot storage broke",
                                        "start Transform_SaveWithGuid_To_SaveInSlot",
                                        "done Transform_SaveWithGuid_To_SaveInSlot"}),
              events);
    EXPECT_EQ(R"({"StorageMigrationStates":{"Transform_SaveWithGuid_To_SaveInSlot":1}})",
              Platform::PlayerPrefs::GetString("wx-cloud-save-service"));

    // The new service knows of the finished migration only through the preferences, which outlive
    // the reset.
    Restart(withMigration);
    // A new connection has to sync for the first time again, yet that does not bring the migration
    // back either.
    Disconnect();
    LogIn();
    EXPECT_EQ(Outcome::KeepLocalSave, SyncNow());
    EXPECT_EQ(2, migration->runs) << "done before the restart";
}

}  // namespace
