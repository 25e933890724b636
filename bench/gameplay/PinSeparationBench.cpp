// The pin manager's separation pass.
//
// BM_SeparateHundredPins: 100 visible object pins on a 10 x 10 lattice 60 canvas units apart (so
// most neighbours overlap at the minimum distance of 150), one push pass as each frame runs it.
// Target: under 50 µs per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

void BM_SeparateHundredPins(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto& canvas = Platform::GameObject::Create("Canvas");
    std::vector<Game::IUIPin*> pins;
    for (int i = 0; i < 100; ++i) {
        auto& object = canvas.CreateChild("pin");
        object.AddComponent<Platform::RectTransform>().SetAnchoredPosition({60.0f * (i % 10), 60.0f * (i / 10)});
        pins.push_back(&object.AddComponent<Game::UiPin>());
    }
    for (auto _ : state) {
        Game::PinManager::SeparatePins(pins, 150.0f, 0.1f);
        benchmark::ClobberMemory();
    }
    Platform::Object::Destroy(&canvas);
}
BENCHMARK(BM_SeparateHundredPins)->Unit(benchmark::kMicrosecond);

}  // namespace
