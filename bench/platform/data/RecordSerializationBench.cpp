// Writing and reading a record of about 1,000 entries as JSON text and as BSON.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LevelRecord.h"
#include "platform/data/RecordSerializer.h"

namespace {

using DataBench::MakeLevel;
using Platform::RecordSerializer;

// 1,000 entries is a typical level; 8,000 make a record of about 1 MB in either form.

void ToJson(benchmark::State& state) {
    // The argument given at registration, 1000 or 8000.
    const int Entries = static_cast<int>(state.range(0));
    DataBench::Level level = MakeLevel(Entries);
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::ToJson(level));
    // Counts entries, not records, so the rate can be compared between the two sizes.
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(ToJson)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The text is prepared before the loop, so building and writing the level stay out of the time.
void FromJson(benchmark::State& state) {
    std::string text = RecordSerializer::ToJson(MakeLevel(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::FromJson<DataBench::Level>(text));
    // The reading side reports bytes per second of its input, where the writing side reports
    // entries.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(FromJson)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Same level and same item count as ToJson, so the two writers can be compared directly.
void ToBson(benchmark::State& state) {
    const int Entries = static_cast<int>(state.range(0));
    DataBench::Level level = MakeLevel(Entries);
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::ToBson(level));
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(ToBson)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The level is written to BSON once, then the same bytes are read in each pass. Its byte rate is
// based on the BSON size, so compare times rather than rates with FromJson.
void FromBson(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = RecordSerializer::ToBson(MakeLevel(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::FromBson<DataBench::Level>(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(FromBson)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
