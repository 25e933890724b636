// A busy reward moment: 10 bursts of 30 flying icons in the air at once (each relaunched when it
// lands) and 50 running countdowns with text views, one frame at a time.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "economy/FlyingCurrencyFx.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/TweenTimerController.h"

using namespace Platform;

namespace {

// Sets up a load that never runs down, then times single frames of it: the bursts restart
// themselves through their callback, and the countdowns are too long to finish.
void BM_FrameWithBurstsAndCountdowns(benchmark::State& state) {
    FrameLoop::Reset();
    auto& hud = GameObject::Create("Hud");
    auto pool = std::make_shared<Game::FlyingCurrencyFx::CurrencyDefinitionParticlesPool>(Game::Currency::Gems);
    // The function captures itself by reference so that a landing burst can start the next. It
    // must therefore outlive every burst still in the air.
    std::function<void()> launch = [&] {
        Game::FlyingCurrencyFx::ShowOptions options;
        options.ParticlesCount = 30;
        options.Parent = &hud.GetTransform();
        options.TargetPosition = Vector3(500, 900, 0);
        options.IsFeedbackActive = false;
        options.Callback = [&] { launch(); };
        Game::FlyingCurrencyFx::Show(options, pool);
    };
    for (int i = 0; i < 10; ++i) launch();

    std::vector<std::unique_ptr<Wendax::UI::TweenTimerController>> timers;
    for (int i = 0; i < 50; ++i) {
        auto& object = GameObject::Create("Countdown");
        auto& view = object.AddComponent<Wendax::UI::TextTimerView>();
        view._timerText = &object.AddComponent<Text>();
        view.SetFormat(Wendax::UI::TimerFormat::Long);
        timers.push_back(std::make_unique<Wendax::UI::TweenTimerController>());
        // The view gets a raw pointer and the vector keeps ownership. Growth of the vector moves
        // only the owning pointers, so the controllers stay where they are.
        view.Attach(timers.back().get());
        // A year, so no countdown ends during the measurement.
        timers.back()->StartSeconds(3600.0 * 24 * 365);
    }
    auto& loop = FrameLoop::Instance();
    // Frames advance by a fixed step, however long they really take.
    const auto frame = TimeSpan::FromMilliseconds(1000.0 / 60);
    for (auto _ : state) loop.RunFrame(frame);
    // Pending callbacks look up `launch` when they fire, so emptying it stops a burst that ends
    // during the reset from starting another.
    launch = [] {};
    FrameLoop::Reset();  // the views go before their timers
    timers.clear();
}
BENCHMARK(BM_FrameWithBurstsAndCountdowns)->Unit(benchmark::kMicrosecond);

}  // namespace
