/*
 * Tests which bundles of a registry BundlesLibrary downloads, in what order, and how a run copes
 * with failures. Start brings up the service over one-asset bundles, registers a generated
 * registry and subscribes to the library's event; the level count in the save data then decides
 * which entries are due. A run is judged from several sides at once: its console lines, the ids
 * raised by the event, the requests that reached the server and, for a failure, the recorded log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetsTestSupport.h"
#include "assets/BundlesLibrary.h"
#include "assets/RepeatPolicy.h"
#include "platform/core/Console.h"
#include "platform/device/Network.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"

namespace {

using namespace Game;
using AssetsTests::MessageOf;
using Server::ContentFault;

/// One text asset in each bundle the registries below name.
std::vector<AssetTests::SourceBundle> BundleContent() {
    return {{"Local", false, {{"intro", "Text", "Welcome home"}}},
            {"Music", true, {{"music_map", "Text", "map playlist"}}},
            {"Redecor_1", true, {{"redecor_1_objects", "Text", "sofas"}}},
            {"Decor_1", true, {{"decor_1_objects", "Text", "vases"}}},
            {"Scenes_1", true, {{"Level_1", "Text", "level"}}}};
}

// The defaults describe an entry that is never due by level and is no just-in-case bundle, so
// {BundleID::Redecor_1} alone is fetched only when asked for outright.
struct Entry {
    BundleID id;
    int levelCompleted = -1;
    bool justInCase = false;
};

// Writes the JSON that the library reads as its registry, in the order given. The tag is the id's
// name, and that name is the key the service is asked for, as in "Failed to download 'Music'".
std::string Registry(const std::vector<Entry>& entries) {
    Platform::JsonValue bundles = Platform::JsonValue::array();
    for (const auto& entry : entries)
        bundles.push_back({{"BundleID", static_cast<int>(entry.id)},
                           {"AddressableGroup", "Remote_Content"},
                           {"AddressableTag", ToString(entry.id)},
                           {"_downloadCondition", {{"_levelCompleted", entry.levelCompleted}, {"_downloadJustInCase", entry.justInCase}}},
                           {"Scenes", Platform::JsonValue::array()}});
    return Platform::JsonValue{{"_bundles", bundles}}.dump();
}

class BundleDownloadsTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        // Has to come before StartService, which would otherwise find an empty catalog and build
        // the standard content.
        Build(BundleContent());
        // A new provider for each test keeps completed levels from carrying over; TearDown takes
        // it away again.
        GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    }
    void TearDown() override {
        GameSaveData::SetDataProvider(nullptr);
        AssetServiceTest::TearDown();
    }
    /// Starts the service (one attempt per download unless `policy`) and loads the registry.
    BundlesLibrary& Start(const std::vector<Entry>& entries, std::shared_ptr<Wendax::Assets::IOperationPolicy> policy = nullptr,
                          bool enabled = true) {
        // Capturing by reference is enough here, because StartService runs the host to its end
        // before it returns.
        StartService([&](Wendax::Assets::AddressableServiceConfig& config) {
            // With a single attempt, one injected fault is a failed download; a policy with more
            // attempts would hide it behind a retry.
            config.DefaultPolicy = policy ? policy : std::make_shared<Wendax::Assets::RepeatPolicy>(1, 0.0f, false);
            config.Enabled = enabled;
        });
        // The text must be registered before the library is asked for, since that is where its
        // entries come from.
        Platform::Resources::RegisterText(BundlesLibrary::ResourceName, Registry(entries));
        auto* library = BundlesLibrary::Instance();
        EXPECT_NE(nullptr, library);
        // The subscription is kept in a member so that it lasts for the whole test; the ids
        // themselves gather in raised.
        _raised = library->OnNewBundleDownloaded().Subscribe([this](BundleID id) { raised.push_back(id); });
        return *library;
    }
    void Run(BundlesLibrary& library) {
        auto run = library.StartDownloadingBundlesIfNeededAsync({});
        Await(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << MessageOf(run.Error());
    }
    /// The console lines naming a bundle's download, in order.
    static std::vector<std::string> Downloads(const Platform::ConsoleCapture& console) {
        // Matching on line endings drops the other messages, such as the list of needed packs.
        // "Music is NOT downloaded." does not end with "is downloaded.", so success and failure
        // stay apart.
        std::vector<std::string> lines;
        for (const auto& line : console.Messages())
            if (line.ends_with(" downloading...") || line.ends_with("is downloaded.") || line.ends_with(" is NOT downloaded.") ||
                line.ends_with(" already downloading") || line.ends_with(" already downloaded"))
                lines.push_back(line);
        return lines;
    }

    std::vector<BundleID> raised;
    Platform::Subscription _raised;
};

// With one level completed, the entries that ask for level 1 are due. Scenes_1 stands first in the
// registry, yet Music is fetched first, so the order comes from the ids and not from the registry.
TEST_F(BundleDownloadsTest, DueBundlesComeLowestIdFirstOneAfterTheOther) {
    auto& library = Start({{BundleID::Scenes_1, 1}, {BundleID::Redecor_1}, {BundleID::Music, 1}});
    GameSaveData::Instance()->CompletedLevelsCount = 1;
    Platform::ConsoleCapture console;
    Run(library);
    EXPECT_EQ(1u, console.Count("Need to download packs: Music,Scenes_1"));
    EXPECT_EQ((std::vector<std::string>{"Music downloading...", "Music is downloaded.", "Scenes_1 downloading...",
                                        "Scenes_1 is downloaded."}),
              Downloads(console));
    EXPECT_EQ((std::vector<BundleID>{BundleID::Music, BundleID::Scenes_1}), raised);
    EXPECT_EQ(0u, Requests("Redecor_1.bundle")) << "never due by its condition";

    console.Clear();
    // Both due bundles are on the device now, so the run falls through to the just-in-case step.
    // No entry is marked for it, so its heading appears but no download follows.
    Run(library);
    EXPECT_EQ(1u, console.Count("Download just in case bundles")) << "nothing is due any more";
    EXPECT_TRUE(Downloads(console).empty());
    EXPECT_EQ(1u, Requests("Music.bundle"));
}

// Redecor_1 is not marked, Music is marked but preloaded, and so the choice falls on Decor_1, the
// third entry.
TEST_F(BundleDownloadsTest, TheJustInCaseBundleIsTheFirstQualifyingEntryAndComesOncePerRun) {
    auto& library = Start({{BundleID::Redecor_1}, {BundleID::Music, -1, true}, {BundleID::Decor_1, -1, true}});
    // Fetched past the library, so the bundle is on the device without an event having been raised
    // for it.
    Preload("music_map");
    Platform::ConsoleCapture console;
    Run(library);
    EXPECT_EQ(1u, console.Count("Download just in case bundles"));
    EXPECT_EQ((std::vector<std::string>{"Decor_1 downloading...", "Decor_1 is downloaded."}), Downloads(console))
        << "the first entry that is not on the device";
    EXPECT_EQ(std::vector<BundleID>{BundleID::Decor_1}, raised) << "the bundle already on the device raises nothing";

    // Once spent, the step does nothing until the next start, even for a bundle still missing.
    console.Clear();
    Run(library);
    EXPECT_TRUE(Downloads(console).empty());
    EXPECT_EQ(0u, Requests("Redecor_1.bundle"));
}

TEST_F(BundleDownloadsTest, ADownloadRaisesTheEventOnceAndABundleOnTheDeviceNone) {
    auto& library = Start({{BundleID::Music}, {BundleID::Redecor_1}, {BundleID::Music}});
    Preload("redecor_1_objects");
    Platform::ConsoleCapture console;
    // None of the entries is due by level, so a run would skip them; this call takes them all the
    // same.
    auto all = library.DownloadAllPacksAsync({});
    Await(all);
    ASSERT_TRUE(all.IsCompletedSuccessfully()) << MessageOf(all.Error());
    EXPECT_EQ((std::vector<std::string>{"Music downloading...", "Music is downloaded.", "Redecor_1 already downloaded",
                                        "Music already downloaded"}),
              Downloads(console))
        << "registry order, whatever the conditions; the second Music entry checks for itself";
    EXPECT_EQ(std::vector<BundleID>{BundleID::Music}, raised);
    // One request for two Music entries: the second found the bundle that the first had fetched.
    EXPECT_EQ(1u, Requests("Music.bundle"));

    auto unknown = BundlesLibrary::DownloadPacksAsync({BundleID::Unknown, BundleID::Event_1}, {});
    Await(unknown);
    EXPECT_TRUE(unknown.IsCompletedSuccessfully()) << "ids without an entry download nothing";
}

// The first run is held in its pause on Music while the second passes over Music, fetches
// Redecor_1 and ends. Once the clock moves, the first run retries Music and then finds Redecor_1
// already there. The events therefore come as Redecor_1, Music, although Music was started first.
TEST_F(BundleDownloadsTest, ASecondRunDuringADownloadSkipsTheBundleInFlightAndDoesNotWait) {
    // The first Music attempt fails and the policy pauses 5 s: Music stays in flight until the clock moves.
    auto& library = Start({{BundleID::Music, 1}, {BundleID::Redecor_1, 1}},
                          std::make_shared<Wendax::Assets::RepeatPolicy>(2, 5.0f, false));
    GameSaveData::Instance()->CompletedLevelsCount = 1;
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 1});
    Platform::ConsoleCapture console;
    auto first = library.StartDownloadingBundlesIfNeededAsync({});
    // The second run may start only when the failing request has reached the server. The two extra
    // frames let the failure be handled, and the run must still be open after them.
    PumpUntil([&] { return Requests("Music.bundle") == 1; });
    RunFrames(2);
    ASSERT_FALSE(first.IsCompleted());

    auto second = library.StartDownloadingBundlesIfNeededAsync({});
    Await(second);
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << MessageOf(second.Error());
    EXPECT_FALSE(first.IsCompleted()) << "the second run did not wait for the first";
    EXPECT_EQ(1u, console.Count("Music already downloading"));
    EXPECT_EQ(std::vector<BundleID>{BundleID::Redecor_1}, raised);

    // Each round moves the clock by 0.5 s, so about ten rounds cover the 5 s pause before the
    // second attempt.
    PumpUntil([&] {
        Advance(500);
        return first.IsCompleted();
    });
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << MessageOf(first.Error());
    EXPECT_EQ((std::vector<BundleID>{BundleID::Redecor_1, BundleID::Music}), raised);
    EXPECT_EQ(1u, console.Count("Redecor_1 already downloaded")) << "the first run finds it fetched by the second";
}

// Three runs over the same two entries: offline both fail, then online Music alone fails, and at
// last only Music is left to fetch. Run itself asserts success each time, so a bundle that fails
// must not fail the run.
TEST_F(BundleDownloadsTest, WithoutInternetOrWithAFailedDownloadTheRunGoesOn) {
    auto& library = Start({{BundleID::Music, 1}, {BundleID::Redecor_1, 1}});
    GameSaveData::Instance()->CompletedLevelsCount = 1;
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Platform::ConsoleCapture console;
    Run(library);
    // One line for each due bundle: the connection is checked again for Redecor_1 after Music has
    // failed.
    EXPECT_EQ(2u, console.Count("no internet connection"));
    EXPECT_EQ((std::vector<std::string>{"Music downloading...", "Music is NOT downloaded.", "Redecor_1 downloading...",
                                        "Redecor_1 is NOT downloaded."}),
              Downloads(console));
    EXPECT_EQ(0u, Requests("Music.bundle")) << "the service is not asked";

    Platform::Network::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The fault covers one request and the policy makes one attempt, so it is used up in this run
    // and the next one gets the bundle.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 1});
    console.Clear();
    Run(library);
    EXPECT_EQ((std::vector<std::string>{"Music downloading...", "Music is NOT downloaded.", "Redecor_1 downloading...",
                                        "Redecor_1 is downloaded."}),
              Downloads(console))
        << "a failed bundle waits for the next run";
    // The library's console line gives no cause; the service's logger does. Exactly one such entry
    // is expected, so the offline run must not have added another.
    const auto reason = "Failed to download 'Music': The bundle 'Music' could not be fetched from '" + _server.BaseUrl() +
                        "/cdn/android/bundles/Music.bundle': HTTP 500.";
    EXPECT_EQ(1, std::count_if(_logger->lines.begin(), _logger->lines.end(), [&](const auto& line) {
                  return line.level == Wendax::Loggers::LogLevel::Error && line.message == reason;
              })) << "the reason, with the key";
    console.Clear();
    Run(library);
    // Redecor_1 is missing from the list because it came down in the run before and is no longer
    // due.
    EXPECT_EQ((std::vector<std::string>{"Music downloading...", "Music is downloaded."}), Downloads(console));
    EXPECT_EQ((std::vector<BundleID>{BundleID::Redecor_1, BundleID::Music}), raised);
}

// A disabled service refuses with an error, unlike a download that fails and lets the run go on.
// The run stops at Music, and Redecor_1 is never begun.
TEST_F(BundleDownloadsTest, ARefusedDownloadEndsTheRunLoggedAndLeavesTheBundleFreeForTheNextRun) {
    auto& library = Start({{BundleID::Music, 1}, {BundleID::Redecor_1, 1}}, nullptr, false);
    GameSaveData::Instance()->CompletedLevelsCount = 1;
    Platform::ConsoleCapture console;
    // This form hands back no task to await, so the test watches the console for the logged error
    // instead.
    library.StartDownloadingBundlesIfNeeded({});
    PumpUntil([&] { return console.Count("Service is not enabled.") > 0; });
    EXPECT_EQ((std::vector<std::string>{"Music downloading..."}), Downloads(console)) << "the error ends the run";
    // The error must not leave the entry marked as in flight, or the next run would pass over
    // Music as already downloading.
    EXPECT_FALSE(library.Bundles()[0]._isDownloading);
    EXPECT_FALSE(library.Bundles()[0]._isCheckDownloaded);

    console.Clear();
    // The awaitable form meets the same refusal, but passes the error on through its task.
    auto again = library.StartDownloadingBundlesIfNeededAsync({});
    Await(again);
    EXPECT_EQ("Service is not enabled.", MessageOf(again.Error()));
    EXPECT_EQ((std::vector<std::string>{"Music downloading..."}), Downloads(console)) << "tried again, not 'already downloading'";
}

}  // namespace
