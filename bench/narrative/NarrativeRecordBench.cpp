// The narrative save record with 200 tagged step records, written and read in both stored forms.
// Target: each under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "narrative/story/NarrativeActionStepsFactory.h"
#include "platform/data/RecordSerializer.h"
#include "state/NarrativeData.h"

namespace {

using namespace Game;

// Used both to fill the record and to check what was read back, so the two can't drift apart.
constexpr int StepRecords = 200;

// Makes the same record on each call: 50 completed action names and one active action with its
// step records. The four benchmarks share it, so text and binary times are for equal content.
NarrativeData Record() {
    NarrativeData data;
    for (int i = 0; i < 50; ++i) data.CompletedActions.Add("action_" + std::to_string(i));
    data.ActiveActionData = std::make_shared<NarrativeActionData>();
    data.ActiveActionData->ActionId = "long_story";
    // The four kinds whose records carry the type tag, in turn.
    const NarrativeActionStepType kinds[] = {NarrativeActionStepType::RecyclingTutorial, NarrativeActionStepType::UnlockMission,
                                             NarrativeActionStepType::PurchaseHouse, NarrativeActionStepType::PurchaseHouseTutorial};
    for (int i = 0; i < StepRecords; ++i) {
        // The factory picks the record type from the kind. With i % 4 the 200 records come out as
        // 50 of each kind, interleaved, so neighbouring records always differ in type.
        auto record = NarrativeActionStepsFactory::CreateStepData(kinds[i % 4]);
        // Leaves each third record unfinished: i = 0, 3, ... 198 makes 67 open and 133 completed,
        // so both values of the flag are stored.
        record->IsCompleted = i % 3 != 0;
        data.ActiveActionData->StepsData.push_back(std::move(record));
    }
    return data;
}

// The record is built once before the loop; only the conversion to text is timed.
void WriteText(benchmark::State& state) {
    const auto data = Record();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::RecordSerializer::ToJson(data));
}

// The input is written by the same serializer, so this measures reading its own output.
void ReadText(benchmark::State& state) {
    const auto text = Platform::RecordSerializer::ToJson(Record());
    for (auto _ : state) {
        auto read = Platform::RecordSerializer::FromJson<NarrativeData>(text);
        // The result is tested before it is dereferenced, since a failed read gives an empty one.
        // Only the number of steps is compared, which keeps the check cheap inside the timed loop.
        if (!read || read->ActiveActionData->StepsData.size() != StepRecords) state.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(read);
    }
}

void WriteBinary(benchmark::State& state) {
    const auto data = Record();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::RecordSerializer::ToBson(data));
}

// Mirrors ReadText on the binary form, with the same check on the step count.
void ReadBinary(benchmark::State& state) {
    const auto bytes = Platform::RecordSerializer::ToBson(Record());
    for (auto _ : state) {
        auto read = Platform::RecordSerializer::FromBson<NarrativeData>(bytes);
        if (!read || read->ActiveActionData->StepsData.size() != StepRecords) state.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(read);
    }
}

}  // namespace

// Times are shown in microseconds, so the 1 ms target reads as 1000.
BENCHMARK(WriteText)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadText)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBinary)->Unit(benchmark::kMicrosecond);
