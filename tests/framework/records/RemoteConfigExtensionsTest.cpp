/*
 * Checks how remote JSON is attached to an app host builder: a valid call with something to apply
 * queues a configure action, and the target changes only once the host runs. Where the queue
 * itself matters, a CapturingHostBuilder records it; where the merged values matter, a default
 * builder goes through RunHost. The JSON is given either as text or as a function that is called
 * late.
 */
#include "framework/records/RemoteConfigExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CapturingHostBuilder.h"
#include "app/CommonAppHostBuilder.h"

using namespace RecordsTests;
using namespace Wendax::RemoteConfig;
namespace Extensions = Wendax::RemoteConfig::RemoteConfigExtensions;

namespace {

class RemoteConfigExtensionsTest : public SettingsTest {
protected:
    // Starts the host and pumps two frames so that the configure actions have run before the
    // caller looks at their results. The host and its run are locals, so they stay alive across
    // those frames.
    void RunHost(Vornis::IAppHostBuilder& builder) {
        auto host = builder.Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        RunFrames(2);
    }
};

TEST_F(RemoteConfigExtensionsTest, AddsOneConfigureActionOnCommonServicesThatMergesWhenTheHostRuns) {
    Section section;
    TestSupport::CapturingHostBuilder recording;
    Extensions::ApplyRemoteConfig(recording, &section, std::string(R"({"speed":2})"));
    ASSERT_EQ(recording.configureActions.size(), 1u);
    EXPECT_TRUE(recording.runActions.empty());
    EXPECT_EQ(recording.configureActions[0]->Layer(), Vornis::AppHostLayer::CommonServices);
    EXPECT_EQ(recording.configureActions[0]->ServiceName(), "RemoteConfig");

    auto builder = Vornis::AppHost::CreateDefault();
    Extensions::ApplyRemoteConfig(*builder, &section, std::string(R"({"speed":2})"));
    // Still the authored 1: the call above only queued the merge, and 2 appears after RunHost.
    EXPECT_EQ(section.speed, 1.0f);
    RunHost(*builder);
    EXPECT_EQ(section.speed, 2.0f);
}

TEST_F(RemoteConfigExtensionsTest, TheJsonFunctionIsCalledWhenTheActionRuns) {
    Section section;
    int calls = 0;
    auto builder = Vornis::AppHost::CreateDefault();
    Extensions::ApplyRemoteConfig(*builder, &section, Extensions::JsonFunc([&] {
                                      ++calls;
                                      return std::string(R"({"title":"late"})");
                                  }));
    // Nothing has asked for the text yet, so it may still be produced after the builder was set
    // up.
    EXPECT_EQ(calls, 0);
    RunHost(*builder);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(section.title, "late");
}

TEST_F(RemoteConfigExtensionsTest, EmptyJsonAddsNothing) {
    Section section;
    TestSupport::CapturingHostBuilder builder;
    Extensions::ApplyRemoteConfig(builder, &section, std::string());
    Extensions::ApplyRemoteGameSettings(builder, std::string());
    EXPECT_TRUE(builder.configureActions.empty());
}

TEST_F(RemoteConfigExtensionsTest, ArgumentsAreChecked) {
    TestSupport::CapturingHostBuilder builder;
    Section section;
    // Turns a call into the parameter name its ArgumentNullException carries, or "no error" when
    // nothing is thrown, so one comparison checks both the throw and the argument blamed.
    auto paramName = [](auto&& call) {
        try {
            call();
        } catch (const Platform::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    auto* none = static_cast<Section*>(nullptr);
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, none, std::string("{}")); }), "target");
    // Target and function are both null here; the target is the one reported.
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, none, Extensions::JsonFunc()); }), "target");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, &section, Extensions::JsonFunc()); }), "jsonFunc");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteGameSettings(builder, Extensions::JsonFunc()); }), "jsonFunc");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, Platforms::Player, Extensions::Action()); }), "action");
    EXPECT_TRUE(builder.configureActions.empty());
}

TEST_F(RemoteConfigExtensionsTest, ThePlatformFormAddsTheActionOnlyOnTheCurrentPlatform) {
    struct Case {
        Platforms platforms;
        bool added;
    };
    // One matching flag is enough: Editor | Android is added although Editor alone is not.
    const Case cases[] = {{Platforms::Player, true},  {Platforms::Android, true}, {Platforms::Editor | Platforms::Android, true},
                          {Platforms::Ios, false},    {Platforms::Editor, false}, {Platforms::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platforms));
        TestSupport::CapturingHostBuilder builder;
        Extensions::ApplyRemoteConfig(builder, c.platforms, [](Vornis::IAppHost&) {});
        EXPECT_EQ(builder.configureActions.size(), c.added ? 1u : 0u);
        EXPECT_EQ(PlatformsExtensions::IsEnabled(c.platforms), c.added);
    }
}

TEST_F(RemoteConfigExtensionsTest, GameSettingsFormsMergeIntoTheHub) {
    // The game settings forms take no target; the merge goes to the instance of the type set here.
    Wendax::WenGameSettings<>::SetAssetType<TestHub>();
    auto builder = Vornis::AppHost::CreateDefault();
    Extensions::ApplyRemoteGameSettings(*builder, std::string(R"({"showRateAppAfterLevel":8})"));
    // Queued next to the text form above. The two name different members, so both values must
    // survive in the one hub.
    Extensions::ApplyRemoteGameSettings(*builder, Extensions::JsonFunc([] { return std::string(R"({"Section":{"best":50}})"); }));
    RunHost(*builder);
    auto* hub = TestHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->showRateAppAfterLevel, 8);
    EXPECT_EQ(hub->section.best, 50);
}

}  // namespace
