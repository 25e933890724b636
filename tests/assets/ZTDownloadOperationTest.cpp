/*
 * Checks the analytics events that a download reports when the service builds its operations
 * through the reporting factory. A download runs against the test server while the clock advances
 * in small steps, and the tracked calls are then read back from the native layer as pairs of name
 * and JSON record. Each download gives two events: a start, then either a completion or a failure,
 * both with a duration. The last test skips the service and asks the factory directly for each
 * form of key.
 */
#include "assets/ZTDownloadOperation.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/ZTOperationsFactory.h"
#include "platform/data/JsonText.h"
#include "platform/device/Network.h"
#include "platform/device/SystemInfo.h"
#include "platform/nativesdk/NativeSdk.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Server::ContentFault;

class ZTDownloadOperationTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        // A fixed memory size makes the "ram" member predictable; the exact record compared below
        // contains 2048.
        Platform::SystemInfo::SetSystemMemorySize(2048);
    }
    // Starts the service with the factory whose operations report events. The tests that download
    // call this before they use Service(), as the factory is part of the start configuration.
    void StartReportingService() {
        StartService([](AddressableServiceConfig& config) {
            config.OperationsFactory = std::make_shared<ZentrikSdk::ZTOperationsFactory>();
        });
    }
    /// Frames of 0.1 s until the task is done, or until `until` holds.
    template <class T>
    void Step(const Platform::Task<T>& task, const std::function<bool()>& until = {}) {
        // The condition is tested before the clock moves, so no time passes once it already holds,
        // and again afterwards, so the step that fulfils it is the last. With a stop condition the
        // task may still be running on return; without one, only completion ends the loop.
        PumpUntil([&] {
            if (task.IsCompleted() || (until && until())) return true;
            Advance(100);
            return task.IsCompleted() || (until && until());
        });
    }
    /// The download events so far: name and record.
    static std::vector<std::pair<std::string, std::string>> DownloadEvents() {
        // Argument 0 of a tracked call is the event name and argument 5 its JSON record. Other
        // events are skipped by the name's prefix, so counts and indexes in the tests refer to
        // download events alone.
        std::vector<std::pair<std::string, std::string>> events;
        for (const auto& call : Platform::NativeSdk::NativeSdk::Instance().Calls("trackEvent"))
            if (call.Text(0).starts_with("download_assets")) events.emplace_back(call.Text(0), call.Text(5));
        return events;
    }
    /// The record's member names in order.
    static std::vector<std::string> Members(const std::string& json) {
        // The names come out in the order in which the parsed document yields them, and the tests
        // compare that order as well as the set of names.
        std::vector<std::string> names;
        const auto document = Platform::JsonText::Parse(json);
        for (const auto& [name, value] : document.items()) names.push_back(name);
        return names;
    }
    // Taken from the catalogue, so the expected size follows the test content instead of being a
    // fixed number. The bundle must exist there, as the lookup is dereferenced directly.
    std::int64_t MusicSize() const { return static_cast<std::int64_t>(_catalog.FindBundle("Music")->Size); }
};

TEST_F(ZTDownloadOperationTest, ASuccessfulDownloadReportsItsStartAndItsCompletionWithTheDuration) {
    StartReportingService();
    auto sink = std::make_shared<RecordingProgress>();
    auto download = Service().DownloadAsync("music_map", "T", sink);
    // Stops at the first event, while the completion is still to come. That leaves a moment to
    // change the connection between the two events.
    Step(download, [] { return !DownloadEvents().empty(); });
    ASSERT_EQ(1u, DownloadEvents().size());
    EXPECT_EQ("download_assets_started", DownloadEvents()[0].first);
    // The record is compared as text, which also fixes the member order and the absence of spaces.
    // It has no duration, as the download has only begun.
    EXPECT_EQ(R"({"target":"T","download_size":)" + std::to_string(MusicSize()) +
                  R"(,"connection_type":"wifi","ram":2048})",
              DownloadEvents()[0].second);

    // Each event reads the connection as it is then.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    Step(download);
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << MessageOf(download.Error());
    auto events = DownloadEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("download_assets_completed", events[1].first);
    EXPECT_EQ((std::vector<std::string>{"target", "download_size", "connection_type", "ram", "duration"}),
              Members(events[1].second));
    const auto completed = Platform::JsonText::Parse(events[1].second);
    EXPECT_EQ("mobile_network", completed["connection_type"].get<std::string>());
    EXPECT_EQ(MusicSize(), completed["download_size"].get<std::int64_t>());
    EXPECT_GT(completed["duration"].get<double>(), 0.0);
}

TEST_F(ZTDownloadOperationTest, AFailedDownloadReportsTheErrorInFull) {
    StartReportingService();
    // The fault makes the server answer the bundle request with an error, which reaches the report
    // as "HTTP 500." below.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 1});
    auto download = Service().DownloadAsync("music_map", "T", nullptr);
    Step(download);
    ASSERT_TRUE(download.IsFaulted());
    auto events = DownloadEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("download_assets_started", events[0].first);
    EXPECT_EQ("download_assets_failed", events[1].first);
    // Compared with a completed download, the record gains error_reason between the size and the
    // connection; the other members keep their places.
    EXPECT_EQ((std::vector<std::string>{"target", "download_size", "error_reason", "connection_type", "ram", "duration"}),
              Members(events[1].second));
    const auto reason = Platform::JsonText::Parse(events[1].second)["error_reason"].get<std::string>();
    EXPECT_NE(std::string::npos, reason.find("HTTP 500.")) << reason;
    EXPECT_NE(std::string::npos, reason.find("Exception")) << "the type is part of the full text: " << reason;
}

TEST_F(ZTDownloadOperationTest, AnAlreadyDownloadedKeyStillReportsBothEventsWithSizeZero) {
    StartReportingService();
    // With the bundle on the device there is nothing left to fetch, so the start event gives size
    // 0 rather than the bundle's size.
    Preload("music_map");
    auto download = Service().DownloadAsync("music_map", "again", nullptr);
    Step(download);
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << MessageOf(download.Error());
    auto events = DownloadEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0, Platform::JsonText::Parse(events[0].second)["download_size"].get<std::int64_t>());
    EXPECT_EQ("download_assets_completed", events[1].first);
}

TEST_F(ZTDownloadOperationTest, EveryFormOfTheFactoryMakesAReportingOperationWithItsTag) {
    ZentrikSdk::ZTOperationsFactory factory;
    // The reference is only handed to the factory and never loaded, so its text need not name a
    // real asset.
    auto reference = std::make_shared<Platform::Assets::AssetReference>("guid");
    const std::pair<const char*, std::shared_ptr<IOperation>> cases[] = {
        {"object key", factory.CreateDownloadOperation(AssetKey(std::string("music_map")), "a", nullptr)},
        {"text key", factory.CreateDownloadOperation(std::string("music_map"), "b", nullptr)},
        {"key list", factory.CreateDownloadOperation(MakeKeys({"music_map", "sofa"}), "c", nullptr)},
        {"reference", factory.CreateDownloadOperation(reference, "d", nullptr)},
    };
    std::string tags;
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        // The factory returns the general operation interface; the cast shows that the concrete
        // type is the reporting one and not a plain download.
        auto* reporting = dynamic_cast<ZentrikSdk::ZTDownloadOperation*>(operation.get());
        ASSERT_NE(nullptr, reporting);
        EXPECT_EQ("download_assets", reporting->EventName);
        tags += operation->Tag();
    }
    // The tags are joined in table order, so one that is lost, swapped or repeated by an overload
    // changes the string.
    EXPECT_EQ("abcd", tags);
}

}  // namespace
