// The map cells' badges on a currency change. Target: a change of bucks that re-evaluates 200 cell
// badges (each priced in bucks and gems, half of them switching between New and nothing) under
// 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "map/ui/MapCellNotificationBadge.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "state/Currency.h"
#include "state/GameSaveData.h"
#include "state/ProductsSettings.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using namespace Game;

constexpr int Cells = 200;

void CurrencyChangeOver200CellBadges(benchmark::State& state) {
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto& save = *GameSaveData::Instance();
    save.SetCurrency(Currency::Gems, 1000, "bench");
    auto& scene = Platform::SceneManager::CreateScene("cells");
    std::vector<MapCellNotificationBadge*> badges;
    for (int i = 0; i < Cells; ++i) {
        auto& object = Platform::GameObject::Create("cell_" + std::to_string(i), scene);
        auto& badge = object.AddComponent<MapCellNotificationBadge>();
        Wendax::UI::AddNotificationBadgeViews(object, {40, 40});
        badges.push_back(&badge);
    }
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    for (int i = 0; i < Cells; ++i) {
        ProductPriceDescriptor price;
        price.id = "cell_" + std::to_string(i);
        // Half the cells cost 100 bucks, half 200: bucks moving between 50 and 150 flip the first half.
        price.price = {{Currency::Gems, 10}, {Currency::Bucks, i % 2 ? 200 : 100}};
        badges[static_cast<std::size_t>(i)]->TakePrice(&price);
    }
    bool enough = false;
    for (auto _ : state) {
        enough = !enough;
        save.SetCurrency(Currency::Bucks, enough ? 150 : 50, "bench");
        state.PauseTiming();
        Platform::Tweening::TweenEngine::Instance().Tick(1.0f, 1.0f);  // the badges' animations end
        state.ResumeTiming();
    }
    if (badges.front()->ActiveNotificationType() != (enough ? Wendax::UI::NotificationType::New : Wendax::UI::NotificationType::None))
        state.SkipWithError("the badges were not re-evaluated");
    Platform::SceneManager::UnloadScene(scene);
    Platform::FrameLoop::Reset(true);
    GameSaveData::SetDataProvider(nullptr);
}
BENCHMARK(CurrencyChangeOver200CellBadges)->Unit(benchmark::kMicrosecond);

}  // namespace
