// The missions handler and the in-game action queue on the frame loop's manual clock. Targets:
// the handler's reaction to one level completion with 200 active missions under 100 µs; the
// queue's per-frame scheduling step with 100 queued actions under 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/missions/GlobalMissionsHandler.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;

constexpr int ActiveMissions = 200;
constexpr int QueuedActions = 100;

MapObjectMissionSettings LevelMission(const std::string& object, const std::string& level) {
    MapObjectMissionSettings settings;
    settings.missionType = MissionType::CompleteLevel;
    settings.goal = {std::string(), 1};
    settings.config.mapObjectId = object;
    settings.config.levelSettings.PredefinedScene = level;
    return settings;
}

// 200 missions of as many objects wait for their own levels; each pass completes one more mission
// of the default object's level, added (outside the timing) before it.
void ReactionToOneLevelCompletion(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    MissionsSettings settings;
    settings._defaultObject = "map_office";
    settings._mapObjectMissionsCount = 3;
    settings._predefinedMissions.push_back(LevelMission("map_office", "first"));
    MissionsData data;
    data.CompletedMissionsCount = 1;
    for (int i = 0; i < ActiveMissions; ++i) {
        auto& mission = data.Missions.emplace_back();
        mission.MissionType = MissionType::CompleteLevel;
        mission.Goal = {"level_" + std::to_string(i), 1};
        auto& config = mission.Config.emplace();
        config.mapObjectId = "object_" + std::to_string(i);
        config.levelSettings.PredefinedScene = mission.Goal.source;
    }
    GlobalMissionsHandler handler(data, settings);
    const auto played = LevelMission("map_office", "played");
    for (auto _ : state) {
        state.PauseTiming();
        handler.AddActiveMission(handler.AddMission(played));
        state.ResumeTiming();
        handler.CompleteMissionGoal(MissionType::CompleteLevel, "played", 1);
    }
    if (handler.GetActiveMissions(MissionType::CompleteLevel)->size() != ActiveMissions) state.SkipWithError("a mission stayed");
}
BENCHMARK(ReactionToOneLevelCompletion)->Unit(benchmark::kMicrosecond);

/// An open screen that is no component.
class Screen final : public Wendax::IUIScreen {
public:
    int Order() const override { return 0; }
    void SetOrder(int) override {}
    float PlaneDistance() const override { return 0.0f; }
    void SetPlaneDistance(float) override {}
};

class Waiting final : public IngameAction {
public:
    Waiting(int id, std::int32_t priority) : IngameAction(IngameLocationType::Map), _id(id), _priority(priority) {}
    std::int32_t Priority() const override { return _priority; }
    bool IsUnique() const override { return false; }
    void Execute() override { ++executed; }
    std::string Name() const override { return "action_" + std::to_string(_id); }
    static inline int executed = 0;

private:
    int _id;
    std::int32_t _priority;
};

// A popup over the map holds 100 queued actions back: every step re-tests the first one.
void SchedulingStepWithQueuedActions(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    Screen map, popup;
    Wendax::UIScreenLayout::AddScreen(map);
    Wendax::UIScreenLayout::AddScreen(popup);
    IngameActionsScheduler queue([]() -> Platform::Component* { return nullptr; });
    queue.SetLocation(IngameLocationType::Map);
    for (int i = 0; i < QueuedActions; ++i) queue.AddAction(std::make_shared<Waiting>(i, (i % 5) * 16 - 32));
    for (auto _ : state) benchmark::DoNotOptimize(queue.RunnerStep());
    if (Waiting::executed != 0 || queue.LocationActions().size() != QueuedActions) state.SkipWithError("an action ran");
    queue.Deinit();
    Wendax::UIScreenLayout::RemoveScreen(popup);
    Wendax::UIScreenLayout::RemoveScreen(map);
}
BENCHMARK(SchedulingStepWithQueuedActions)->Unit(benchmark::kMicrosecond);

}  // namespace
