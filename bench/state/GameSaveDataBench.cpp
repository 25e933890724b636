// Saving and loading a large player record (5,000 placed level objects, 50 houses) as JSON text
// (the cloud save's form) and as BSON (the save file's form).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/LargeSave.h"
#include "platform/data/RecordSerializer.h"

namespace {

using Game::GameSaveData;
using Platform::RecordSerializer;
using SaveBench::MakeSave;

// Measures both directions of both stored forms of one large record. The save pair builds the
// record up front and times only turning it into text or BSON; the load pair makes the stored form
// up front and times reading it plus OnAfterLoad. A loaded record lives for one iteration, so
// freeing it counts toward the load times.
void BM_SaveText(benchmark::State& state) {
    auto save = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = RecordSerializer::ToJson(*save);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // The size of the last output, not a sum over the iterations.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& state) {
    // The temporary record lives until the end of this statement, so the text is complete before
    // the record is freed.
    auto text = RecordSerializer::ToJson(*MakeSave());
    for (auto _ : state) {
        auto save = RecordSerializer::FromBytes<GameSaveData>(
            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, Platform::DataFormat::Text);
        save->OnAfterLoad();
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

void BM_SaveBinary(benchmark::State& state) {
    auto save = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto binary = RecordSerializer::ToBson(*save);
        bytes = binary.size();
        benchmark::DoNotOptimize(binary);
    }
    // Under the same counter name as the text benchmark, so the two sizes can be compared in the
    // report.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond);

void BM_LoadBinary(benchmark::State& state) {
    auto binary = RecordSerializer::ToBson(*MakeSave());
    for (auto _ : state) {
        auto save = RecordSerializer::FromBytes<GameSaveData>(binary, Platform::DataFormat::Binary);
        save->OnAfterLoad();
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond);

}  // namespace
