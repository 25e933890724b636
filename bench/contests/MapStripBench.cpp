// A frame of the map with the contests' strip of the shipped document: three queues of three
// slots, nine panels dressed by the strip's first refresh, each contest's countdown running and
// waiting for its low-time look (60-minute contests, low time below 30 minutes).
//
// BM_MapStripFrame: one frame. Target: under 50 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/UILiveopsController.h"
#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "game/GameFlowLinks.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "screens/ContentParts.h"
#include "state/GameSaveData.h"
#include "state/LiveOpsSettings.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

// Starts the application host on a manual clock, fills in the save and the contest settings,
// builds the strip and runs frames until its first refresh ends. The order matters: the save's
// data provider is set before the save is used, and the manager is initialized and the actions
// scheduler installed before the strip is built. All of this lives in one static MapStrip, so
// repeated calls of the benchmark share one setup and its clock runs on between them. Host adds
// nothing to Component; it is there for the scheduler to be given as its host.
class Host final : public Platform::Component {};

class MapStrip {
public:
    MapStrip() {
        Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder("map-strip-bench-"));
        Platform::Console::SetPrinting(false);
        // A manual clock: each frame moves game time on by one frame's step.
        Platform::FrameLoop::Reset(true);
        appHost = Vornis::AppHost::CreateDefault()->Build();
        // Start-up is asynchronous, so frames are run until its task completes; everything below
        // expects a started host.
        auto run = Vornis::AppHostExtensions::RunAsync(*appHost);
        while (!run.IsCompleted()) Platform::FrameLoop::Instance().RunFrame();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        auto& save = *Game::GameSaveData::Instance();
        save.CompletedLevelsCount = 5;
        save.Tutorials().ShowLiveOpsTutorial = false;

        Game::LiveOpsQueueSettings queue;
        queue.EventsSequence.push_back({"Bedroom_M_Contest"});
        Game::LiveOpsSlotSettings slot;
        // Equal minimum and maximum leave no spread in the duration. Three slots in each of three
        // queues give the nine panels the benchmark checks for.
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        queue.Slots = {slot, slot, slot};
        Game::LiveOpsSettings settings;
        settings.FreeQueue = settings.PriceQueue = settings.VipQueue = queue;
        settings.RedTimerMinutes = 30;
        Game::LiveOpsManager::Instance()->Initialize(settings);

        Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());
        host = &Platform::GameObject::Create("GameManager").AddComponent<Host>();
        // The lambda captures this and reads host when it is called, so the MapStrip must stay at
        // one address for as long as the scheduler lives.
        actions = std::make_shared<Game::IngameActionsScheduler>([this] { return host; });
        Game::GameFlowLinks::Install({.Actions = actions});
        actions->SetLocation(Game::IngameLocationType::Map);
        auto& hub = Platform::GameObject::Create("Hub");
        Game::ContentParts::ScreenRoot(hub);
        strip = Game::LiveopsStripContent::Build(hub);
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        // The first refresh dresses the nine panels one after another.
        auto& loop = Platform::FrameLoop::Instance();
        // Runs at least two frames, since a refresh may not be pending yet right after the build,
        // then goes on while one is. It gives up after 3600 frames, and stops at once if there is
        // no strip; the benchmark reports either case.
        for (int frame = 0; strip && frame < 60 * 60 && (frame < 2 || strip->RefreshPending()); ++frame) loop.RunFrame();
    }

    std::shared_ptr<Vornis::IAppHost> appHost;
    Host* host = nullptr;
    std::shared_ptr<Game::IngameActionsScheduler> actions;
    Game::UILiveopsController* strip = nullptr;
};

void BM_MapStripFrame(benchmark::State& state) {
    // Built on the first call, before the timed loop, and kept for later calls.
    static MapStrip map;
    // The null test comes first because the other two read through the pointer. The message
    // carries the state found, for example "no strip 0" or "refreshing 7".
    if (!map.strip || map.strip->RefreshPending() || map.strip->Panels().size() != 9) {
        state.SkipWithError(("the strip did not show its nine panels: " + std::string(map.strip ? "" : "no strip ") + (map.strip && map.strip->RefreshPending() ? "refreshing " : "") + std::to_string(map.strip ? map.strip->Panels().size() : 0)).c_str());
        return;
    }
    auto& loop = Platform::FrameLoop::Instance();
    for (auto _ : state) loop.RunFrame();
    // Nine panels existing does not mean nine are active, so the active ones are counted
    // separately.
    int shown = 0;
    for (auto* panel : map.strip->Panels()) shown += panel->GetGameObject().ActiveSelf() ? 1 : 0;
    state.counters["panels_shown"] = shown;
}
BENCHMARK(BM_MapStripFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
