// The game layer's feature controllers as the game controller drives them: built in the order
// they were added, each after the previous one's build completed, torn down in reverse, told of
// a resume in the resume order.
#include "game/GameFeatureRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BootstrapLogger.h"
#include "game/GameFeatureTestSupport.h"
#include "platform/core/Errors.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"

namespace {

using GameTests::Journal;
using GameTests::RecordingFeature;

/// The start-up log's lines.
class LogLines : public Wendax::Loggers::IBootstrapLoggerExtension {
public:
    void LoggerStarted() override {}
    void LoggerStopped() override {}
    // Stores the text alone, so that a test can compare the whole list with literals.
    void MessageReceived(int, Platform::TimeSpan, const std::string& message) override { lines.push_back(message); }
    void MessageLogged(const std::string&) override {}
    std::vector<std::string> lines;
};

/// A part of the build that is no step of the start-up list.
class UnlistedFeature final : public RecordingFeature {
public:
    using RecordingFeature::RecordingFeature;
    bool HasStartupLine() const override { return false; }
};

class GameFeatureRegistryTest : public TestSupport::FrameLoopTest {
protected:
    // Features made here share the fixture's journal, which is what makes the order between
    // different features visible.
    std::shared_ptr<RecordingFeature> Feature(std::string name, int buildFrames = 0, std::string failure = {}) {
        return std::make_shared<RecordingFeature>(std::move(name), journal, buildFrames, std::move(failure));
    }
    Platform::Task<void> Build() { return registry.InitAsync({save, *settings}, {}); }

    // Declared ahead of the registry and so destroyed after it, because the features write into it
    // by reference.
    Journal journal;
    Game::GameFeatureRegistry registry;
    Game::GameSaveData save;
    std::shared_ptr<Game::GameSettings> settings = std::make_shared<Game::GameSettings>();
};

TEST_F(GameFeatureRegistryTest, BuildsInOrderEachAfterThePreviousAndTearsDownInReverse) {
    auto logger = std::make_shared<Wendax::Loggers::BootstrapLogger>(Wendax::Loggers::BootstrapLoggerSettings{});
    logger->Start();
    auto log = std::make_shared<LogLines>();
    logger->AddExtension(log);
    // The registry is never handed a logger, so making this one current is how its lines reach
    // `log`.
    Wendax::Loggers::BootstrapLogger::SetCurrent(logger);
    auto slow = Feature("Missions", 2);
    auto next = Feature("Progress");
    registry.Add(slow);
    registry.Add(next);
    registry.Add(std::make_shared<UnlistedFeature>("Templates", journal));
    registry.Add(Feature("Recycling"));

    // Missions runs up to its first frame wait inside this call, so its entry is there before a
    // frame has passed. Its build takes two frames, and nothing after it may start until then.
    auto build = Build();
    EXPECT_EQ(journal, (Journal{"Missions.init"})) << "the next feature waits for the previous one's build";
    // Two frames cover the whole list, since the three later features wait for none and finish as
    // soon as they are started.
    RunFrames(2);
    ASSERT_TRUE(build.IsCompletedSuccessfully()) << (build.IsFaulted() ? Platform::FullText(build.Exception()) : "");
    EXPECT_EQ(journal, (Journal{"Missions.init", "Progress.init", "Templates.init", "Recycling.init"}));
    // The unlisted feature counts as built like the others: four features here, but three log
    // lines below.
    EXPECT_EQ(registry.BuiltCount(), 4u);
    EXPECT_EQ(next->builtFromSave, &save);
    EXPECT_EQ(log->lines, (std::vector<std::string>{" - Init Missions", " - Init Progress", " - Init Recycling"}))
        << "a part of the build without a start-up line of its own logs none";

    journal.clear();
    registry.Deinit();
    // The second call must add nothing to the journal, as no feature counts as built any more.
    registry.Deinit();
    EXPECT_EQ(journal, (Journal{"Recycling.deinit", "Templates.deinit", "Progress.deinit", "Missions.deinit"}));
    EXPECT_EQ(registry.BuiltCount(), 0u);

    // Deinit ends the builds but keeps the registrations, so the same four features build again
    // without another Add.
    journal.clear();
    auto rebuild = Build();
    RunFrames(2);
    EXPECT_TRUE(rebuild.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (Journal{"Missions.init", "Progress.init", "Templates.init", "Recycling.init"})) << "a reload builds anew";
}

TEST_F(GameFeatureRegistryTest, AFailingBuildEndsWithItsErrorAndKeepsWhatWasBuilt) {
    registry.Add(Feature("Missions"));
    // This feature writes its entry, waits a frame and then throws. The journal therefore shows
    // "Progress.init" although the built count stays at 1, and Recycling is never started.
    registry.Add(Feature("Progress", 1, "progress broke"));
    registry.Add(Feature("Recycling"));

    auto build = Build();
    RunFrames(1);
    ASSERT_TRUE(build.IsFaulted());
    EXPECT_EQ(Platform::ErrorMessage(build.Error()), "progress broke");
    EXPECT_EQ(journal, (Journal{"Missions.init", "Progress.init"}));
    EXPECT_EQ(registry.BuiltCount(), 1u);

    // No frame is run before the check: with Missions still built, the new task is faulted on
    // return, and with a different error from the first one.
    auto again = Build();
    ASSERT_TRUE(again.IsFaulted()) << "built features are torn down before a new build";
    EXPECT_EQ(Platform::ErrorTypeName(again.Error()), "System.InvalidOperationException");

    journal.clear();
    registry.Deinit();
    EXPECT_EQ(journal, (Journal{"Missions.deinit"})) << "only what was built is torn down";
}

TEST_F(GameFeatureRegistryTest, ResumeReachesTheBuiltFeaturesInTheResumeOrder) {
    auto map = Feature("Map");
    auto events = Feature("Events");
    auto store = Feature("Store");
    // Added as Events, Map, Store, which differs from the explicit resume order used later, so the
    // two orders can't be confused.
    for (const auto& feature : {events, map, store}) registry.Add(feature);

    registry.OnApplicationResume();
    EXPECT_TRUE(journal.empty()) << "nothing is built yet";

    // These features wait for no frames, so the task is already complete when Build returns.
    ASSERT_TRUE(Build().IsCompletedSuccessfully());
    journal.clear();
    registry.OnApplicationResume();
    EXPECT_EQ(journal, (Journal{"Events.resume", "Map.resume", "Store.resume"})) << "the build order by default";

    // Store is left out of this list and gets no resume, although it is still built. The list
    // replaces the default order rather than sorting some features to the front.
    registry.SetResumeOrder({map, events});
    journal.clear();
    registry.OnApplicationResume();
    EXPECT_EQ(journal, (Journal{"Map.resume", "Events.resume"}));

    // A feature that was never added is refused in the resume order.
    EXPECT_THROW(registry.SetResumeOrder({Feature("Stranger")}), Platform::ArgumentException);
    EXPECT_THROW(registry.Add(nullptr), Platform::ArgumentNullException);
}

}  // namespace
