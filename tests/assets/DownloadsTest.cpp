/*
 * Checks downloads from the service down to the test server: progress reports, repeated attempts,
 * storage errors, cancellation and the cache of confirmed keys. Most tests start the service, set
 * a fault for one bundle on the server and then step frames, because samples, pauses and
 * cancellation are handled as frames pass. The recording sink keeps the time of its writes, from
 * which pauses are measured, and the server's request count tells how many attempts reached it.
 * Later tests swap in small operations of their own, to look at failures, hooks and the repeat
 * policy separately.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "AssetsTestSupport.h"
#include "assets/DefaultOperationsFactory.h"
#include "assets/DownloadOperation.h"
#include "assets/RepeatPolicy.h"
#include "platform/device/Network.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Resources.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Platform::Assets::AssetSystem;
using Server::ContentFault;

// The 600,000 characters make the bundle large enough to be caught half-way by a progress sample
// when the server sends it slowly.
std::vector<AssetTests::SourceBundle> WithBigBundle() {
    auto content = AssetTests::StandardContent();
    content.push_back({"Big", true, {{"big_asset", "Text", std::string(600'000, 'x')}}});
    return content;
}

/// Times of the writes with that text.
std::vector<double> TimesOf(const RecordingProgress& sink, const std::string& text) {
    // The text has to match exactly. The times of "Status=Running" thus mark the starts of
    // attempts and those of "Status=Failed" their ends.
    std::vector<double> times;
    for (const auto& write : sink.writes)
        if (write.text == text) times.push_back(write.time);
    return times;
}

class DownloadsTest : public AssetsTests::AssetServiceTest {
protected:
    /// Frames of `stepMs`, each after the transfers and workers in flight ended, until done.
    template <class T>
    void AwaitStepping(const Platform::Task<T>& task, double stepMs) {
        // The task is checked before stepping, so a finished one costs no extra frame, and again
        // after it, so the loop ends on the frame that completed the task.
        PumpUntil([&] {
            if (task.IsCompleted()) return true;
            Advance(stepMs);
            return task.IsCompleted();
        });
    }
    std::string MusicUrl() const { return _server.BaseUrl() + "/cdn/android/bundles/Music.bundle"; }
};

TEST_F(DownloadsTest, TheSinkHearsTheProgressEveryFifthOfASecondThenTheCompletion) {
    Build(WithBigBundle());
    StartService();
    _server.Content().SetFault("Big.bundle", {ContentFault::Kind::Slow, 1, 1'000'000});
    auto sink = std::make_shared<RecordingProgress>();
    // Taken before the call, as the sampling times are measured from the moment the download
    // starts.
    const double start = Loop().UnscaledTime();
    auto download = Service().DownloadAsync("big_asset", "big", sink);
    // Frames of 0.1 s while the server sends: no waiting on transfers here, they are slow on purpose.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!download.IsCompleted() && std::chrono::steady_clock::now() < limit) Advance(100);
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << MessageOf(download.Error());

    const auto total = _catalog.FindBundle("Big")->Size;
    ASSERT_GE(sink->writes.size(), 5u);
    EXPECT_EQ("Stage=Downloading", sink->writes[0].text);
    EXPECT_EQ("Status=Running", sink->writes[1].text);
    bool partial = false;
    // The two opening writes and the three closing ones are left out, since the closing ones come
    // when the download ends and need not fall on a sampling time. Writing the bound as i + 3
    // keeps the unsigned size from wrapping below zero.
    for (std::size_t i = 2; i + 3 < sink->writes.size(); ++i) {
        const auto& write = sink->writes[i];
        SCOPED_TRACE(write.text);
        // A write 0.6 s after the start gives 0.6 / 0.2 = 3, a whole number, and passes. One at
        // 0.5 s would give 2.5 and fail.
        const double fifths = (write.time - start) / 0.2;
        EXPECT_NEAR(fifths, std::round(fifths), 1e-6) << "sampled every 0.2 s";
        // Neither 0 nor the full size proves that something was sampled on the way, so just a
        // value other than these two counts as partial.
        if (write.text.starts_with("DownloadedSize=") && write.text != "DownloadedSize=" + std::to_string(total))
            partial = partial || write.text != "DownloadedSize=0";
    }
    EXPECT_TRUE(partial) << "a sample while the bundle was on its way";
    EXPECT_TRUE(sink->Wrote("TotalSize=" + std::to_string(total)));
    const auto n = sink->writes.size();
    // The closing order matters to a listener: when it sees Succeeded, the final size and progress
    // are already in place.
    EXPECT_EQ("DownloadedSize=" + std::to_string(total), sink->writes[n - 3].text);
    EXPECT_EQ("Progress=1", sink->writes[n - 2].text);
    EXPECT_EQ("Status=Succeeded", sink->writes[n - 1].text);
    EXPECT_TRUE(Service().IsDownloaded("big_asset"));
}

TEST_F(DownloadsTest, ThreeFailingAttemptsPauseFiveSecondsTwiceThenTheLastErrorIsRaised) {
    StartService([](AddressableServiceConfig& config) { config.DefaultPolicy = RepeatPolicy::CreateDefaultPolicy(); });
    // The fault covers three requests, exactly the number of attempts in the default policy, so
    // the last attempt fails too and its error is what the caller gets.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 3});
    auto sink = std::make_shared<RecordingProgress>();
    auto download = Service().DownloadAsync("music_map", "music", sink);
    AwaitStepping(download, 500);

    EXPECT_EQ("Failed to download 'music_map': The bundle 'Music' could not be fetched from '" + MusicUrl() + "': HTTP 500.",
              MessageOf(download.Error()));
    EXPECT_EQ(3u, Requests("Music.bundle"));
    const auto starts = TimesOf(*sink, "Status=Running");
    const auto failures = TimesOf(*sink, "Status=Failed");
    ASSERT_EQ(3u, starts.size());
    ASSERT_EQ(3u, failures.size());
    // The start of an attempt is compared with the failure before it, which gives two pauses for
    // three attempts. With frames of 0.5 s, a pause of 5 s may be noticed up to one frame late,
    // hence the range from 5.0 to 5.5.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(starts[i] - failures[i - 1], 5.0 - 1e-9) << "a pause of 5 s";
        EXPECT_LE(starts[i] - failures[i - 1], 5.5 + 1e-9) << "and no more than a frame beyond it";
    }
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
    EXPECT_EQ(MessageOf(download.Error()), sink->ErrorMessage());

    // The first three failures are used up, so the fault is set again. The Try form makes the same
    // three attempts, 6 requests in total, but ends with false instead of an error.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 3});
    auto tried = Service().TryDownloadAsync("music_map", "music", sink);
    AwaitStepping(tried, 500);
    ASSERT_TRUE(tried.IsCompletedSuccessfully());
    EXPECT_FALSE(tried.Result());
    EXPECT_EQ(6u, Requests("Music.bundle"));
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
}

// The level road's policy tries again without end, which is for the network: a device that
// cannot store the bundle refuses every attempt alike. Tests may run as root, where permissions
// stop nothing: the file layer's seam stands in for a full or read-only device, and /dev/full
// under the partial file's name for one write that the kernel itself refuses.
TEST_F(DownloadsTest, ADataFolderThatCannotStoreTheBundleEndsEvenAnEndlessPolicyAfterOneAttempt) {
    // `arrange` receives the path of the partial file and brings about the failure; `reason` is
    // the system's error text that has to show up in the final message.
    struct Case {
        const char* name;
        std::function<void(const std::string& partial)> arrange;
        const char* reason;
        bool kernel;  // needs /dev/full
    };
    // The seam refuses the steps below the cache with `error`.
    const auto refuse = [this](std::function<bool(Platform::FileSystem::WriteStep)> steps, int error) {
        // Returning 0 lets a step go ahead, another value refuses it with that error code. The
        // path check limits the refusal to the cache folder, so other files written during the
        // test are not affected. The values are captured by copy because the hook outlives this
        // call.
        Platform::FileSystem::SetWriteFault([=, cache = _cache](Platform::FileSystem::WriteStep step, const std::string& path) {
            return path.starts_with(cache) && steps(step) ? error : 0;
        });
    };
    using Step = Platform::FileSystem::WriteStep;
    // The full disk refuses just the writing of data, so the steps before it still succeed. The
    // read-only folder refuses whatever step comes first.
    const Case cases[] = {
        {"a full disk", [&](const std::string&) { refuse([](Step step) { return step == Step::Write; }, ENOSPC); },
         "No space left on device", false},
        {"a read-only folder", [&](const std::string&) { refuse([](Step) { return true; }, EROFS); }, "Read-only file system", false},
        {"a write the kernel refuses",
         [](const std::string& partial) {
             // The bundle's folder may not exist yet, and a link cannot be created without it.
             // Data written through the link goes to /dev/full, which answers with "No space left
             // on device".
             std::filesystem::create_directories(std::filesystem::path(partial).parent_path());
             std::filesystem::create_symlink("/dev/full", partial);
         },
         "No space left on device", true},
    };
    // This policy has no limit on attempts. If a storage error were treated like a network error,
    // the download would go on being repeated and the wait below would not see it end.
    StartService([](AddressableServiceConfig& config) { config.DefaultPolicy = RepeatPolicy::CreateDefaultInfinityPolicy(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device does not exist on every platform, so the case is reported as left out instead
        // of failing there.
        if (c.kernel && !std::filesystem::exists("/dev/full")) {
            std::cout << "left out: " << c.name << ", there is no /dev/full\n";
            continue;
        }
        // Arranged after the service has started, so the failure can hit the download and not the
        // start.
        c.arrange(CachedBundlePath("Music") + ".part");
        auto sink = std::make_shared<RecordingProgress>();
        auto download = Service().DownloadAsync("music_map", "music", sink);
        AwaitStepping(download, 500);
        // Removed before the assertions: a failing ASSERT leaves the function at once, and the
        // process-wide hook would then stay on for later tests.
        Platform::FileSystem::SetWriteFault(nullptr);
        ASSERT_TRUE(download.IsFaulted());
        const auto message = MessageOf(download.Error());
        EXPECT_NE(message.find("The bundle 'Music' cannot be stored"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(TimesOf(*sink, "Status=Running").size(), 1u) << "one attempt";
        EXPECT_FALSE(std::filesystem::exists(CachedBundlePath("Music"))) << "nothing half-written is taken for the bundle";
    }
}

TEST_F(DownloadsTest, WithoutInternetTheNextAttemptWaitsForItInsteadOfPausing) {
    StartService([](AddressableServiceConfig& config) { config.DefaultPolicy = RepeatPolicy::CreateDefaultPolicy(); });
    // One failure is enough, because the second attempt is meant to succeed once the internet is
    // back.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 1});
    // This changes what the device reports, not the connection to the test server. The first
    // attempt is therefore still made and fails through the fault, as the single request below
    // shows.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    auto sink = std::make_shared<RecordingProgress>();
    auto download = Service().DownloadAsync("music_map", "music", sink);
    // Wait for the first failure, so that the frames counted next fall into the wait between two
    // attempts.
    PumpUntil([&] { return sink->Status() == OperationStatus::Failed; });
    // 40 frames of 0.5 s make 20 s, four times the policy's usual pause. Letting the transfers
    // finish before a frame makes sure that an unwanted request would have reached the server and
    // been counted.
    for (int i = 0; i < 40; ++i) {
        Platform::Http::HttpClient::WaitIdle();
        Advance(500);
    }
    EXPECT_EQ(1u, Requests("Music.bundle")) << "20 s without internet: no attempt";
    // The start of the second attempt is measured from this moment, which tells a quick reaction
    // from the 5 s pause.
    const double back = Loop().UnscaledTime();
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    AwaitStepping(download, 100);
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << MessageOf(download.Error());
    EXPECT_EQ(2u, Requests("Music.bundle"));
    // The internet is looked at every 0.2 s; the frames here are 0.1 s and 1/60 s long.
    EXPECT_LE(TimesOf(*sink, "Status=Running").back() - back, 0.35) << "no 5 s pause";
}

TEST_F(DownloadsTest, WithoutAnyPolicyTheOperationRunsOnce) {
    StartService();
    // Only the first request fails, so a hidden second attempt would succeed and turn the result
    // into true.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 1});
    auto tried = Service().TryDownloadAsync("music_map");
    Await(tried);
    EXPECT_FALSE(tried.Result());
    EXPECT_EQ(1u, Requests("Music.bundle"));
}

TEST_F(DownloadsTest, ACancelledWaitReleasesItsHandleOnlyOnceTheDownloadIsDone) {
    Build(WithBigBundle());
    StartService();
    _server.Content().SetFault("Big.bundle", {ContentFault::Kind::Slow, 1, 1'000'000});
    // The handle is taken straight from the asset system, so the test can watch its release
    // without the service in between.
    auto handle = AssetSystem::DownloadDependenciesAsync("big_asset");
    Platform::CancellationTokenSource source;
    auto wait = AddressableUtils::WaitForDownloadCompleteAsync(handle, nullptr, false, source.Token());
    // Cancelling ends the wait but not the transfer. The handle is still in use by the running
    // download, so its release is put off until that is done.
    source.Cancel();
    EXPECT_FALSE(wait.IsCompleted()) << "the token is looked at after a frame";
    RunFrames(1);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(handle.IsValid()) << "not released while the download runs";
    // Pumping brings the transfer to its end, and one more frame lets the postponed release take
    // place.
    Pump(handle);
    RunFrames(1);
    EXPECT_FALSE(handle.IsValid()) << "released once it finished";
}

TEST_F(DownloadsTest, TheThirtyThirdConfirmedKeyPushesTheFirstOutOfTheCache) {
    auto content = AssetTests::StandardContent();
    // The first bundle is on the device, so these 32 extra keys count as downloaded without a
    // transfer and can fill the cache.
    for (int i = 1; i <= 32; ++i) content[0].Assets.push_back({"local_" + std::to_string(i), "Text", "x"});
    Build(content);
    Platform::Resources::RegisterText("_AddressableRegistry", R"({"Groups": {"Local_Content": {"Mode": 0, "Keys": ["intro"]}}})");
    StartService();
    Preload("music_map");
    auto& service = Service();
    ASSERT_TRUE(service.IsDownloaded("music_map"));
    // The bundle is gone from the asset system now. A yes after this point can only come from the
    // service's own list of confirmed keys.
    ASSERT_TRUE(AssetSystem::ClearCache());
    EXPECT_TRUE(service.IsDownloaded("music_map")) << "answered from the cache, the asset system not asked";
    EXPECT_EQ(_catalog.FindBundle("Music")->Size, service.GetDownloadSize("music_map")) << "sizes never use the cache";
    // "music_map" and these 31 keys make 32, the full capacity, so nothing has been pushed out
    // yet.
    for (int i = 1; i <= 31; ++i) ASSERT_TRUE(service.IsDownloaded("local_" + std::to_string(i)));
    EXPECT_TRUE(service.IsDownloaded("music_map")) << "32 keys held";
    ASSERT_TRUE(service.IsDownloaded("local_32"));
    // The key was asked for just before the 33rd came in and is dropped all the same. The place is
    // decided by when a key was entered, not by when it was last used.
    EXPECT_FALSE(service.IsDownloaded("music_map")) << "the 33rd pushed it out";

    EXPECT_TRUE(service.IsDownloaded("local_2"));
    EXPECT_TRUE(service.IsGroupDownloaded("Local_Content")) << "a group's key set takes one place";
    EXPECT_TRUE(service.IsDownloaded("local_3"));
    ASSERT_TRUE(AssetSystem::ClearCache());
    EXPECT_FALSE(service.IsLabelDownloaded("lamps")) << "no keys: no";
    auto unknownLabel = service.IsLabelDownloadedAsync("lamps");
    Await(unknownLabel);
    // The two forms differ for a label without keys: the direct one says no, the asynchronous one
    // says yes. Code that moves from one to the other has to allow for this.
    EXPECT_TRUE(unknownLabel.Result()) << "the asynchronous form asks about no keys: nothing left to fetch";
}

TEST_F(DownloadsTest, ReachableMeansDownloadedOrOnline) {
    StartService();
    auto& service = Service();
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    // Content on the device counts as reachable without a connection, while other content depends
    // on it. Mobile data counts as a connection just as a local network does, as the last checks
    // show.
    EXPECT_TRUE(service.IsReachable("intro")) << "on the device";
    EXPECT_FALSE(service.IsReachable("music_map"));
    auto reachable = service.IsReachableAsync("music_map");
    Await(reachable);
    EXPECT_FALSE(reachable.Result());
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(service.IsReachable("music_map"));
    EXPECT_TRUE(service.IsReachable(MakeKeys({"music_map", "intro"})));
}

/// Ends every attempt failed without saying why.
class SilentFailure : public IOperation {
public:
    explicit SilentFailure(ProgressPtr progress) : _progress(std::move(progress)) {}
    const std::string& Tag() const override { return _tag; }
    OperationStatus Status() const override { return _status; }
    const ProgressPtr& Progress() const override { return _progress; }
    // The status says Failed while there is no exception to go with it, so the service has to
    // supply an error of its own.
    std::exception_ptr Exception() const override { return nullptr; }
    Platform::Task<void> RunAsync(Platform::CancellationToken) override {
        // The run itself completes normally and the sink is not touched. Whatever the sink shows
        // afterwards was written by the service.
        _status = OperationStatus::Failed;
        return Platform::CompletedTask();
    }

private:
    std::string _tag;
    ProgressPtr _progress;
    OperationStatus _status = OperationStatus::None;
};

// Replaces the form for a single text key. Without the using declaration, this override would hide
// the base class's other forms with the same name.
class SilentFailures : public DefaultOperationsFactory {
public:
    using DefaultOperationsFactory::CreateDownloadOperation;
    std::shared_ptr<IOperation> CreateDownloadOperation(const std::string&, const std::string&, ProgressPtr progress) override {
        return std::make_shared<SilentFailure>(std::move(progress));
    }
};

TEST_F(DownloadsTest, AFailedOperationWithoutAnErrorIsStillAFailure) {
    StartService([](AddressableServiceConfig& config) { config.OperationsFactory = std::make_shared<SilentFailures>(); });
    auto sink = std::make_shared<RecordingProgress>();
    EXPECT_EQ("The download of 'music_map' failed.", FailureOf(Service().DownloadAsync("music_map", "", sink)));
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
    // The made-up error goes to the sink as well as to the caller, so a progress display does not
    // stay on a running download.
    EXPECT_EQ("The download of 'music_map' failed.", sink->ErrorMessage());
    auto tried = Service().TryDownloadAsync("music_map");
    Await(tried);
    EXPECT_FALSE(tried.Result());
    EXPECT_FALSE(Service().IsDownloaded("music_map")) << "never entered as downloaded";
}

/// A download operation whose hooks can throw.
class HookedOperation : public DownloadOperation {
public:
    // No store is passed, so the operation works with the process's asset system, the one the
    // service in these tests uses.
    HookedOperation(std::string key, ProgressPtr progress) : DownloadOperation(std::move(key), "tag", std::move(progress)) {}
    bool failStart = false;
    bool failComplete = false;
    std::vector<std::string> trace;

protected:
    // Unlike a coroutine, this function throws straight out of the call, before there is a task.
    // The operation must handle an error from the call itself as well as one from an awaited task.
    Platform::Task<void> OnStartAsync(Platform::CancellationToken) override {
        trace.push_back("start");
        if (failStart) throw Platform::InvalidOperationException("start hook failed");
        return Platform::CompletedTask();
    }
    Platform::Task<void> OnCompleteAsync(Platform::CancellationToken) override {
        // Recorded before the possible throw, so the trace shows the status the hook saw: 2, the
        // download had succeeded.
        trace.push_back("complete, status " + std::to_string(static_cast<int>(Status())));
        if (failComplete) throw Platform::InvalidOperationException("complete hook failed");
        return Platform::CompletedTask();
    }
};

TEST_F(DownloadsTest, AHookErrorCompletesTheSinkAsFailedBeforeItPropagates) {
    StartService();
    struct Case {
        const char* name;
        bool failStart;
        bool failComplete;
        std::vector<std::string> trace;
        std::string error;
    };
    // In the second case the transfer succeeds and the hook still sees status 2, but its error
    // then turns the operation and the sink to Failed.
    const Case cases[] = {
        {"start hook", true, false, {"start"}, "start hook failed"},
        {"complete hook", false, true, {"start", "complete, status 2"}, "complete hook failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sink = std::make_shared<RecordingProgress>();
        auto operation = std::make_shared<HookedOperation>("music_map", sink);
        operation->failStart = c.failStart;
        operation->failComplete = c.failComplete;
        auto run = operation->RunAsync({});
        EXPECT_EQ(c.error, FailureOf(run));
        EXPECT_EQ(c.trace, operation->trace);
        EXPECT_EQ(OperationStatus::Failed, operation->Status());
        EXPECT_EQ(OperationStatus::Failed, sink->Status());
        EXPECT_EQ(c.error, sink->ErrorMessage());
    }
    // Both cases ran against the same server. A failing start hook has to stop the run before a
    // request is made, so the one request belongs to the second case.
    EXPECT_EQ(1u, Requests("Music.bundle")) << "only the attempt whose start hook passed fetched";
}

TEST_F(DownloadsTest, TheOperationReleasesItsDownloadAndReportsTheSizeLeft) {
    StartService();
    auto sink = std::make_shared<RecordingProgress>();
    auto operation = std::make_shared<HookedOperation>("room_1", sink);
    auto size = operation->GetDownloadSizeAsync({});
    Await(size);
    // The size of "room_1" covers its own bundle and the one it depends on.
    EXPECT_EQ(_catalog.FindBundle("Rooms")->Size + _catalog.FindBundle("Furniture")->Size, size.Result());
    auto run = operation->RunAsync({});
    Await(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << MessageOf(run.Error());
    EXPECT_EQ(OperationStatus::Succeeded, operation->Status());
    EXPECT_EQ((std::vector<std::string>{"start", "complete, status 2"}), operation->trace);
    // Nothing is left to fetch after the operation has released its download, so the release does
    // not throw the stored bundles away.
    EXPECT_EQ(0, AssetSystem::GetDownloadSizeAsync("room_1").WaitForCompletion());

    // The factory's collection form downloads with the collection itself as the one key.
    DefaultOperationsFactory factory;
    auto both = factory.CreateDownloadOperation(MakeKeys({"music_map", "sofa"}), "both", nullptr);
    auto running = both->RunAsync({});
    Await(running);
    EXPECT_EQ(OperationStatus::Succeeded, both->Status());
    // A size of 0 for the two keys together shows that both were fetched by the single operation.
    EXPECT_EQ(0, AssetSystem::GetDownloadSizeAsync(std::vector<std::string>{"music_map", "sofa"}).WaitForCompletion());
}

/// Fails until its attempt number reaches `succeedAt` (0: never); `throwAt` raises instead.
class CountingOperation : public IOperation {
public:
    const std::string& Tag() const override { return _tag; }
    OperationStatus Status() const override { return _status; }
    const ProgressPtr& Progress() const override { return _progress; }
    std::exception_ptr Exception() const override { return nullptr; }
    Platform::Task<void> RunAsync(Platform::CancellationToken) override {
        // Counted before the throw, so an attempt that raises is included: with throwAt at 2 the
        // count ends at 2.
        ++attempts;
        if (attempts == throwAt) throw Platform::IOException("thrown");
        // The count is at least 1 here, so succeedAt at 0 matches no attempt and the operation
        // goes on failing.
        _status = attempts == succeedAt ? OperationStatus::Succeeded : OperationStatus::Failed;
        return Platform::CompletedTask();
    }
    int attempts = 0;
    int succeedAt = 0;
    int throwAt = 0;

private:
    std::string _tag;
    ProgressPtr _progress;
    OperationStatus _status = OperationStatus::None;
};

TEST_F(DownloadsTest, TheRepeatPolicyTriesUntilSuccessOrItsLimit) {
    // `attempts` is the number of runs expected; the two fields before it set when the operation
    // succeeds or throws.
    struct Case {
        const char* name;
        RepeatPolicy policy;
        int succeedAt;
        int throwAt;
        int attempts;
    };
    // Limits of -1 and 0 both mean no limit, so those two cases end only because the operation
    // succeeds, at attempt 25 and 12. The last case allows five attempts, but the error in the
    // second leaves the policy at once.
    const Case cases[] = {
        {"success at once", RepeatPolicy(3, 0.0001f), 1, 0, 1},
        {"three then done", RepeatPolicy(3, 0.0001f), 0, 0, 3},
        {"no limit", RepeatPolicy(-1, 0.0001f), 25, 0, 25},
        {"zero is no limit", RepeatPolicy(0, 0.0001f), 12, 0, 12},
        {"an error leaves at once", RepeatPolicy(5, 0.0001f), 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto operation = std::make_shared<CountingOperation>();
        operation->succeedAt = c.succeedAt;
        operation->throwAt = c.throwAt;
        auto policy = c.policy;
        auto run = policy.RunOperationAsync(operation, {});
        // A pause of 0.0001 s is 0 ms: no frame passes between attempts.
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(c.attempts, operation->attempts);
        // Using up the attempts does not fault the task: the caller has to read the operation's
        // status. Only a thrown error comes out through the task.
        EXPECT_EQ(c.throwAt != 0, run.IsFaulted());
    }
    EXPECT_EQ(3, RepeatPolicy::CreateDefaultPolicy()->Attempts());
    EXPECT_EQ(5.0f, RepeatPolicy::CreateDefaultPolicy()->Timeout());
    EXPECT_EQ(-1, RepeatPolicy::CreateDefaultInfinityPolicy()->Attempts());
    EXPECT_TRUE(RepeatPolicy::CreateDefaultInfinityPolicy()->WaitForInternetReachable());
}

TEST_F(DownloadsTest, CancellingDuringAPauseRaisesTheCancellation) {
    auto operation = std::make_shared<CountingOperation>();
    Platform::CancellationTokenSource source;
    // The operation fails at its first attempt, since succeedAt is 0, and the policy then begins a
    // pause of 5 s.
    RepeatPolicy policy(3, 5.0f);
    auto run = policy.RunOperationAsync(operation, source.Token());
    // One second in, the pause still has about four to go, so the cancel is certain to fall inside
    // it.
    Advance(1000);
    source.Cancel();
    // A single frame is enough for the pause to notice the token. The remaining seconds are not
    // waited out, and the count of 1 shows that no further attempt is made.
    RunFrames(1);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(1, operation->attempts);
}

}  // namespace
