// Making the entities of 1,000 reward definitions whose views are already cached.
#include <benchmark/benchmark.h>

#include <vector>

#include "economy/EntitiesHelper.h"
#include "economy/EntityViewsHandler.h"
#include "framework/records/WenGameSettings.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"

namespace {

constexpr const char* SettingsJson = R"({"_resourcesSettings": {"_resourcesSettings": [
    {"resourceType": 0, "packsSettings": [{"packType": 0, "value": 100}, {"packType": 1, "value": 500}, {"packType": 2, "value": 2000}]},
    {"resourceType": 3, "packsSettings": [{"packType": 0, "value": 100}, {"packType": 1, "value": 1000}]}]}})";

// Cycles through five kinds of reward, 200 definitions of each. The amounts repeat to different
// degrees: the gems run 10, 15, 20 up to 1005 without a repeat, the energy rewards alternate
// between 3 and 8 because i % 10 is 2 or 7 there, and the mechanic is the same definition 200
// times.
std::vector<Game::RewardSettings> Definitions() {
    using Game::EntityType;
    std::vector<Game::RewardSettings> definitions;
    definitions.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        switch (i % 5) {
            case 0: definitions.push_back(Game::RewardSettings::Create(EntityType::Resource, "Gems", 10 + i)); break;
            case 1: definitions.push_back(Game::RewardSettings::Create(EntityType::Resource, "Bucks", 50 + i)); break;
            case 2: definitions.push_back(Game::RewardSettings::Create(EntityType::Energy, "Limited", 1 + i % 10)); break;
            case 3: definitions.push_back(Game::RewardSettings::Create(EntityType::Mechanic, "wall_paint", 1)); break;
            default: definitions.push_back(Game::RewardSettings::Create(EntityType::Experience, "", 20 + i)); break;
        }
    }
    return definitions;
}

// Makes every entity once before the timing starts, so the loop meets views that the first pass
// has already cached. One iteration covers all 1,000 definitions, so a result in milliseconds
// reads directly as microseconds per entity.
void GetEntityWithCachedViews(benchmark::State& state) {
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    // The settings text is registered before the first GetEntity call, so it is in place for the
    // warming pass as well.
    Platform::Resources::RegisterText("GameSettings", SettingsJson);
    const auto definitions = Definitions();
    for (const auto& definition : definitions) benchmark::DoNotOptimize(Game::EntitiesHelper::GetEntity(definition));
    for (auto _ : state)
        for (const auto& definition : definitions) benchmark::DoNotOptimize(Game::EntitiesHelper::GetEntity(definition));
    // Read from the shared handler, so the count also includes views cached by anything that ran
    // earlier in the process.
    state.counters["cached views"] = static_cast<double>(Game::EntityViewsHandler::Instance().CachedCount());
}
BENCHMARK(GetEntityWithCachedViews)->Unit(benchmark::kMillisecond);

}  // namespace
