// The stored forms of the large records against reference libraries, on the same document and
// the same bytes: writing BSON against libbson building it, reading BSON into a record against
// libbson walking every value, writing JSON text against RapidJSON's writer, reading it into a
// record against RapidJSON's parser building its document. The report ends with the ratios.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/LargeSave.h"
#include "bench/support/RatioReport.h"
#include "bench/support/ReferenceCodecs.h"
#include "platform/data/RecordSerializer.h"

namespace {

using BenchSupport::Repeated;
using Platform::DataFormat;
using Platform::RecordSerializer;

// One record and its forms, made once.
template <class Record>
struct Subject {
    // Owned here. The forms below are derived from it once, in the constructor, so the record must
    // not change afterwards: our side writes from it while the reference libraries write from the
    // documents.
    std::unique_ptr<Record> record;
    // One document for each format: RapidJSON writes the text one, libbson builds from the binary
    // one.
    Platform::JsonValue textDocument, binaryDocument;
    std::string text;
    std::vector<std::uint8_t> bytes;

    // By the time the body runs, r has been moved from, so the body reads the member.
    explicit Subject(std::unique_ptr<Record> r) : record(std::move(r)) {
        textDocument = RecordSerializer::ToDocument(*record, DataFormat::Text);
        binaryDocument = RecordSerializer::ToDocument(*record, DataFormat::Binary);
        text = RecordSerializer::ToJson(*record);
        bytes = RecordSerializer::ToBson(*record);
    }
};

// What a read leaves behind is freed outside the timing, on both sides: reading, not freeing, is
// compared.
template <class F>
void Untimed(benchmark::State& state, F&& work) {
    // Pausing and resuming take a little time themselves; in the FromJson pair both sides go
    // through here, so both carry it.
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

// Registers eight benchmarks for one record, two for each direction, with names such as
// player/ToBson/ours. The lambdas are stored and run after this function has returned, and they
// hold s by reference, so the subject must outlive the run.
template <class Record>
void Register(const std::string& name, const Subject<Record>& s) {
    // Captured by value below, because this local is gone when the benchmarks run. Both sides of a
    // pair are given the same size, that of our stored form, so their bytes per second differ only
    // through the time taken.
    auto bytesCounter = [](benchmark::State& state, std::size_t size) {
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    };
    Repeated(benchmark::RegisterBenchmark((name + "/ToBson/ours").c_str(), [&s, bytesCounter](benchmark::State& state) {
        // The returned bytes are a temporary freed at the end of the statement, so our freeing is
        // timed, as is bson_destroy on the libbson side.
        for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::ToBson(*s.record));
        bytesCounter(state, s.bytes.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/ToBson/libbson").c_str(), [&s, bytesCounter](benchmark::State& state) {
        for (auto _ : state) {
            // The loop owns what it built and has to destroy it in each iteration, or every pass
            // would leave a document behind.
            bson_t* built = BenchSupport::LibbsonBuild(s.binaryDocument);
            benchmark::DoNotOptimize(bson_get_data(built));
            bson_destroy(built);
        }
        bytesCounter(state, s.bytes.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/FromBson/ours").c_str(), [&s, bytesCounter](benchmark::State& state) {
        for (auto _ : state) {
            auto read = RecordSerializer::FromBytes<Record>(s.bytes, DataFormat::Binary);
            benchmark::DoNotOptimize(read.get());
            // Resetting inside the pause leaves the pointer empty, so nothing is left to free when
            // it goes out of scope with the timer running.
            Untimed(state, [&] { read.reset(); });
        }
        bytesCounter(state, s.bytes.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/FromBson/libbson").c_str(), [&s, bytesCounter](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(BenchSupport::LibbsonWalk(s.bytes));
        bytesCounter(state, s.bytes.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/ToJson/ours").c_str(), [&s, bytesCounter](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer::ToJson(*s.record));
        bytesCounter(state, s.text.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/ToJson/rapidjson").c_str(), [&s, bytesCounter](benchmark::State& state) {
        // Made once and passed to each write, whereas ToJson returns a new string each time.
        rapidjson::StringBuffer out;
        for (auto _ : state) {
            BenchSupport::RapidJsonWrite(s.textDocument, out);
            benchmark::DoNotOptimize(out.GetString());
        }
        bytesCounter(state, s.text.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/FromJson/ours").c_str(), [&s, bytesCounter](benchmark::State& state) {
        // A view of the text's bytes without a copy, which holds as long as s.text is not changed.
        std::span<const std::uint8_t> text(reinterpret_cast<const std::uint8_t*>(s.text.data()), s.text.size());
        for (auto _ : state) {
            auto read = RecordSerializer::FromBytes<Record>(text, DataFormat::Text);
            benchmark::DoNotOptimize(read.get());
            Untimed(state, [&] { read.reset(); });
        }
        bytesCounter(state, s.text.size());
    }));
    Repeated(benchmark::RegisterBenchmark((name + "/FromJson/rapidjson").c_str(), [&s, bytesCounter](benchmark::State& state) {
        for (auto _ : state) {
            // On the heap so that it can be freed inside the pause; a plain local would be
            // destroyed at the end of the iteration, within the timing.
            auto document = std::make_unique<rapidjson::Document>();
            benchmark::DoNotOptimize(BenchSupport::RapidJsonParse(s.text, *document));
            Untimed(state, [&] { document.reset(); });
        }
        bytesCounter(state, s.text.size());
    }));
}

// The names must match those built in Register letter for letter, so a renamed benchmark has to be
// changed in both places.
std::vector<BenchSupport::RatioPair> Pairs(const std::string& name) {
    return {{name + "/ToBson/ours", name + "/ToBson/libbson", 1.0},
            {name + "/FromBson/ours", name + "/FromBson/libbson", 1.0},
            {name + "/ToJson/ours", name + "/ToJson/rapidjson", 1.5},
            {name + "/FromJson/ours", name + "/FromJson/rapidjson", 1.5}};
}

}  // namespace

int main(int argc, char** argv) {
    Subject<Game::GameSaveData> player(SaveBench::MakeSave());
    // The level comes back by value and is moved to the heap, since a Subject takes its record as
    // a unique_ptr.
    Subject<Game::LevelData> level(std::make_unique<Game::LevelData>(SaveBench::MakeLargeLevel()));
    std::printf("player record: %zu bytes of BSON, %zu of text; level record: %zu bytes of BSON, %zu of text\n",
                player.bytes.size(), player.text.size(), level.bytes.size(), level.text.size());
    Register("player", player);
    Register("level", level);
    auto pairs = Pairs("player");
    for (auto& pair : Pairs("level")) pairs.push_back(pair);
    // Both subjects are locals of main and so stay alive until this call has returned.
    return BenchSupport::RunWithRatios(argc, argv, std::move(pairs));
}
