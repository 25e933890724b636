/*
 * Builds a full app host around test doubles, opens the result screen in it, and moves time only
 * by stepping frames. SetUp wires host, camera, settings, save provider, economy links and HUD in
 * that order, and tests then prepare experience and call Open or Request. Open stamps the load
 * time in `_t0`, which Elapsed, the timed StepUntil and Record all measure from. The `_opened` and
 * `_closed` counters tie each shown screen to its close callback, and UntilClosed compares them.
 */
#include "screens/ResultScreenTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/storage/DataProviderBase.h"
#include "app/storage/SaveWorker.h"
#include "economy/EconomyLinks.h"
#include "framework/host/UICamera.h"
#include "framework/records/WenGameSettings.h"
#include "game/GameHudTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Camera.h"
#include "screens/ScreensContent.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/screens/UserInputServiceModule.h"

namespace ResultScreenTests {

namespace ServiceFluentDescriptorExtensions = Vornis::Ioc::ServiceFluentDescriptorExtensions;

void ResultScreenTest::SetUp() {
    FrameLoopTest::SetUp();
    auto builder = Vornis::AppHost::CreateDefault();
    // Registers the fixture's own instances, so a test can inspect the same objects the host was
    // given. The action has to be added before Build.
    Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Doubles", [this](Vornis::IAppHost& host) {
        ServiceFluentDescriptorExtensions::CreateService<KitTests::RecordingHaptics>(host.ServiceContainer(), _haptics)
            .ExclusivelyBindTo<Wendax::IHapticService>()
            .AsSingleton();
        ServiceFluentDescriptorExtensions::CreateService<CountingAudio>(host.ServiceContainer(), _audio)
            .ExclusivelyBindTo<Wendax::IAudioService>()
            .AsSingleton();
        ServiceFluentDescriptorExtensions::CreateService<EconomyTests::FakeClock>(host.ServiceContainer(), _clock)
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
    });
    auto config = std::make_shared<Wendax::UserInputServiceConfig>();
    // PressBack fires this same controller, which is how a simulated press reaches the host's
    // input service.
    config->BackButtonController = _backButton;
    Wendax::UserInputServiceModuleExtensions::AddUserInputService(*builder, config);
    _host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*_host);
    // The run has to be completed before its result is read; a failed assertion here ends SetUp,
    // leaving `_hud` null.
    ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());

    auto& camera = Platform::GameObject::Create("UICamera");
    camera.AddComponent<Platform::Camera>();
    camera.AddComponent<Wendax::UICamera>();
    Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());

    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    // SettingsText is virtual, so a derived fixture can swap the settings without repeating SetUp.
    Platform::Resources::RegisterText("GameSettings", SettingsText());
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    Game::EconomyLinks::Install({.Missions = _neighbours});
    Game::EconomyLinks::SetGameFlow(&_flow);

    auto& hudRoot = Platform::GameObject::Create("HUD");
    _hud = &Game::GameHudTemplate::Build(hudRoot, HudNeighbours(hudRoot));
    hudRoot.SetActive(true);
    _flow.hud = _hud;
    Game::ScreensContent::Register();
}

void ResultScreenTest::TearDown() {
    // The links were given the address of `_flow`, a member that dies with the fixture.
    Game::EconomyLinks::Reset();
    FrameLoopTest::TearDown();
}

std::shared_ptr<const Game::GameSaveData> ResultScreenTest::SavedRecord() {
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    // Reads through a new provider rather than the live Instance(), so unsaved changes in memory
    // don't show up in the result.
    auto provider = std::dynamic_pointer_cast<Vornis::Storage::DataProviderBase<Game::GameSaveData>>(
        std::shared_ptr(Game::GameSaveData::CreateDataProvider()));
    if (!provider || !provider->Exists()) return nullptr;
    provider->Load();
    // Aliasing pointer: it points at the data but shares ownership of the provider, keeping it
    // alive as long as the caller holds the record.
    return {provider, provider->Data()};
}

// Writes level and XP straight into the live save before building the controller on it. Each call
// destroys the previous controller, so references returned earlier must not be used again.
Game::ProgressController& ResultScreenTest::Progress(std::int32_t level, std::int32_t xp) {
    auto& data = Game::GameSaveData::Instance()->ProgressData;
    data.Level = level;
    data.Xp = xp;
    _progress = std::make_unique<Game::ProgressController>(data, Game::GameSettings::Instance()->ProgressSettings());
    _flow.progress = _progress.get();
    return *_progress;
}

Game::ProgressController& ResultScreenTest::LevelUpped(std::int32_t level, std::int32_t excess) {
    auto& progress = Progress(level, 0);
    // 100 is the cost of every level in the default Settings. With excess 20 the controller gets
    // 120 XP: 100 pays for the level and 20 remains. A fixture with other level costs can't rely
    // on this sum.
    progress.ChangeXp(100 + excess, false);
    progress.LevelUpIfNeeded();
    return progress;
}

// Leaves `_t0` untouched, so Elapsed doesn't measure from a screen shown this way.
void ResultScreenTest::Request(Game::ResultScreenInput input) {
    ++_opened;
    Game::ResultScreen::Open(std::move(input), [this] { ++_closed; });
}

bool ResultScreenTest::UntilClosed() {
    // Needs both conditions: every counted request has called back, and no screen is current any
    // more.
    return StepUntil([this] { return _closed == _opened && !Screen(); });
}

Game::ResultScreen& ResultScreenTest::Open(Game::ResultScreenInput input) {
    ++_opened;
    Game::ResultScreen::Show(
        std::move(input), [this](const Game::ResultScreenOutput&) { ++_closed; }, false, {},
        [this](Game::ResultScreen&) { _t0 = Loop().UnscaledTime(); });
    EXPECT_TRUE(StepUntil([this] { return Screen() && Screen()->Interactable(); })) << "the screen did not load";
    return *Screen();
}

double ResultScreenTest::Elapsed() const { return Platform::FrameLoop::Instance().UnscaledTime() - _t0; }

void ResultScreenTest::StepUntil(double seconds) {
    while (Elapsed() < seconds - 1e-6) Step();
}

bool ResultScreenTest::StepUntil(const std::function<bool()>& done) {
    // Checks `done` before stepping, so a condition that already holds costs no frame. 3000 frames
    // of 10 ms give the 30 s limit.
    for (int frame = 0; frame < 3000 && !done(); ++frame) Step();
    return done();
}

void ResultScreenTest::PressBack() { _backButton->PropagateBackButtonPressed(); }

void ResultScreenTest::ShowTimes::Watch(const std::string& name, const Platform::Component* element) {
    // A failed assertion returns from Watch only; the test goes on, and the name stays unwatched.
    ASSERT_NE(element, nullptr) << name;
    _watched[name] = &element->GetGameObject();
}

void ResultScreenTest::ShowTimes::Sample(double now) {
    for (const auto& [name, object] : _watched)
        if (object && !_first.contains(name) && object->GetTransform().LocalScale().x > 0) _first[name] = now;
}

double ResultScreenTest::ShowTimes::Of(const std::string& name) const {
    auto found = _first.find(name);
    return found == _first.end() ? -1 : found->second;
}

// Samples after each step, so times are accurate to one frame: from load to 0.05 s it samples at
// about 0.01, 0.02 and so on up to 0.05.
void ResultScreenTest::Record(ShowTimes& times, double seconds) {
    while (Elapsed() < seconds - 1e-6) {
        Step();
        times.Sample(Elapsed());
    }
}

}  // namespace ResultScreenTests
