// The log page's drain and the selection window's search.
//
// BM_LogDrainFrame: one frame of the log page's drain while 10,000 records wait in the cache
// (256 records into rows that are all reused). Target: under 2 ms a frame.
//
// BM_SelectionSearchFrame: one frame of a search pass over a window of 1,000 rows (10 rows
// matched against the pattern). Target: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "devconsole/host/DevConsole.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/LogRecordsCache.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/SelectionViews.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/UiSceneTypes.h"

using namespace Platform;
using namespace Vornis::DevConsole;

namespace {

class LogConsole final : public DevConsole {
public:
    EngineLog::EngineLogConsolePage* page = nullptr;

protected:
    void OnInitialize(IDevConsoleDesigner& console) override {
        DevConsole::OnInitialize(console);
        page = &EngineLogConsolePageExtensions::AddEngineLogPage(console).SetShowErrors(true);
    }
};

void Fill(int count) {
    for (int i = 0; i < count; ++i) Console::LogError("A record of the log with some words in it, number " + std::to_string(i));
}

void BM_LogDrainFrame(benchmark::State& state) {
    FrameLoop::Reset();
    UiSceneTypes::Register();
    UI::DevConsoleSceneTypes::Register();
    Console::SetPrinting(false);
    auto cache = std::make_shared<EngineLog::LogRecordsCache>();
    cache->TrySetAsCurrent();
    cache->IncReference();
    {
        LogConsole console;
        DevConsoleConfig config;
        config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(KeyCode::F12, KeyModifiers::Alt));
        console.Init(config);
        Fill(10'000);
        console.page->Drain();  // the rows exist: every later record reuses one
        for (auto _ : state) {
            if (cache->Count() < static_cast<std::size_t>(EngineLog::EngineLogConsolePage::Capacity)) {
                state.PauseTiming();
                Fill(10'000);
                state.ResumeTiming();
            }
            benchmark::DoNotOptimize(console.page->Drain());
        }
    }
    cache->DecReference();
    Console::SetPrinting(true);
    FrameLoop::Reset();
}
BENCHMARK(BM_LogDrainFrame)->Unit(benchmark::kMicrosecond);

void BM_SelectionSearchFrame(benchmark::State& state) {
    FrameLoop::Reset();
    UiSceneTypes::Register();
    UI::DevConsoleSceneTypes::Register();
    auto& window = UI::SelectionWindowView::CreateView();
    for (int i = 0; i < 1000; ++i) window.AddItem(nullptr, "Save collection " + std::to_string(i) + " of the test saves");
    auto& loop = FrameLoop::Instance();
    auto restart = [&] {
        window.SearchInputField().SetText("7\\d");
        window.SearchButton().Click().Raise(window.SearchButton());  // the pass's first ten rows
    };
    restart();
    for (auto _ : state) {
        if (!window.IsSearchPending()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        loop.RunFrame();
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_SelectionSearchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
