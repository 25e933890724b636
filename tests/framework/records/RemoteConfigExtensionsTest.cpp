#include "framework/records/RemoteConfigExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"

using namespace RecordsTests;
using namespace Wendax::RemoteConfig;
namespace Extensions = Wendax::RemoteConfig::RemoteConfigExtensions;

namespace {

/// Keeps the configure actions a shorthand adds, to look at and run them.
class RecordingBuilder : public Vornis::IAppHostBuilder {
public:
    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<Vornis::IAppSplash>) override { return *this; }
    IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<Vornis::IBootstrapLogger>) override { return *this; }
    IAppHostBuilder& AddConfigureAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        configure.push_back(std::move(action));
        return *this;
    }
    IAppHostBuilder& AddRunAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        run.push_back(std::move(action));
        return *this;
    }
    IAppHostBuilder& AddModule(std::shared_ptr<Vornis::IAppHostModule>, Vornis::AddModuleOptions) override { return *this; }
    std::shared_ptr<Vornis::IAppHost> Build() override { return nullptr; }
    Vornis::Ioc::IServiceContainer& ServiceContainer() override { return _real->ServiceContainer(); }

    std::vector<std::shared_ptr<Vornis::IAppHostAction>> configure;
    std::vector<std::shared_ptr<Vornis::IAppHostAction>> run;

private:
    std::unique_ptr<Vornis::ApplicationHost::CommonAppHostBuilder> _real = Vornis::AppHost::CreateDefault();
};

class RemoteConfigExtensionsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Vornis::AppHost::ResetForTests();
    }
    void TearDown() override {
        Vornis::AppHost::ResetForTests();
        SettingsTest::TearDown();
    }
    void RunHost(Vornis::IAppHostBuilder& builder) {
        auto host = builder.Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        RunFrames(2);
    }
};

TEST_F(RemoteConfigExtensionsTest, AddsOneConfigureActionOnCommonServicesThatMergesWhenTheHostRuns) {
    Section section;
    RecordingBuilder recording;
    Extensions::ApplyRemoteConfig(recording, &section, std::string(R"({"speed":2})"));
    ASSERT_EQ(recording.configure.size(), 1u);
    EXPECT_TRUE(recording.run.empty());
    EXPECT_EQ(recording.configure[0]->Layer(), Vornis::AppHostLayer::CommonServices);
    EXPECT_EQ(recording.configure[0]->ServiceName(), "RemoteConfig");

    auto builder = Vornis::AppHost::CreateDefault();
    Extensions::ApplyRemoteConfig(*builder, &section, std::string(R"({"speed":2})"));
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
    EXPECT_EQ(calls, 0);
    RunHost(*builder);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(section.title, "late");
}

TEST_F(RemoteConfigExtensionsTest, EmptyJsonAddsNothing) {
    Section section;
    RecordingBuilder builder;
    Extensions::ApplyRemoteConfig(builder, &section, std::string());
    Extensions::ApplyRemoteGameSettings(builder, std::string());
    EXPECT_TRUE(builder.configure.empty());
}

TEST_F(RemoteConfigExtensionsTest, ArgumentsAreChecked) {
    RecordingBuilder builder;
    Section section;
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
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, none, Extensions::JsonFunc()); }), "target");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, &section, Extensions::JsonFunc()); }), "jsonFunc");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteGameSettings(builder, Extensions::JsonFunc()); }), "jsonFunc");
    EXPECT_EQ(paramName([&] { Extensions::ApplyRemoteConfig(builder, Platforms::Player, Extensions::Action()); }), "action");
    EXPECT_TRUE(builder.configure.empty());
}

TEST_F(RemoteConfigExtensionsTest, ThePlatformFormAddsTheActionOnlyOnTheCurrentPlatform) {
    struct Case {
        Platforms platforms;
        bool added;
    };
    const Case cases[] = {{Platforms::Player, true},  {Platforms::Android, true}, {Platforms::Editor | Platforms::Android, true},
                          {Platforms::Ios, false},    {Platforms::Editor, false}, {Platforms::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platforms));
        RecordingBuilder builder;
        Extensions::ApplyRemoteConfig(builder, c.platforms, [](Vornis::IAppHost&) {});
        EXPECT_EQ(builder.configure.size(), c.added ? 1u : 0u);
        EXPECT_EQ(PlatformsExtensions::IsEnabled(c.platforms), c.added);
    }
}

TEST_F(RemoteConfigExtensionsTest, GameSettingsFormsMergeIntoTheHub) {
    Wendax::WenGameSettings<>::SetAssetType<TestHub>();
    auto builder = Vornis::AppHost::CreateDefault();
    Extensions::ApplyRemoteGameSettings(*builder, std::string(R"({"showRateAppAfterLevel":8})"));
    Extensions::ApplyRemoteGameSettings(*builder, Extensions::JsonFunc([] { return std::string(R"({"Section":{"best":50}})"); }));
    RunHost(*builder);
    auto* hub = TestHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->showRateAppAfterLevel, 8);
    EXPECT_EQ(hub->section.best, 50);
}

}  // namespace
